#pragma once
#include <array>
#include <string>

#include "quorvel/rooms/Overlay.h"
#include "runtime/TextField.h"

namespace quorvel::rooms {
class Room16;
}

namespace quorvel::rooms::room16 {

class CloseupRoom16_4;

// The secured door's panel: a pattern of fifteen squares, then a four-digit code
// whose indicators tell right, one off or wrong for each digit.
class CodePuzzle : public Overlay<CodePuzzle, Room16, CloseupRoom16_4> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room16::CodePuzzle";
    static constexpr int SQUARES = 15, WHEELS = 4;
    // the squares' frames
    static constexpr int ON = 1, OFF = 2;
    // the indicators' frames
    static constexpr int RIGHT = 1, WRONG = 2, ONE_OFF = 3, UNTESTED = 4;
    static constexpr std::array<const char*, WHEELS> CODE = {"3", "5", "7", "4"};

    explicit CodePuzzle(CloseupRoom16_4* owner);

    Children<runtime::MovieClip, SQUARES> squares{this, "s{n}"};
    Clip grid{this, "grid"}, system{this, "system"}, rect1{this, "rect1"}, test_btn{this, "test_btn"},
        code_bgs{this, "code_bgs"}, code_override{this, "code_override"};
    Children<runtime::MovieClip, WHEELS> wheels{this, "n{n}"};
    Children<runtime::TextField, WHEELS> digits{this, "n{n}.t"};
    Children<runtime::MovieClip, WHEELS> indicators{this, "c{n}"};

    // s1, s5, s9 and s12 off, the other eleven on
    static bool patternSolved(const std::array<int, SQUARES>& frames);
    // The indicator's frame for wheel k (from 1) showing `digit`: the digits are
    // compared as texts, so nothing wraps between 9 and 0.
    static int indicatorFrame(int k, const std::string& digit);

    void onSquare(runtime::Event* e);
    void onWheel(runtime::Event* e);
    void onTest();

private:
    void startCode();
    void armCode(bool on);
    void resetCode();
};

}  // namespace quorvel::rooms::room16
