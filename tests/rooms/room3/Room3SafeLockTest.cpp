/*
 * Works the safe lock behind the painting, from its first tap to the envelope landing in the
 * inventory. One button turns the dial and the other steps the letter wheel; the lock counts as
 * solved at the tap that completes the pair, but the door goes only after a pause. Taking the
 * envelope then opens the room's door and runs the reward animation. Every test starts from
 * reachLock, directly or through openSafe, because the lock does not exist until the solved
 * painting's button is pressed.
 */
#include "Room3Fixture.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room3test {

TEST(Room3SafeLock, OpensOnTheDialAt144WithTheWheelOnItsLastLetter) {
    struct Case {
        int numberTaps, letterTaps;
        double angle;  // as the dial reads back
        bool opens;
    };
    // A dial tap adds 36 degrees and the angle reads back between -180 and 180: 14 taps give 504,
    // which is 144 again, while 6 give 216, which reads as -144. The wheel starts on frame 1, so
    // six taps put it on 7. The dial is turned first, so the rows with 5, 6 and 14 taps pass 144
    // while the wheel is still on frame 1, and must not open there.
    const Case cases[] = {
        {4, 6, 144, true},
        {14, 6, 144, true},  // a whole turn more
        {5, 6, 180, false},
        {6, 6, -144, false},  // the same mark from the other side is not the code
        {3, 6, 108, false},
        {0, 6, 0, false},
        {4, 5, 144, false},
        {4, 0, 144, false},
    };
    for (const auto& c : cases) {
        Room3Run run;
        run.reachLock();
        auto& lock = run.lock();
        ASSERT_EQ(lock.numberCircle->rotation(), 0) << "the dial's art starts at 0";
        run.turn(c.numberTaps, c.letterTaps);
        std::string label = std::to_string(c.numberTaps) + " x btn1, " + std::to_string(c.letterTaps) + " x btn2";
        EXPECT_EQ(lock.numberCircle->rotation(), c.angle) << label;
        // Only the dial's art may turn; the button that drives it stays put.
        EXPECT_EQ(lock.btn1->rotation(), 0) << label;
        EXPECT_EQ(lock.solved(), c.opens) << label;
        // Marked after the last tap, so the opening sound counts only if it comes during the
        // pause.
        auto from = run.mark();
        run.h().seconds(0.6);
        EXPECT_EQ(run.playedSince(from, "Sound1"), c.opens ? 1 : 0) << label;
        EXPECT_EQ(lock.safeDoor->visible(), !c.opens) << label;
        // The envelope is there from the start, with the door merely covering it, so it is visible
        // in the failing rows too.
        EXPECT_EQ(lock.envelop->visible(), true) << label;
        for (auto* clip : {lock.numberCircle.get(), lock.letterCircle.get(), lock.indicator.get()})
            EXPECT_EQ(clip->visible(), !c.opens) << label << " " << clip->name();
        EXPECT_EQ(run.scene().safe_open->visible(), c.opens) << label;
        EXPECT_EQ(run.c2().puzzle_safe_open->visible(), c.opens) << label;
    }
}

TEST(Room3SafeLock, EveryTapClicksAndBothWheelsComeRound) {
    Room3Run run;
    run.reachLock();
    auto& lock = run.lock();
    auto from = run.mark();
    // Ten dial taps come first and end at 0, then seven wheel taps. The dial passes 144 with the
    // wheel on 1, and the wheel passes 7 with the dial on 0, so the lock never solves and none of
    // the 17 taps falls on a dead button.
    run.turn(10, 7);
    EXPECT_EQ(run.playedSince(from, "ToggleColorBlocks"), 17);
    EXPECT_EQ(run.soundsSince(from).size(), 17u);
    EXPECT_EQ(lock.numberCircle->rotation(), 0);
    // The step count is not wrapped with the angle: it reads 10 while the rotation is back at 0.
    EXPECT_EQ(lock.dial().steps(), 10);
    EXPECT_EQ(lock.letterCircle->currentFrame(), 1);
    // frames go 1 .. 7 and round
    for (int frame : {2, 3, 4, 5, 6, 7, 1}) {
        run.turn(0, 1);
        EXPECT_EQ(lock.letterCircle->currentFrame(), frame);
    }
}

TEST(Room3SafeLock, OpensOnWhicheverTapCompletesThePair) {
    struct Case {
        const char* order;
        std::vector<int> buttons;  // 1: the dial, 2: the wheel
    };
    const Case cases[] = {
        {"wheel first", {2, 2, 2, 2, 2, 2, 1, 1, 1, 1}},
        {"dial first", {1, 1, 1, 1, 2, 2, 2, 2, 2, 2}},
        {"in turns", {1, 2, 1, 2, 1, 2, 2, 2, 2, 1}},
    };
    for (const auto& c : cases) {
        Room3Run run;
        run.reachLock();
        auto& lock = run.lock();
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            // Checked before every tap, so solving early fails at the exact tap. Each order holds
            // four dial taps and six wheel taps.
            EXPECT_FALSE(lock.solved()) << c.order << " before tap " << i + 1;
            run.turn(c.buttons[i] == 1, c.buttons[i] == 2);
        }
        EXPECT_TRUE(lock.solved()) << c.order;
        // dead at once, open only after the pause
        auto from = run.mark();
        // Live buttons would move the dial to 180 and the wheel round to frame 1.
        run.turn(1, 1);
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.order;
        EXPECT_EQ(lock.numberCircle->rotation(), 144) << c.order;
        EXPECT_EQ(lock.letterCircle->currentFrame(), 7) << c.order;
        run.h().seconds(0.4);
        EXPECT_TRUE(lock.safeDoor->visible()) << c.order;
        run.h().seconds(0.2);
        EXPECT_FALSE(lock.safeDoor->visible()) << c.order;
    }
}

TEST(Room3SafeLock, TheEnvelopeWaitsForTheLock) {
    Room3Run run;
    run.reachLock();
    auto& lock = run.lock();
    // reachable only with the door out of the way
    lock.safeDoor->setVisible(false);
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*lock.envelop));
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_TRUE(lock.envelop->visible());
    EXPECT_FALSE(run.has("objRoom3"));
    EXPECT_FALSE(run.c2().door_open->visible());
}

TEST(Room3SafeLock, TheLockIsMadeOnceAndKeepsItsState) {
    Room3Run run;
    run.reachLock();
    auto first = run.c2().safeLockPuzzle;
    // above the painting's view, on top of the closeup
    EXPECT_EQ(first->parent(), &run.c2());
    EXPECT_EQ(run.c2().getChildIndex(first.get()), run.c2().numChildren() - 1);
    EXPECT_TRUE(first->visible());
    // An unsolved position that differs from the start on both wheels: 3 x 36 = 108 degrees and
    // frame 3. A lock rebuilt on the second press would read 0 and 1 instead.
    run.turn(3, 2);
    run.back();
    EXPECT_FALSE(first->visible());
    EXPECT_TRUE(run.c2().picture_puzzle->visible());
    auto from = run.mark();
    run.press(*run.c2().safe_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_EQ(run.c2().safeLockPuzzle, first);
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(first->numberCircle->rotation(), 108);
    EXPECT_EQ(first->letterCircle->currentFrame(), 3);
}

TEST(Room3SafeLock, TheEnvelopeGoesToTheFirstFreeSlot) {
    struct Case {
        std::vector<std::string> held;
        int slot, specialY;
    };
    // The slot equals the number of items held, as slots fill from 0. The heights fit 47 + 90.5
    // per slot: slot 2 gives 228, and slot 5 gives 499.5, stored as the integer 499.
    const Case cases[] = {
        {{}, 0, 47},
        {{"ItemVaseRoom3", "ItemCardRoom3"}, 2, 228},
        {{"ItemVaseRoom3", "ItemCardRoom3", "objRoom1", "objRoom11", "objRoom20"}, 5, 499},  // 499.5 cut
    };
    for (const auto& c : cases) {
        Room3Run run;
        run.openSafe();
        for (auto& t : c.held) run.give(t);
        auto& lock = run.lock();
        auto from = run.mark();
        ASSERT_TRUE(run.tap(*lock.envelop));
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        ASSERT_TRUE(Inventory::items[c.slot]) << c.slot;
        auto& item = *Inventory::items[c.slot];
        EXPECT_EQ(item.type, "objRoom3");
        // it flies in from the envelope's own place in the lock
        EXPECT_EQ(item.x(), lock.envelop->x() - Inventory::_instance->x());
        EXPECT_EQ(item.y(), lock.envelop->y() - Inventory::_instance->y());
        run.expectFrozenAt(c.specialY);
        EXPECT_FALSE(lock.envelop->visible());
        EXPECT_TRUE(run.c2().door_open->visible());
        EXPECT_TRUE(run.c2().safe_empty->visible());
        EXPECT_TRUE(run.scene().door_open->visible());

        auto& anim = *lock.animation;
        auto& picture = *lock.room3Target;
        double startY = picture.y();
        EXPECT_TRUE(anim.visible());
        run.h().seconds(1.8);
        EXPECT_DOUBLE_EQ(picture.scaleX(), 1);
        EXPECT_EQ(picture.y(), startY);
        // 1.8 + 4.2 makes six seconds from the start of the reward, by which time it must have
        // hidden itself and stopped running.
        run.h().seconds(4.2);
        EXPECT_FALSE(anim.visible());
        EXPECT_EQ(picture.y(), 0);
        EXPECT_FALSE(lock.reward()->running());
    }
}

}  // namespace room3test
