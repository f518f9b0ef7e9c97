#pragma once
#include <memory>
#include <string>

#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace quorvel::ui {

// One chapter of the chapter list: frame 1 open, frame 2 locked; `back` holds
// the chapter's picture (frame 1 the locked picture, frame n + 1 chapter n's).
class ChapterButton : public runtime::MovieClip {
public:
    ChapterButton();

    std::shared_ptr<runtime::TextField> num, nameFld;
    std::shared_ptr<runtime::MovieClip> back;
    std::shared_ptr<runtime::DisplayObject> complete;

    // The number between the tildes of `num` ("~12~" is 12); 0 when there is none.
    int chapterNumber() const { return numberIn(num->text()); }
    static int numberIn(const std::string& numText);
};

}  // namespace quorvel::ui
