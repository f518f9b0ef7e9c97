/*
 * Binds the named children of a chapter button and parses the chapter number out of its label
 * text.
 */
#include "quorvel/ui/ChapterButton.h"

#include <charconv>

#include "runtime/Library.h"

namespace quorvel::ui {

RUNTIME_REGISTER_CLASS("ChapterButton", ChapterButton);

ChapterButton::ChapterButton() : runtime::MovieClip("ChapterButton") {
    num = child<runtime::TextField>("num");
    nameFld = child<runtime::TextField>("nameFld");
    back = child<runtime::MovieClip>("back");
    complete = child("complete");
}

// The closing tilde is optional, so "~12" also gives 12. The whole middle must parse: "~1a~", "~~"
// and a number too big for int give 0.
int ChapterButton::numberIn(const std::string& t) {
    auto first = t.find('~');
    if (first == std::string::npos) return 0;
    auto second = t.find('~', first + 1);
    std::string middle = t.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    int n = 0;
    auto [p, ec] = std::from_chars(middle.data(), middle.data() + middle.size(), n);
    if (ec != std::errc() || p != middle.data() + middle.size()) return 0;
    return n;
}

}  // namespace quorvel::ui
