/*
 * On every frame until the last hint is found, the selected inventory type picks the mode: the
 * lens tool starts the hint search, the bare tool only a drag. A press on the magnifier hands the
 * painting to hold_, and with the lens tool positionTest samples its place against stage. Entering
 * the near zone starts the blinker's pulse, and reaching the found window ends the drag and fades
 * the hint in. LockView moves the search on from outside by raising hintNumber, setting
 * resetRequired and clearing viewingHints, which watchSelection answers with hintMode and
 * stageReset.
 */
#include "quorvel/rooms/room13/CloseupRoom13_6.h"

#include <algorithm>

#include "quorvel/FXSounds.h"
#include "quorvel/rooms/Room13.h"
#include "runtime/Tween.h"

namespace quorvel::rooms::room13 {

using runtime::Event;
using runtime::Tween;
using ui::Inventory;

// Each found window has to lie within its near zone, as positionTest gives up before found when
// near fails. In the first row x = -950, y = -250 passes both, while x = -850, y = -250 is near
// but not found.
const std::array<CloseupRoom13_6::HintStage, 3> CloseupRoom13_6::HINT_STAGES{{
    {-805, -120, -1, -1, -995, -895, -305, -225},
    {-1000, -90, -1, 1, -1200, -1100, -90, -30},
    {30, -120, 1, -1, 250, 330, -320, -240},
}};

bool CloseupRoom13_6::HintStage::near(double x, double y) const {
    bool inX = sideX < 0 ? x <= generalProximityX : x >= generalProximityX;
    bool inY = sideY < 0 ? y <= generalProximityY : y >= generalProximityY;
    return inX && inY;
}

bool CloseupRoom13_6::HintStage::found(double x, double y) const {
    return x > proximityX_1 && x < proximityX_2 && y > proximityY_1 && y < proximityY_2;
}

CloseupRoom13_6::CloseupRoom13_6() {
    exposeNumber("hintNumber", &hintNumber);
    exposeBool("resetRequired", &resetRequired);
    exposeBool("viewingHints", &viewingHints);
    exposeBool("viewingFake", &viewingFake);
    exposeBool("proxymity1", &proxymity1);
    exposeBool("hintFound", &hintFound);
    exposeNumber("frameJumper", &frameJumper);

    // the view follows the selection while the room lasts, open or not
    addEventListener(Event::ENTER_FRAME, this, &CloseupRoom13_6::watchSelection);
}

void CloseupRoom13_6::watchSelection(Event*) {
    auto type = Inventory::getSelectedType();
    if (type == "na") {
        no_lense->setVisible(true);
        viewingHints = false;
        viewingFake = false;
    } else if (type == "Room13Tool_lense") {
        // The flag keeps hintMode from running again each frame; clearing it is how a new stage
        // gets in.
        if (!viewingHints) hintMode();
    } else if (type == "Room13Tool") {
        if (!viewingFake) fakeMode();
    }
}

void CloseupRoom13_6::hintMode() {
    viewingHints = true;
    viewingFake = false;
    no_lense->setVisible(false);
    for (auto* c : {tool.get(), tool_bg.get(), indicator_bg.get(), blinker.get()}) c->setVisible(true);
    blinker->setAlpha(0);
    if (resetRequired) {
        resetRequired = false;
        stageReset();
    }
    onPress(tool, &CloseupRoom13_6::onToolPress);
}

void CloseupRoom13_6::fakeMode() {
    viewingFake = true;
    no_lense->setVisible(false);
    tool->setVisible(true);
    blinker->setVisible(false);
    indicator_bg->setVisible(false);
    tool_bg->setVisible(true);
    onPress(tool, &CloseupRoom13_6::onToolPress);
}

void CloseupRoom13_6::stageReset() {
    hintFound = false;
    for (auto& h : hints) h->setVisible(false);
    // Back to a common start, which lies outside all three near zones.
    largePainting->setPosition(-475, -51);
    stage = HINT_STAGES[std::clamp(hintNumber, 1, 3) - 1];
    onPress(tool, &CloseupRoom13_6::onToolPress);
}

void CloseupRoom13_6::onToolPress() {
    if (hold_.active()) return;
    largePainting->setVisible(true);
    // the magnifier stays put: the painting moves under it
    hold_.begin([this] { endDrag(); }, largePainting.get(), rect1);
    // Looked at only when the press begins; the bare tool gets the drag without the test.
    if (Inventory::isSelected("Room13Tool_lense"))
        addEventListener(Event::ENTER_FRAME, this, &CloseupRoom13_6::positionTest);
}

void CloseupRoom13_6::endDrag() { removeEventListener(Event::ENTER_FRAME, this, &CloseupRoom13_6::positionTest); }

void CloseupRoom13_6::positionTest(Event*) {
    // every 15th frame of such drags, counted across them
    if (++frameJumper < 15) return;
    frameJumper = 0;
    double x = largePainting->x(), y = largePainting->y();
    if (!stage.near(x, y)) {
        proxymity1 = false;
        return;
    }
    if (!proxymity1) {
        proxymity1 = true;
        startPulse();
    }
    if (!stage.found(x, y) || hintFound) return;
    hintFound = true;
    // the painting stops where it is, the pointer still down
    hold_.end();
    revealHint();
    if (hintNumber >= 3) {
        // No fourth stage exists, so the selection needs no more watching.
        watching_ = false;
        removeEventListener(Event::ENTER_FRAME, this, &CloseupRoom13_6::watchSelection);
    }
}

// One chain of pulses at a time: a return to the near zone while one runs
// keeps it going rather than starting another beside it.
void CloseupRoom13_6::startPulse() {
    if (!pulsing_) pulse();
}

void CloseupRoom13_6::pulse() {
    // Judged anew at the start of each pulse: leaving the near zone lets the running one fade out
    // first, about a second in all, and coming back before then carries the chain on.
    pulsing_ = proxymity1 && !hintFound;
    if (!pulsing_) return;
    Tween::to(blinker.get(), 0.5, {{"alpha", 0.6}}, {.ease = runtime::ease::backOut, .owner = this});
    FXSounds::doPlay("Buttons");
    Tween::delayedCall(
        0.5,
        [this] {
            Tween::to(blinker.get(), 0.5, {{"alpha", 0}},
                      {.ease = runtime::ease::backOut, .onComplete = [this] { pulse(); }, .owner = this});
        },
        this);
}

void CloseupRoom13_6::revealHint() {
    FXSounds::doPlay("flashlight");
    auto& hint = *hints[std::clamp(hintNumber, 1, 3) - 1];
    hint.setVisible(true);
    hint.setAlpha(0.01);
    Tween::to(&hint, 2.5, {{"alpha", 1}}, {.ease = runtime::ease::backOut, .owner = this});
    proxymity1 = false;
    // The magnifier stays dead until hintMode, fakeMode or stageReset arms it again.
    offPress(tool, &CloseupRoom13_6::onToolPress);
}

}  // namespace quorvel::rooms::room13
