/*
 * Drives the colour lock in closeup 1 by taps and checks its colour numbers, tints, sounds and
 * lid. The tests start from a new Room2Run, reach the lock through openLock() or openGemBox(), and
 * then read the lock's own members. Where sounds are checked, mark() comes after the set-up, so
 * the click that opened the lock is not counted. The lid follows the solving tap by half a second,
 * so checks on the opened box must first step the clock past that.
 */
#include <array>
#include <string>
#include <vector>

#include "Room2Fixture.h"
#include "runtime/MovieClip.h"

namespace room2test {

using Colors = std::array<int, GemPuzzle::BUTTONS>;

// Builds the failure label from the taps: {3, 1, 3} gives "c3 c1 c3 ". The trailing space keeps it
// apart from the button name that expectTints() adds.
std::string trail(const std::vector<int>& taps) {
    std::string s;
    for (int k : taps) s += "c" + std::to_string(k) + " ";
    return s;
}

// Each button shows its palette colour as a full tint: the clip's own colours are gone.
void expectTints(GemPuzzle& lock, const std::string& label) {
    for (int k = 1; k <= GemPuzzle::BUTTONS; ++k) {
        auto& ct = lock.buttons[k - 1]->colorTransform();
        EXPECT_EQ(ct.redMultiplier + ct.greenMultiplier + ct.blueMultiplier, 0) << label << "c" << k;
        // The palette is indexed by the button's current colour number, not by the button: one tap
        // on button 4 takes it from 3 to 4, so it must then show palette[4].
        EXPECT_EQ(ct.color(), GemPuzzle::palette[lock.colors[k - 1]]) << label << "c" << k;
    }
}

TEST(Room2GemPuzzle, EachTapStepsItsButtonThroughTheFiveColours) {
    struct Case {
        std::vector<int> taps;
        Colors colors;
    };
    // Rows count from the start colours {0, 1, 2, 3}. In the last one button 3 goes 2, 3, 4 and
    // button 1 goes 0, 1. No row ends on the solution {2, 3, 1, 4}, so the lid has to stay on
    // throughout.
    const Case cases[] = {
        {{}, {0, 1, 2, 3}},
        {{1}, {1, 1, 2, 3}},
        {{4}, {0, 1, 2, 4}},
        {{4, 4}, {0, 1, 2, 0}},  // the fifth colour wraps to the first
        {{2, 2, 2, 2, 2}, {0, 1, 2, 3}},
        {{3, 1, 3}, {1, 1, 4, 3}},
    };
    for (const auto& c : cases) {
        Room2Run run;
        auto& lock = run.openLock();
        auto from = run.mark();
        for (int k : c.taps) run.tapColor(k);
        EXPECT_EQ(lock.colors, c.colors) << trail(c.taps);
        EXPECT_EQ(run.playedSince(from, "UIClick"), int(c.taps.size())) << trail(c.taps);
        EXPECT_EQ(run.playedSince(from, "Click"), 0) << trail(c.taps);
        expectTints(lock, trail(c.taps));
        EXPECT_TRUE(lock.cover->visible()) << trail(c.taps);
    }
}

// Button 3 needs four taps because colours only step forward: 2, 3, 4, 0, 1. In the last row
// button 4 passes its right colour, 4, on the first tap and must come round to it again on the
// sixth.
TEST(Room2GemPuzzle, OpensOnTheTapThatCompletesTheColoursWhicheverButtonItIs) {
    const std::vector<int> orders[] = {
        {1, 1, 2, 2, 3, 3, 3, 3, 4},
        {4, 3, 3, 3, 3, 2, 2, 1, 1},
        {3, 1, 4, 3, 2, 3, 1, 2, 3},
        // round the wheel once more on the way
        {4, 4, 4, 4, 4, 4, 1, 1, 2, 2, 3, 3, 3, 3},
    };
    for (const auto& taps : orders) {
        Room2Run run;
        auto& lock = run.openLock();
        // Stops one tap short, so that solved() is seen to change on the final tap and not before.
        for (size_t i = 0; i + 1 < taps.size(); ++i) run.tapColor(taps[i]);
        EXPECT_FALSE(lock.solved()) << trail(taps);
        run.tapColor(taps.back());
        EXPECT_TRUE(lock.solved()) << trail(taps);
        EXPECT_EQ(lock.colors, (Colors{2, 3, 1, 4})) << trail(taps);
        run.h().seconds(0.55);
        EXPECT_FALSE(lock.cover->visible()) << trail(taps);
        EXPECT_TRUE(lock.gem->visible()) << trail(taps);
    }
}

TEST(Room2GemPuzzle, TheButtonsGoDeadAtOnceAndTheLidHalfASecondLater) {
    Room2Run run;
    auto& lock = run.openLock();
    auto& c1 = run.c1();
    run.solveLock();
    auto from = run.mark();
    // The buttons are still visible during the pause, and tapColor() expects each tap to land;
    // what must be missing is the colour step and its sound.
    for (int k = 1; k <= 4; ++k) run.tapColor(k);
    EXPECT_EQ(lock.colors, (Colors{2, 3, 1, 4}));
    EXPECT_TRUE(run.soundsSince(from).empty());

    run.h().seconds(0.45);
    EXPECT_TRUE(lock.cover->visible());
    EXPECT_TRUE(run.scene().cover->visible());
    EXPECT_TRUE(lock.buttons[0]->visible());
    // the gem under the lid takes no taps yet
    EXPECT_FALSE(lock.gem->mouseEnabled());

    // The two waits bracket the half second: nothing has changed at 0.45, everything has at 0.55.
    // The mark predates the dead taps, so the single Whoosh2 also shows that they added no sound
    // later.
    run.h().seconds(0.1);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Whoosh2"});
    for (auto& b : lock.buttons) EXPECT_FALSE(b->visible()) << b->name();
    EXPECT_FALSE(lock.cover->visible());
    EXPECT_TRUE(lock.gem->visible());
    EXPECT_TRUE(lock.gem->mouseEnabled());
    // the closeup's own lid and the scene's follow
    EXPECT_FALSE(c1.cover->visible());
    EXPECT_TRUE(c1.gem->visible());
    // The closeup shows a gem of its own, but the one inside the lock is the one to take.
    EXPECT_FALSE(c1.gem->mouseEnabled());
    EXPECT_FALSE(run.scene().cover->visible());
}

TEST(Room2GemPuzzle, TheButtonNumberIsTheListenersNotThePartTapped) {
    Room2Run run;
    auto& lock = run.openLock();
    // a part inside button 1 whose own name reads as another button
    auto part = std::make_shared<runtime::MovieClip>();
    part->setName("c3");
    lock.buttons[0]->addChild(part);
    runtime::MouseEvent click(runtime::MouseEvent::CLICK, 0, 0);
    // The click starts at the part and reaches the listener on button 1 from there. Going by the
    // part's name would step button 3 and give {0, 1, 3, 3}.
    part->dispatchEvent(click);
    EXPECT_EQ(lock.colors, (Colors{1, 1, 2, 3}));
}

TEST(Room2GemPuzzle, ASolvedLockReopensEmpty) {
    Room2Run run;
    auto& lock = run.openGemBox();
    run.back();
    EXPECT_FALSE(lock.visible());
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*run.c1().btn_gem));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    // The same object must come back, already open. The single Click above shows that the lid does
    // not open a second time.
    EXPECT_EQ(run.c1().gemPuzzle.get(), &lock);
    EXPECT_TRUE(lock.visible());
    for (auto& b : lock.buttons) EXPECT_FALSE(b->visible()) << b->name();
    EXPECT_FALSE(lock.cover->visible());
    EXPECT_TRUE(lock.gem->visible());
}

}  // namespace room2test
