/*
 * Declares a closeup that holds a CodePuzzle panel and a computer view with a wheel code of its
 * own. The panel reaches back into this object: it hides panel_bg1 once its pattern is solved and
 * calls unlockPuzzleComplete half a second after its code tests right. Both must therefore stay
 * public.
 */
#pragma once
#include <array>
#include <memory>
#include <string>

#include "quorvel/rooms/Closeup.h"
#include "runtime/TextField.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room16;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room16 {

class CodePuzzle;

// The secured door with its code panel and, behind it, the computer where the
// report is copied to the drive and deleted.
class CloseupRoom16_4 : public Closeup<CloseupRoom16_4, Room16> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room16::CloseupRoom16_4";
    // Sizes CODE, wheels and digits alike, so that they share one index. CodePuzzle has its own
    // WHEELS, which is 4, and a different CODE.
    static constexpr int WHEELS = 5;
    // what wheels n1 .. n5 must show
    static constexpr std::array<const char*, WHEELS> CODE = {"3", "9", "7", "3", "1"};

    CloseupRoom16_4();

    Spot unlock_btn{this, "unlock_btn"};
    Clip door_open{this, "door_open"}, panel_bg1{this, "panel_bg1"}, panel_bg2{this, "panel_bg2"},
        screen1{this, "screen1"}, screen2{this, "screen2"}, file_missing{this, "file_missing"};
    // the computer
    Clip computer_closeup{this, "computer_closeup"};
    Spot usb_btn{this, "computer_closeup.usb_btn"}, copy_btn{this, "computer_closeup.copy_btn"},
        delete_btn{this, "computer_closeup.delete_btn"};
    Clip USB_drive{this, "computer_closeup.USB_drive"}, usb_light{this, "computer_closeup.usb_light"},
        code_screen{this, "computer_closeup.code_screen"}, reports_screen{this, "computer_closeup.reports_screen"},
        gangster_video{this, "computer_closeup.gangster_video"}, no_file{this, "computer_closeup.no_file"},
        animation{this, "computer_closeup.animation"}, room16Target{this, "computer_closeup.animation.room16Target"};
    // Index 0 is the clip n1, so wheels[i] and digits[i] belong to CODE[i].
    Children<runtime::MovieClip, WHEELS> wheels{this, "computer_closeup.n{n}"};
    Children<runtime::TextField, WHEELS> digits{this, "computer_closeup.n{n}.t"};

    // A shared_ptr member needs only the forward declaration above; code that uses the panel
    // itself must include CodePuzzle.h.
    std::shared_ptr<CodePuzzle> codePzl;

    bool room16Complete = false;
    bool reportDeleted = false;

    void showUnlockPuzzle();
    void showComputer();
    // called by the code panel once its code is right
    void unlockPuzzleComplete();

    void installUSB();
    void collectUSB();
    void onNumberClick2(runtime::Event* e);
    void copyReport();
    void deleteReport();

    bool codeAccepted() const { return codeAccepted_; }
    // Hands out a reference to the member, null until a reward has been stored there.
    const std::shared_ptr<RewardAnimation>& reward() const { return reward_; }

private:
    void showReports();

    bool unlocked_ = false, codeAccepted_ = false, copied_ = false;
    std::shared_ptr<RewardAnimation> reward_;
};

}  // namespace quorvel::rooms::room16
