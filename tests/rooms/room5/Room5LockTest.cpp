/*
 * Drives the chest lock of closeup 5 by tapping its wheels through the stage, then reads back
 * digits, sounds and visibility. The cases cover which tap counts open the lock, when it stops
 * responding, what it keeps while hidden, and how the book reaches the inventory. Time passes
 * through the harness, and the chest opens only after a pause following the last tap. A test
 * therefore has to advance the clock before it can see the open chest, whereas solved() is already
 * true at the tap. Sounds are counted from a mark taken just before the action under test.
 */
#include <string>
#include <vector>

#include "Room5Fixture.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room5test {

// Joins the four tap counts into a failure label, so {17, 5, 4, 2} reads 17,5,4,2.
std::string taps(const std::array<int, 4>& t) {
    return std::to_string(t[0]) + "," + std::to_string(t[1]) + "," + std::to_string(t[2]) + "," + std::to_string(t[3]);
}

TEST(Room5Lock, OpensOnSevenFiveFourTwo) {
    struct Case {
        std::array<int, 4> taps;
        bool opens;
    };
    const Case cases[] = {
        {{7, 5, 4, 2}, true},
        {{17, 5, 4, 2}, true},  // a whole turn more
        {{7, 5, 4, 1}, false},
        {{8, 5, 4, 2}, false},
        {{2, 4, 5, 7}, false},  // the code read backwards
        {{5, 7, 4, 2}, false},
        {{0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        // A new run per case puts the wheels back at 0, so a tap count maps straight to a digit.
        Room5Run run;
        auto& lock = run.showLock();
        auto from = run.mark();
        run.turnWheels(c.taps);
        std::string label = taps(c.taps);
        // One ToggleColor is expected per tap, on wrong codes as well: {17, 5, 4, 2} must give 28.
        int all = c.taps[0] + c.taps[1] + c.taps[2] + c.taps[3];
        EXPECT_EQ(run.playedSince(from, "ToggleColor"), all) << label;
        for (int w = 0; w < 4; ++w) {
            // A wheel wraps after ten taps, so 17 taps leave it on 7 and the code still matches.
            int digit = c.taps[w] % 10;
            EXPECT_EQ(lock.arrayStates[w], digit) << label << " wheel " << w;
            EXPECT_EQ(lock.shownDigit(w), digit) << label << " wheel " << w;
            int shown = 0;
            // Counts the visible clips among n0 to n9. A digit left showing behind the new one
            // would make this 2, which shownDigit alone might not reveal.
            for (int d = 0; d < 10; ++d) shown += lock.wheels[w]->child("n" + std::to_string(d))->visible();
            EXPECT_EQ(shown, 1) << label << " wheel " << w;
        }
        EXPECT_EQ(lock.solved(), c.opens) << label;
        from = run.mark();
        // Long enough to outlast the pause before the chest opens. The creak and both chest clips,
        // the lock's and the closeup's, are expected only after it.
        run.h().seconds(0.6);
        EXPECT_EQ(run.playedSince(from, "DoorCreak"), c.opens ? 1 : 0) << label;
        EXPECT_EQ(lock.chest_open->visible(), c.opens) << label;
        EXPECT_EQ(run.c5().chest_open->visible(), c.opens) << label;
    }
}

TEST(Room5Lock, OpensOnWhicheverTapCompletesTheCode) {
    struct Case {
        const char* order;
        std::vector<int> wheels;
    };
    // Both orders hold the same 18 taps: seven on wheel 0, five on wheel 1, four on wheel 2 and
    // two on wheel 3. They differ only in how the wheels are mixed on the way.
    const Case cases[] = {
        {"last wheel first", {3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"in turns", {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 0, 1, 2, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        Room5Run run;
        auto& lock = run.showLock();
        for (size_t i = 0; i < c.wheels.size(); ++i) {
            // Checked ahead of each tap, the last included, so a lock that solves early on a
            // partial code fails at the tap that did it.
            EXPECT_FALSE(lock.solved()) << c.order << " before tap " << i + 1;
            run.turnWheel(c.wheels[i]);
        }
        EXPECT_TRUE(lock.solved()) << c.order;
        // dead at once, open only after the pause
        for (int w = 0; w < 4; ++w) {
            auto from = run.mark();
            run.turnWheel(w);
            EXPECT_TRUE(run.soundsSince(from).empty()) << c.order << " wheel " << w;
        }
        EXPECT_EQ(lock.arrayStates, (std::array<int, 4>{7, 5, 4, 2})) << c.order;
        run.h().seconds(0.4);
        EXPECT_FALSE(lock.chest_open->visible()) << c.order;
        run.h().seconds(0.2);
        EXPECT_TRUE(lock.chest_open->visible()) << c.order;
    }
}

// A press lands on the wheel's digit, named like a wheel: the wheel is the one listening.
TEST(Room5Lock, EachWheelTurnsItselfWhicheverDigitThePressHits) {
    Room5Run run;
    auto& lock = run.showLock();
    // The order is mixed so that a wheel's position in the loop cannot pass for its index.
    for (int w : {3, 1, 2, 0}) {
        auto& wheel = *lock.wheels[w];
        auto b = wheel.getBounds(nullptr);
        auto* hit = run.h().stage().hitTest(b.x + b.width / 2, b.y + b.height / 2);
        ASSERT_EQ(hit, wheel.child("n0").get()) << "the press lands on digit 0 of wheel " << w;
        run.h().down(b.x + b.width / 2, b.y + b.height / 2);
        // on the press, not the release
        for (int o = 0; o < 4; ++o) EXPECT_EQ(lock.shownDigit(o), o == w ? 1 : 0) << "pressed " << w << ", wheel " << o;
        run.h().up(b.x + b.width / 2, b.y + b.height / 2);
        // One press above and nine here make ten, which brings the wheel back to 0. The next pass
        // relies on that: it expects the other wheels at 0 and its own press to land on n0.
        run.turnWheel(w, 9);
        EXPECT_EQ(lock.shownDigit(w), 0) << "ten turns come round";
    }
}

TEST(Room5Lock, TheLockIsMadeOnceAndKeepsItsState) {
    Room5Run run;
    auto& c5 = run.c5();
    auto made = c5.lockPuzzle;
    // added hidden on top of the closeup, at its origin
    EXPECT_EQ(made->parent(), &c5);
    // The last child index is the topmost one, so the lock is drawn over the closeup's other
    // clips.
    EXPECT_EQ(c5.getChildIndex(made.get()), c5.numChildren() - 1);
    EXPECT_FALSE(made->visible());
    EXPECT_EQ(made->x(), 0);
    EXPECT_EQ(made->y(), 0);
    run.showLock();
    run.turnWheels({3, 0, 1, 0});
    run.back();
    EXPECT_FALSE(made->visible());
    auto from = run.mark();
    // The cabinet doors are already open by now, so a single tap shows the lock again, with a
    // click and no creak.
    ASSERT_TRUE(run.tap(*c5.btn_interaction));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_EQ(c5.lockPuzzle, made);
    EXPECT_TRUE(made->visible());
    EXPECT_EQ(made->arrayStates, (std::array<int, 4>{3, 0, 1, 0}));
}

TEST(Room5Lock, TheBookGoesToTheFirstFreeSlotWhateverIsHeld) {
    struct Case {
        std::vector<std::string> held;  // the fire does not gate the lock
        int slot, specialY;
    };
    const Case cases[] = {
        {{}, 0, 47},
        {{"ItemFluidRoom5"}, 1, 137},
        {{"ItemFluidRoom5", "ItemMatchesRoom5"}, 2, 228},  // 228.0 from 2 x 90.5 + 47
    };
    for (const auto& c : cases) {
        Room5Run run;
        auto& lock = run.openChest();
        for (auto& t : c.held) run.give(t);
        // Marked after the held items are given, so the sounds compared belong to the tap on the
        // book.
        auto from = run.mark();
        ASSERT_TRUE(run.tap(*lock.book));
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        ASSERT_TRUE(Inventory::items[c.slot]) << c.slot;
        auto& item = *Inventory::items[c.slot];
        EXPECT_EQ(item.type, "objRoom5");
        // from the book's own place within the open chest
        EXPECT_EQ(item.x(), lock.book->x() - Inventory::_instance->x());
        EXPECT_EQ(item.y(), lock.book->y() - Inventory::_instance->y());
        // The slot's height is 90.5 per slot plus 47; slot 1 comes to 137.5 and stands in the
        // table as 137.
        run.expectFrozenAt(c.specialY);
        for (auto& t : c.held) EXPECT_TRUE(run.has(t)) << t;
        EXPECT_FALSE(lock.book->visible());
        EXPECT_TRUE(run.scene().exit_door->visible());
        EXPECT_TRUE(run.scene().closeup_btn_6->visible());

        auto& picture = *lock.room5Target;
        // Taken right after the tap, to be compared once the animation has run its six seconds
        // (1.8 + 4.2).
        double startY = picture.y();
        EXPECT_TRUE(lock.animation->visible());
        run.h().seconds(1.8);
        EXPECT_DOUBLE_EQ(picture.scaleX(), 0.8);
        run.h().seconds(4.2);
        EXPECT_FALSE(lock.animation->visible());
        EXPECT_EQ(picture.y(), startY) << "no rise on the way out from room 4 on";
        EXPECT_FALSE(lock.reward()->running());
    }
}

TEST(Room5Lock, BackingOutLeavesTheRewardToRunOutUnseen) {
    Room5Run run;
    auto& lock = run.openChest();
    ASSERT_TRUE(run.tap(*lock.book));
    // One second in, the reward is still under way when the lock is hidden; with the five seconds
    // below it gets the same six as when watched to the end.
    run.h().seconds(1);
    run.back();
    EXPECT_FALSE(lock.visible());
    EXPECT_TRUE(lock.reward()->running());
    run.h().seconds(5);
    EXPECT_FALSE(lock.reward()->running());
    EXPECT_FALSE(lock.animation->visible());
}

}  // namespace room5test
