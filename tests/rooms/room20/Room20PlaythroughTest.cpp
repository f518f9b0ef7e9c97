#include "Room20Driver.h"
#include "quorvel/ui/EndScreen.h"

using namespace room20test;
using quorvel::Main;

// The whole room as a player goes through it, pressing through the stage, into the end screen.
TEST(Room20Playthrough, FromTheChapterListToTheEndScreen) {
    Room20Run run(19);
    auto& scene = run.scene();
    ASSERT_TRUE(scene.interactionAvailable);

    // the door lock first: the exit still waits for the drug
    run.open(1);
    run.press(*run.c1().scissors);
    run.press(*run.c1().unlock_btn);
    ASSERT_TRUE(run.c1().unlockPzl->visible());
    for (int i = 1; i <= 3; ++i) settleLockDial(run, i);
    ASSERT_TRUE(run.c1().unlockPzl->dialsSolved);
    run.dragBy(*run.c1().unlockPzl->slider1, 0, -80);
    run.dragBy(*run.c1().unlockPzl->slider2, 0, 80);
    run.press(*run.c1().unlockPzl->open_btn);
    EXPECT_TRUE(run.c1().doorOpen);
    EXPECT_FALSE(scene.door_closed->visible());
    run.press(*run.c1().unlock_btn);
    EXPECT_EQ(scene.roomState, "play");
    run.back();

    // the shelf: sample bottle and the box hose
    run.open(2);
    run.press(*run.c2().sample_btn);
    run.press(*run.c2().box_btn);
    run.press(*run.c2().box_btn);
    run.settle();
    EXPECT_TRUE(run.has("Room20scissors") && run.has("Room20bottle") && run.has("Room20h3"));
    run.back();

    // the bench: magnifier, hoses onto sockets 3 to 7
    run.open(3);
    run.press(*run.c3().magnifier_btn);
    run.press(*run.c3().bottles_btn);
    run.settle();
    auto& chem = *run.c3().chemPzl;
    run.select("Room20h3");
    run.press(*chem.bb[0]);
    for (auto [from, to] : {std::pair{1, 3}, {2, 4}, {8, 5}, {9, 6}, {10, 7}}) {
        run.press(*chem.bb[from - 1]);
        run.press(*chem.bb[to - 1]);
    }
    EXPECT_TRUE(scene.chemicalsConnected);
    EXPECT_FALSE(run.has("Room20magnifier"));
    run.back();
    EXPECT_FALSE(chem.visible());

    // the injector: bottle in, bands into their windows, red sample out
    run.press(*run.c3().injector_btn);
    auto& inj = *run.c3().injPzl;
    run.select("Room20bottle");
    run.press(*inj.bottle_btn);
    solveInjector(run);
    ASSERT_TRUE(inj.solved);
    run.press(*inj.bottle_btn);
    run.settle();
    EXPECT_TRUE(run.has("objRoom20Red"));
    run.back();
    run.back();

    // the fridge: cut the plant
    run.open(4);
    run.select("Room20scissors");
    run.press(*run.c4().plant_btn);
    run.settle();
    EXPECT_TRUE(run.has("Room20plant"));
    EXPECT_FALSE(run.has("Room20scissors"));
    run.back();

    // the machine: lid up, load, lid down, run, take the drug
    run.open(5);
    auto& m = run.c5();
    run.dragBy(*m.cover, 0, -360);
    ASSERT_FALSE(m.coverClosed);
    run.select("objRoom20Red");
    run.press(*m.sample_btn);
    run.select("Room20plant");
    run.press(*m.plant_btn);
    run.dragBy(*m.cover, 0, 400);
    ASSERT_TRUE(m.coverClosed);
    runMachine(run);
    ASSERT_TRUE(m.completed());
    run.h().seconds(1);
    run.press(*m.sample_btn);
    EXPECT_TRUE(m.room20Complete);
    EXPECT_FALSE(Inventory::enabled);
    EXPECT_EQ(Inventory::_instance->bgSpecial->y(), 49);
    run.h().seconds(6);
    EXPECT_FALSE(m.animation->visible());
    run.back();

    // the exit
    run.open(1);
    run.press(*run.c1().unlock_btn);
    EXPECT_EQ(scene.roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    run.h().seconds(1);
    EXPECT_TRUE(run.main->end->visible());
    EXPECT_FALSE(run.main->game->inventory->visible());
    for (auto& it : Inventory::items) EXPECT_FALSE(it);
    EXPECT_EQ(run.main->gameInfo()["curChapter"].get<int>(), 20);
}

TEST(Room20Playthrough, AReplayedChapterIsNotCountedAgain) {
    Room20Run run(20);
    run.c5().room20Complete = true;  // the machine's own road is played above
    run.open(1);
    run.c1().unlockPuzzleComplete();
    run.press(*run.c1().unlock_btn);
    run.h().seconds(1);
    EXPECT_TRUE(run.main->end->visible());
    EXPECT_EQ(run.main->gameInfo()["curChapter"].get<int>(), 20);
}
