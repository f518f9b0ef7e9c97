/*
 * Tests what holds for room 20 as a whole: its starting look, the way back out of the closeups,
 * the condition on the exit and the clean-up when the room is left. Some tests set flags or show
 * views directly to reach a state that play would reach by a longer road.
 */
#include "Room20Fixture.h"

using namespace room20test;

TEST(Room20Scene, StartsWithTheThreeHangingHosesAndTheExtrasHidden) {
    Room20Run run;
    auto& s = run.scene();
    ASSERT_EQ(s.closeups.size(), 5u);
    EXPECT_DOUBLE_EQ(s.x(), -175);
    EXPECT_DOUBLE_EQ(s.alpha(), 1);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(s.h(k).visible(), k >= 8) << k;
        EXPECT_EQ(run.c3().h(k).visible(), k >= 8) << k;
        EXPECT_EQ(run.c3().chemPzl->holdsHose(k), k >= 8) << k;
    }
    for (auto* c : {s.sample_in.get(), s.tablet_hint.get(), s.bottles_hanging.get(), s.door_unlocked.get(),
                    s.machine_with_sample.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    for (auto* c : {s.scissors.get(), s.door_closed.get(), s.door_locked.get(), s.sample_bottle.get(),
                    s.box_cover.get(), s.magnifier.get(), s.no_bottle.get(), s.fridge_closed.get(),
                    s.bottles_fridge.get(), s.machine_closed.get()})
        EXPECT_TRUE(c->visible()) << c->name();
}

// The array lists the views in the order in which back must hide them, across four closeups
// although only closeup 3 is open. All are shown at once, so after press i exactly those with a
// higher index are still visible. Only the seventh press takes the closeup off the scene.
TEST(Room20Scene, BackHidesTheInnerViewsInTheirOrderBeforeClosingTheCloseup) {
    Room20Run run;
    run.open(3);
    runtime::DisplayObject* layers[] = {run.c1().unlockPzl.get(), run.c2().tablet_puzzle.get(),
                                        run.c3().hint_closeup.get(), run.c3().injPzl.get(),
                                        run.c3().chemPzl.get(),      run.c4().fridge_lock.get()};
    for (auto* l : layers) l->setVisible(true);
    for (size_t i = 0; i < std::size(layers); ++i) {
        auto from = run.mark();
        run.back();
        EXPECT_EQ(run.playedSince(from, "Click"), 1);
        for (size_t j = 0; j < std::size(layers); ++j) EXPECT_EQ(layers[j]->visible(), j > i) << i << " " << j;
        EXPECT_EQ(run.c3().parent(), &run.scene());
    }
    run.back();
    EXPECT_EQ(run.c3().parent(), nullptr);
    EXPECT_FALSE(quorvel::Main::backBtn);
}

TEST(Room20Scene, TheExitWaitsForTheDrugEvenWithTheDoorOpen) {
    Room20Run run;
    run.open(1);
    run.press(*run.c1().unlock_btn);
    EXPECT_TRUE(run.c1().unlockPzl->visible());
    run.c1().unlockPuzzleComplete();
    EXPECT_FALSE(run.c1().unlockPzl->visible());
    // With the door open but no drug taken, repeated presses must leave the room in play.
    for (int i = 0; i < 2; ++i) {
        run.press(*run.c1().unlock_btn);
        EXPECT_EQ(run.scene().roomState, "play");
    }
    run.c5().room20Complete = true;
    run.press(*run.c1().unlock_btn);
    EXPECT_EQ(run.scene().roomState, "over");
}

TEST(Room20Scene, LeavingTheRoomMidRunAndMidDragLeavesNothingRunning) {
    // Sets up the rooms for the jump to room 1 below. Being declared before run, it is also
    // destroyed after it.
    fixture::FixtureRooms next(3, {1});
    Room20Run run;
    run.open(5);
    // This keeps hold of the closeup, since m is still read after the scene has gone.
    auto machine = run.scene().closeups[4];
    auto& m = run.c5();
    m.sample->setVisible(true);
    m.plant->setVisible(true);
    auto b = m.b1->getBounds(nullptr);
    run.h().down(b.x + b.width / 2, b.y + b.height / 2);
    run.h().frames(5);
    double needle = m.arrow1->rotation();
    EXPECT_GT(needle, -135);
    run.main->game->gotoRoom(1);
    EXPECT_EQ(Room20::_instance, nullptr);
    // The button is still held when the room goes. Neither these frames nor the late release and
    // the frames after it may move the needle.
    run.h().frames(30);
    run.h().up(b.x, b.y);
    run.h().frames(30);
    EXPECT_EQ(m.arrow1->rotation(), needle);
}
