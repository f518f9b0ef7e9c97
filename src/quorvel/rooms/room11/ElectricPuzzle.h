#pragma once
#include <array>
#include <memory>

#include "runtime/MovieClip.h"

namespace quorvel::rooms::room11 {

class CloseupRoom11_1;

// Seven buttons over seven lamps; light them all to open the panel's inner door.
// The buttons act on a full click, not on the press.
class ElectricPuzzle : public runtime::MovieClip {
public:
    explicit ElectricPuzzle(CloseupRoom11_1* owner);

    static constexpr int COUNT = 7;

    CloseupRoom11_1* main;
    // index k - 1 holds b<k>, l<k>, on<k>, off<k>
    std::array<std::shared_ptr<runtime::DisplayObject>, COUNT> buttons;
    std::array<std::shared_ptr<runtime::MovieClip>, COUNT> lamps, onLights, offLights;

    void onBtnClick(runtime::Event* e);
    bool lit(int k) const { return lamps[k - 1]->visible(); }
    bool solved() const;

private:
    void toggle(int k) { lamps[k - 1]->setVisible(!lit(k)); }
};

}  // namespace quorvel::rooms::room11
