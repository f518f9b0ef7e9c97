/*
 * Tests the locks of room 10: the container's dials, the machine's slots, the lever, the safe's
 * dial and the handle with its marks. They feed one another: filled slots bare the lever socket,
 * the pulled lever opens the secret door, the door frees the safe's dial socket, and the dial
 * leads to the handle that opens the safe. Solving a lock gives a sound at once but its result
 * only after a pause, so tests look once before it and again after 1.05 seconds. Within that pause
 * the lock must already ignore presses.
 */
#include <functional>

#include "Room10Fixture.h"

namespace room10test {

using quorvel::Main;

// ---- the container's dials

TEST(Room10Dials, OpenOnlyWhenAllThreePointUp) {
    // b2, b3 and b4 are the presses for each dial. The dials start at 80, 120 and 20 degrees and
    // turn by 40, 30 and 20 a press, with angles past 180 read as negative. So 7, 8 and 17 presses
    // give 80 + 280, 120 + 240 and 20 + 340, each 360 and thus 0; with 16 on the last it stops at
    // 340, read as -20.
    struct Case {
        int b2, b3, b4;
        double c2, c3, c4;  // angles afterwards
        bool solved;
    };
    const Case cases[] = {
        {0, 0, 0, 80, 120, 20, false},
        {1, 1, 1, 120, 150, 40, false},
        {7, 8, 16, 0, 0, -20, false},
        {7, 8, 17, 0, 0, 0, true},
        {8, 8, 17, 40, 0, 0, false},  // a dial at 0 turns on past it
        {16, 20, 17, 0, 0, 0, true},  // a whole turn more on two of them
        {5, 6, 7, -80, -60, 160, false},
    };
    for (const auto& c : cases) {
        Room10Run run;
        run.open(6);
        run.press(*run.c6().cover);
        // Taken after the cover is pressed, as opening the dials plays a Click of its own that
        // would upset the count below.
        auto from = run.mark();
        run.turnDials(c.b2, c.b3, c.b4);
        std::string label = std::to_string(c.b2) + "/" + std::to_string(c.b3) + "/" + std::to_string(c.b4);
        EXPECT_EQ(run.dials().c2->rotation(), c.c2) << label;
        EXPECT_EQ(run.dials().c3->rotation(), c.c3) << label;
        EXPECT_EQ(run.dials().c4->rotation(), c.c4) << label;
        EXPECT_EQ(run.playedSince(from, "Click"), c.b2 + c.b3 + c.b4) << label;
        EXPECT_EQ(run.playedSince(from, "Insert"), c.solved ? 1 : 0) << label;
        // The solving sound has come already; the covers go and the dials close only after the
        // pause.
        run.h().seconds(1.05);
        EXPECT_EQ(!run.c6().cover->visible(), c.solved) << label;
        EXPECT_EQ(!run.scene().containerCover->visible(), c.solved) << label;
        EXPECT_EQ(!run.c1().cover->visible(), c.solved) << label;
        EXPECT_EQ(run.dials().visible(), !c.solved) << label;
        EXPECT_EQ(run.playedSince(from, "Whoosh"), c.solved ? 1 : 0) << label;
    }
}

// Closing the dials must not reset them: two presses take the first from 80 to 160, and it is
// still there when reopened. Five more add 200 and bring it to 0.
TEST(Room10Dials, KeepTheirPlacesAndStopOnceSolved) {
    Room10Run run;
    run.open(6);
    run.press(*run.c6().cover);
    run.turnDials(2, 0, 0);
    run.back();
    auto from = run.mark();
    run.press(*run.c6().cover);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_EQ(run.dials().c2->rotation(), 160);
    run.turnDials(5, 8, 17);
    ASSERT_TRUE(run.dials().solved());
    from = run.mark();
    // A live dial would turn on to 40 and click here.
    run.turnDials(1, 1, 1);
    EXPECT_EQ(run.dials().c2->rotation(), 0);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

// ---- the machine's slots

TEST(Room10Slots, EachTalismanGoesIntoItsOwnSlot) {
    // One tap on a slot, counted from 1. With talisman 0 the step selects nothing before the tap.
    struct Step {
        int slot;
        int talisman;  // selected before the tap; 0: nothing selected
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::array<int, 3> frames;
        std::vector<std::string> left;  // in the inventory afterwards
        bool solved;
    };
    // The frame shown is the number of the talisman in the slot, and 4 means empty. In "two
    // swapped" all slots are filled but read 2, 1, 3, so the machine stays shut. In "whatever is
    // selected" the second tap returns talisman 1 and does not put talisman 2 in its place, so all
    // three end up in the inventory.
    const Case cases[] = {
        {"in order", {{1, 1}, {2, 2}, {3, 3}}, {1, 2, 3}, {}, true},
        {"backwards", {{3, 3}, {2, 2}, {1, 1}}, {1, 2, 3}, {}, true},
        {"two swapped", {{1, 2}, {2, 1}, {3, 3}}, {2, 1, 3}, {}, false},
        // a tap on a filled slot gives its talisman back
        {"a wrong one taken back", {{1, 2}, {1, 0}, {1, 1}}, {1, 4, 4}, {"ItemTalisman2Room10", "ItemTalisman3Room10"},
         false},
        {"a filled slot gives its own back, whatever is selected", {{1, 1}, {1, 2}}, {4, 4, 4},
         {"ItemTalisman1Room10", "ItemTalisman2Room10", "ItemTalisman3Room10"}, false},
        {"an empty slot with nothing", {{2, 0}}, {4, 4, 4},
         {"ItemTalisman1Room10", "ItemTalisman2Room10", "ItemTalisman3Room10"}, false},
    };
    for (const auto& c : cases) {
        Room10Run run;
        for (int n = 1; n <= 3; ++n) run.give("ItemTalisman" + std::to_string(n) + "Room10");
        run.open(9);
        auto from = run.mark();
        for (auto& s : c.steps) {
            if (s.talisman) run.select("ItemTalisman" + std::to_string(s.talisman) + "Room10");
            run.press(*run.c9().talisman[s.slot - 1]);
            // Lets a returned talisman arrive in the inventory before the next step selects
            // something.
            run.settle();
        }
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(run.c9().talisman[k - 1]->currentFrame(), c.frames[k - 1]) << c.what << " slot " << k;
            EXPECT_EQ(run.c2().talisman[k - 1]->currentFrame(), c.frames[k - 1]) << c.what << " slot " << k;
            EXPECT_EQ(run.scene().talisman[k - 1]->currentFrame(), c.frames[k - 1]) << c.what << " slot " << k;
        }
        auto left = run.items();
        // A talisman given back may land in another slot than it had, so only the set of items is
        // compared.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(run.playedSince(from, "Unlock"), c.solved ? 1 : 0) << c.what;
        run.h().seconds(1.05);
        EXPECT_EQ(run.c2().leverBtn->visible(), c.solved) << c.what;
        // Solving leads back to closeup 2, where the socket is; otherwise the slots stay in front.
        EXPECT_EQ(run.top(), c.solved ? 2 : 9) << c.what;
    }
}

TEST(Room10Slots, TheOpenMachineShowsItsSocket) {
    Room10Run run;
    run.fillSlots();
    // Within the pause a filled slot no longer gives its talisman back. If it did, the machine
    // would open with a slot empty.
    run.press(*run.c9().talisman[0]);
    EXPECT_EQ(run.c9().talisman[0]->currentFrame(), 1);
    auto from = run.mark();
    run.h().seconds(1.05);
    // back to closeup 2 and the same closeup again
    EXPECT_EQ(run.playedSince(from, "Click"), 3);
    EXPECT_EQ(run.shown(), (std::vector<int>{9, 2}));
    for (auto* c : Views{run.c2().btn9.get(), run.c2().doorClosed.get(), run.scene().machineDoor.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(run.c2().talisman[k]->visible());
        EXPECT_FALSE(run.scene().talisman[k]->visible());
    }
    EXPECT_TRUE(run.c2().leverBtn->visible());
}

// ---- the lever and the safe's dial

TEST(Room10Lever, SetInThenPulledOpensTheSecretDoor) {
    Room10Run run;
    run.fillSlots();
    // The socket appears only after the pause that follows the last slot.
    run.h().seconds(1.05);
    run.give("ItemLeverRoom10");
    run.select("ItemLeverRoom10");
    auto from = run.mark();
    run.press(*run.c2().leverBtn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"PlaceMirror"});
    // leverState runs from 0, empty, through 1, set in, to 2, pulled. Setting the lever in opens
    // nothing yet.
    EXPECT_EQ(run.c2().leverState, 1);
    EXPECT_FALSE(run.has("ItemLeverRoom10"));
    EXPECT_TRUE(run.c1().secretDoor->visible());

    from = run.mark();
    // The same button now pulls the lever, with no item needed; a third press below does nothing.
    run.press(*run.c2().leverBtn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"LeverPulled"});
    EXPECT_EQ(run.c2().leverState, 2);
    EXPECT_FALSE(run.c2().lever1->visible());
    EXPECT_TRUE(run.c2().lever2->visible());
    for (auto* c : Views{run.c1().secretDoor.get(), run.c7().secretDoor.get(), run.scene().bookshelf.get()})
        EXPECT_FALSE(c->visible()) << c->name();

    from = run.mark();
    run.press(*run.c2().leverBtn);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room10Safe, TheDialOpensTheHandleEveryTimeUntilItIsSolved) {
    Room10Run run;
    run.give("ItemSwitchRoom10");
    run.open(7);
    // Stands in for the pulled lever; without it the socket refuses the dial.
    run.c7().openSecretDoor();
    run.select("ItemSwitchRoom10");
    auto from = run.mark();
    run.press(*run.c7().dialTapArea);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"TechnoMulti"});
    EXPECT_TRUE(run.c7().dial1->visible());
    EXPECT_TRUE(run.c1().dial1->visible());
    EXPECT_TRUE(run.items().empty());
    // Once the dial is set, a tap on the same area opens closeup 8. It is done twice to show that
    // going back without solving does not use up the way in.
    for (int i = 0; i < 2; ++i) {
        run.press(*run.c7().dialTapArea);
        ASSERT_EQ(run.top(), 8);
        run.back();
        ASSERT_EQ(run.top(), 7);
    }
    run.press(*run.c7().dialTapArea);
    run.pressMarks(Room10Run::ORDER);
    from = run.mark();
    run.h().seconds(1.05);
    EXPECT_EQ(run.playedSince(from, "SafeOpen"), 1);
    EXPECT_EQ(run.top(), 7);
    // The closed safe and its dial are drawn in several views, and one left visible would
    // contradict the open safe. The tap area goes too, so the handle cannot be opened again.
    for (auto* c : Views{run.c7().safeClosed.get(), run.c7().dial1.get(), run.c7().dial2.get(), run.c7().dialTapArea.get(),
                    run.c1().safeClosed.get(), run.c1().dial1.get(), run.c1().dial2.get(),
                    run.scene().safeClosed.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    run.press(*run.c7().maskItem);
    EXPECT_TRUE(run.has("objRoom10"));
}

// ---- the safe's handle

TEST(Room10Handle, TheMarksCountOnlyInTheirOrder) {
    struct Case {
        const char* what;
        std::vector<int> marks;
        int count;  // correctCnt once the handle is back
        int leverSounds;
        bool solved;
    };
    // A right or wrong unlit mark moves the handle, but one already lit does not, though it still
    // ends the attempt. So {6, 6} gives one lever sound and a count of 0, and the last row gives
    // three for 6, 2, 5 and eight more for the full order: 11.
    const Case cases[] = {
        {"the whole order", {6, 2, 7, 4, 5, 1, 3, 8}, 8, 8, true},
        {"a good start", {6, 2, 7}, 3, 3, false},
        {"a wrong first mark", {1}, 0, 1, false},
        {"the same mark twice", {6, 6}, 0, 1, false},
        {"a mark already lit, out of turn", {6, 2, 6}, 0, 2, false},
        // after a mistake the order starts again from its first mark
        {"again after a mistake", {6, 2, 5, 6, 2, 7, 4, 5, 1, 3, 8}, 8, 11, true},
    };
    for (const auto& c : cases) {
        Room10Run run;
        run.open(8);
        auto from = run.mark();
        for (int k : c.marks) {
            run.pressMarks({k});
            // The handle is back within this time. Without the wait the next mark could fall into
            // the return and not count.
            run.h().seconds(0.35);
        }
        EXPECT_EQ(run.c8().correctCnt, c.count) << c.what;
        EXPECT_EQ(run.c8().solved(), c.solved) << c.what;
        EXPECT_EQ(run.playedSince(from, "ButtonPlastic"), int(c.marks.size())) << c.what;
        EXPECT_EQ(run.playedSince(from, "LeverPulled"), c.leverSounds) << c.what;
        EXPECT_EQ(run.playedSince(from, "DoorSciFi"), c.solved ? 1 : 0) << c.what;
        int lit = 0;
        // Frame 2 is a lit lamp; the comparison adds 1 for each.
        for (auto& l : run.c8().lamp) lit += l->currentFrame() == 2;
        EXPECT_EQ(lit, c.count) << c.what;
    }
}

TEST(Room10Handle, AWrongMarkResetsAndTheHandleReturns) {
    Room10Run run;
    run.open(8);
    run.pressMarks({6, 2});
    run.h().seconds(0.2);
    auto from = run.mark();
    // After 6 and 2 the order wants 7, so 8 is wrong. The lamps go dark at once, while the marks
    // are reset only when the handle is back.
    run.pressMarks({8});
    EXPECT_DOUBLE_EQ(run.c8().safeHandle->rotation(), -39);  // 321 degrees
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"ButtonPlastic", "LeverPulled"}));
    for (auto& l : run.c8().lamp) EXPECT_EQ(l->currentFrame(), 1);
    // The return ends between 0.25 and 0.35 seconds after the press, and ArrowHit marks its end.
    run.h().seconds(0.25);
    EXPECT_NE(run.c8().mark[7]->currentFrame(), 1);
    EXPECT_EQ(run.playedSince(from, "ArrowHit"), 0);
    run.h().seconds(0.1);
    EXPECT_EQ(run.playedSince(from, "ArrowHit"), 1);
    EXPECT_DOUBLE_EQ(run.c8().safeHandle->rotation(), 0);
    for (auto& m : run.c8().mark) EXPECT_EQ(m->currentFrame(), 1);
    EXPECT_EQ(run.c8().correctCnt, 0);
}

// A wrong mark ends the attempt at once: a right one pressed while the handle
// returns is no part of a new one, nor of the old.
TEST(Room10Handle, NoMarkCountsWhileTheHandleReturns) {
    Room10Run run;
    run.open(8);
    run.pressMarks({6, 2, 7, 4, 5, 1, 3});
    run.h().seconds(0.2);
    // Seven marks are right and 8 would be the last. Mark 1 breaks the order, so the 8 pressed
    // straight after must not complete it.
    run.pressMarks({1, 8});
    EXPECT_FALSE(run.c8().solved());
    run.h().seconds(0.35);
    // Still 0 after the return, so the 8 was dropped and not kept for later.
    EXPECT_EQ(run.c8().correctCnt, 0);
    run.pressMarks({6});
    EXPECT_EQ(run.c8().correctCnt, 1);
}

TEST(Room10Handle, SolvedItLeadsBackToTheOpenSafe) {
    Room10Run run;
    run.open(7);
    run.c7().openSecretDoor();
    run.c7().dial1->setVisible(true);  // the dial already set
    run.press(*run.c7().dialTapArea);
    ASSERT_EQ(run.top(), 8);
    run.pressMarks(Room10Run::ORDER);
    auto from = run.mark();
    run.pressMarks({6});
    EXPECT_TRUE(run.soundsSince(from).empty());
    // Together with the next wait this brackets the pause: still on the handle at 0.95 seconds,
    // back at the safe by 1.05.
    run.h().seconds(0.95);
    EXPECT_EQ(run.top(), 8);
    run.h().seconds(0.1);
    EXPECT_EQ(run.top(), 7);
    // The two clicks belong to the step back from closeup 8 to 7; SafeOpen follows them.
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Click", "Click", "SafeOpen"}));
    EXPECT_TRUE(run.c7().maskItem->visible());
    EXPECT_FALSE(run.c7().dialTapArea->visible());
}

}  // namespace room10test
