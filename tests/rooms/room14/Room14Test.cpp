/*
 * Drives room 14 through simulated presses, drags and waits, then checks what is visible, heard
 * and held. The usual pattern is to bring a Room14Run to a moment, take a mark, act once and
 * compare the sounds since that mark, so anything done before the mark stays out of the result.
 * Many tables of cases hold functions taking the run, because the clips they name exist only once
 * a run is built. Items link the closeups: the plant, cap and samples go into closeup 1, and
 * taking the sealed container there opens the doors in the scene and in closeup 3.
 */
#include <functional>

#include "Room14Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room14test {

using quorvel::Main;
using runtime::DisplayObject;
using Objects = std::vector<DisplayObject*>;
using Step = r14::CloseupRoom14_1::Step;

// Pins the state the other tests build on. Several of them show a hidden clip by hand or count on
// the first press of a button having its opening effect, so a changed default here can explain
// failures further down.
TEST(Room14, StartsWithEverythingInPlaceAndEveryLockShut) {
    Room14Run run;
    auto& s = run.scene();
    for (DisplayObject* c : Objects{s.door_open.get(), s.plant_cut.get(), s.glass_off.get(), s.drawer_open.get(),
                                    s.no_container.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    for (DisplayObject* c : Objects{s.container_cap.get(), s.sample1.get(), s.sample2.get(), s.scissors.get(),
                                    s.tablet.get(), s.exit_btn.get()})
        EXPECT_TRUE(c->visible()) << c->name();

    auto& c1 = run.c1();
    for (DisplayObject* c : Objects{c1.container_open.get(), c1.container_plant.get(), c1.container_full.get(),
                                    c1.sample1.get(), c1.sample2.get(), c1.microscope_puzzle.get(), c1.animation.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    // Closed is the first of the steps that container_btn walks through: Closed, Open, Plant,
    // Capped, Taken. What a press on that button does depends on the step reached.
    EXPECT_EQ(c1.containerStep(), Step::Closed);
    // the ring's view shares the scene's space, and the ring starts out of its window
    EXPECT_EQ(c1.microscope_puzzle->x(), 0);
    EXPECT_EQ(c1.microscope_puzzle->y(), 0);
    // If the ring started inside its window, a grab and release without any turn would already
    // solve the microscope.
    EXPECT_FALSE(r14::CloseupRoom14_1::ringInWindow(c1.ring2->rotation()));

    EXPECT_FALSE(run.c2().sqrPuzzle->visible());
    // The last child is drawn on top and gets presses first, so the lights must stay last to cover
    // the rest of closeup 2.
    EXPECT_EQ(run.c2().getChildIndex(run.c2().sqrPuzzle.get()), run.c2().numChildren() - 1);
    EXPECT_EQ(run.lights().main, &run.c2());
    for (DisplayObject* c : Objects{run.c2().door_open.get(), run.c2().drawer_closeup.get(), run.c3().plant_btn.get(),
                                    run.c3().cut_flowers.get(), run.c3().glass_up.get(), run.c3().door_open.get()})
        EXPECT_FALSE(c->visible()) << c->name();
}

// Presses each pick-up twice. The first press must sound once, hide the clip with its mirrors and
// start a flight from the right place; the second must be silent and add no duplicate.
TEST(Room14, PickUpsLeaveTheirPlacesOnce) {
    struct Case {
        const char* type;
        std::function<void(Room14Run&)> reach;
        std::function<DisplayObject&(Room14Run&)> spot;
        std::function<Objects(Room14Run&)> hidden;  // the clip and its mirrors
        std::function<runtime::Point(Room14Run&)> from;
    };
    // The cap's row has no clip of its own to press: the first press on container_btn both opens
    // the container and collects Room14Cover. Later tests rely on this and never give the cap
    // themselves.
    const Case cases[] = {
        {"Room14Cover", [](Room14Run& r) { r.open(1); },
         [](Room14Run& r) -> DisplayObject& { return *r.c1().container_btn; },
         [](Room14Run& r) { return Objects{r.c1().container_empty.get(), r.scene().container_cap.get()}; },
         [](Room14Run& r) { return runtime::Point{r.c1().container_btn->x(), r.c1().container_btn->y()}; }},
        {"Room14Sample2", [](Room14Run& r) { r.open(1); },
         [](Room14Run& r) -> DisplayObject& { return *r.c1().sample_desk; },
         [](Room14Run& r) { return Objects{r.c1().sample_desk.get(), r.scene().sample1.get()}; },
         [](Room14Run&) { return runtime::Point{732, 248}; }},
        {"Room14Tablet", [](Room14Run& r) { r.open(1); }, [](Room14Run& r) -> DisplayObject& { return *r.c1().tablet; },
         [](Room14Run& r) { return Objects{r.c1().tablet.get(), r.scene().tablet.get()}; },
         [](Room14Run& r) { return runtime::Point{r.c1().tablet->x(), r.c1().tablet->y()}; }},
        {"Room14Scissors",
         [](Room14Run& r) {
             r.openDrawer();
             // openDrawer leaves closeup 2 with the lock solved but the drawer's inner view still
             // shut. This further press on the same button opens that view, where scissors2 and
             // drawerSample2 can be reached.
             r.press(*r.c2().unlock_btn);
         },
         [](Room14Run& r) -> DisplayObject& { return *r.c2().scissors2; },
         [](Room14Run& r) {
             return Objects{r.c2().scissors2.get(), r.c2().scissors.get(), r.scene().scissors.get()};
         },
         [](Room14Run& r) { return runtime::Point{r.c2().scissors2->x(), r.c2().scissors2->y()}; }},
        {"Room14Sample",
         [](Room14Run& r) {
             r.openDrawer();
             r.press(*r.c2().unlock_btn);
         },
         [](Room14Run& r) -> DisplayObject& { return *r.c2().drawerSample2; },
         [](Room14Run& r) {
             // The numbering crosses over here: the item Room14Sample hides clips numbered 2,
             // while the desk's Room14Sample2 hides the scene's sample1. Matching items to clips
             // by number would hide the wrong mirror.
             return Objects{r.c2().drawerSample2.get(), r.c2().sample2.get(), r.scene().sample2.get()};
         },
         [](Room14Run& r) { return runtime::Point{r.c2().drawerSample2->x(), r.c2().drawerSample2->y()}; }},
    };
    for (const auto& c : cases) {
        Room14Run run;
        c.reach(run);
        // Taken after reach, because opening closeups and solving the lights make sounds of their
        // own.
        auto from = run.mark();
        run.press(c.spot(run));
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"}) << c.type;
        for (auto* o : c.hidden(run)) EXPECT_FALSE(o->visible()) << c.type << " " << o->name();
        auto at = c.from(run);
        run.expectFlewFrom(c.type, at.x, at.y);
        run.settle();
        from = run.mark();
        run.press(c.spot(run));
        // Comparing the whole list, not just looking the item up, also catches a second copy or an
        // unexpected extra item.
        EXPECT_EQ(run.items(), std::vector<std::string>{c.type}) << c.type;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.type;
    }
}

// Tries each use twice: once with the wrong item held but not selected, once with it selected.
// Neither try may change the clips, the inventory or the sounds, so a refusal gives no feedback.
TEST(Room14, ItemUsesRefuseWithoutTheirItem) {
    struct Case {
        const char* what;
        std::function<void(Room14Run&)> reach;  // closeup open, the use's moment come
        std::function<DisplayObject&(Room14Run&)> spot;
        const char* wrong;
        std::function<bool(Room14Run&)> untouched;
    };
    const auto container = [](Room14Run& r) -> DisplayObject& { return *r.c1().container_btn; };
    const Case cases[] = {
        {"the plant into the container",
         [](Room14Run& r) {
             r.open(1);
             r.press(*r.c1().container_btn);
             r.settle();
         },
         container, "Room14Scissors",
         [](Room14Run& r) { return r.c1().containerStep() == Step::Open && r.c1().container_open->visible(); }},
        // the cap is the right item, but the plant is not in yet
        {"the cap before the plant",
         [](Room14Run& r) {
             // This press also puts the cap in the inventory, so the cap really is to hand when it
             // is tried too early.
             r.open(1);
             r.press(*r.c1().container_btn);
             r.settle();
         },
         container, "Room14Cover",
         [](Room14Run& r) { return r.c1().containerStep() == Step::Open && !r.c1().container_full->visible(); }},
        {"the cap onto the plant",
         [](Room14Run& r) {
             r.open(1);
             r.press(*r.c1().container_btn);
             r.settle();
             // The plant has to go in first, since the container only reaches the step that
             // accepts the cap once it holds the plant.
             r.hold("Room14Plant");
             r.press(*r.c1().container_btn);
         },
         container, "Room14Tablet",
         [](Room14Run& r) { return r.c1().containerStep() == Step::Plant && r.c1().container_plant->visible(); }},
        {"a sample onto the microscope", [](Room14Run& r) { r.open(1); },
         [](Room14Run& r) -> DisplayObject& { return *r.c1().microscope_btn; }, "Room14Tablet",
         [](Room14Run& r) {
             return r.c1().samplesPlaced() == 0 && !r.c1().sample1->visible() && !r.c1().microscope_puzzle->visible();
         }},
        {"the scissors on the plant",
         [](Room14Run& r) {
             r.open(3);
             // plant_btn starts hidden, so it is shown by hand to reach this moment without
             // playing up to it.
             r.c3().plant_btn->setVisible(true);
         },
         [](Room14Run& r) -> DisplayObject& { return *r.c3().plant_btn; }, "Room14Tablet",
         [](Room14Run& r) { return !r.c3().plantCut() && !r.c3().cut_flowers->visible() && !r.has("Room14Plant"); }},
    };
    for (const auto& c : cases)
        for (bool selectWrong : {false, true}) {
            Room14Run run;
            c.reach(run);
            // In the row for the cap before the plant, opening the container has already collected
            // the cap. Giving it again would leave two in the inventory.
            if (!run.has(c.wrong)) run.give(c.wrong);
            if (selectWrong) run.select(c.wrong);
            // Read after the setup and the optional select, so the comparison covers the press
            // alone.
            auto before = run.items();
            auto from = run.mark();
            run.press(c.spot(run));
            std::string label = std::string(c.what) + (selectWrong ? " with the wrong item" : " with nothing");
            EXPECT_TRUE(c.untouched(run)) << label;
            EXPECT_EQ(run.items(), before) << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
}

TEST(Room14, TheContainerTakesThePlantThenTheCap) {
    Room14Run run;
    run.open(1);
    run.press(*run.c1().container_btn);
    run.settle();
    run.hold("Room14Plant");
    auto from = run.mark();
    run.press(*run.c1().container_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"PlaceMirror"});
    EXPECT_FALSE(run.c1().container_open->visible());
    EXPECT_TRUE(run.c1().container_plant->visible());
    // The plant has been used up, and what remains is the cap that came from opening the
    // container.
    EXPECT_EQ(run.items(), std::vector<std::string>{"Room14Cover"});

    run.select("Room14Cover");
    from = run.mark();
    run.press(*run.c1().container_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"PlaceMirror"});
    EXPECT_FALSE(run.c1().container_plant->visible());
    EXPECT_TRUE(run.c1().container_full->visible());
    EXPECT_TRUE(run.items().empty());
    EXPECT_EQ(run.c1().containerStep(), Step::Capped);
    // Capping does not finish the room. The flag is set by the next press, which takes the sealed
    // container.
    EXPECT_FALSE(run.c1().room14Complete);
}

// Either sample may go first. Placing the second one does not open the view; that takes a third
// press, made with both samples already in place.
TEST(Room14, TheMicroscopeTakesBothSamplesInEitherOrderBeforeItOpens) {
    const std::vector<std::string> orders[] = {{"Room14Sample", "Room14Sample2"}, {"Room14Sample2", "Room14Sample"}};
    for (const auto& order : orders) {
        Room14Run run;
        run.open(1);
        for (size_t i = 0; i < order.size(); ++i) {
            run.hold(order[i]);
            auto from = run.mark();
            run.press(*run.c1().microscope_btn);
            EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"PlaceMirror"}) << order[i];
            EXPECT_FALSE(run.has(order[i]));
            EXPECT_TRUE(run.c1().sample1->visible()) << order[i];
            // The clips fill by count, not by item: sample1 appears after the first placement and
            // sample2 after the second, whichever sample was used. With Room14Sample2 placed
            // first, sample1 is still the one shown.
            EXPECT_EQ(run.c1().sample2->visible(), i == 1) << order[i];
            EXPECT_FALSE(run.c1().microscope_puzzle->visible()) << order[i];
        }
        auto from = run.mark();
        run.press(*run.c1().microscope_btn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
        EXPECT_TRUE(run.c1().microscope_puzzle->visible());
        EXPECT_FALSE(run.c1().hint->visible());
    }
}

// ---- the microscope's ring

TEST(Room14, TheRingTurnsByAFifthOfThePointersLead) {
    // One move turns the ring by a fifth of the lead, which is the pointer's angle less 90 less
    // the rotation, wrapped to the short way round. From 170 with the pointer at 0, the target is
    // -90 and the raw lead -260, which wraps to 100; a fifth is 20, and 190 reads back as -170.
    struct Case {
        double rotation;
        double pointerAt;  // the pointer's screen angle about the ring
        double after;
    };
    // the ring chases the pointer's angle less 90 degrees, the short way round
    const Case cases[] = {
        {140, 250, 144},      // a lead of 20
        {0, 90, 0},           // no lead
        {0, 180, 18},         // a lead of 90
        {170, 0, -170},       // -260 is a lead of 100, past 180
        {-170, -90, -172},    // a lead of -10
        {-100, 90, -80},      // a lead of 100
    };
    for (const auto& c : cases) {
        Room14Run run;
        run.openMicroscope();
        auto& ring = *run.c1().ring2;
        ring.setRotation(c.rotation);
        // Grabbing must not turn the ring by itself. The grab lands at screen angle 0, so in the
        // row from 0 to 90 a step taken on the press would give -18 instead of staying at 0.
        run.grabRing();
        run.pointRing(c.pointerAt);
        EXPECT_NEAR(ring.rotation(), c.after, 0.1) << c.rotation << " to " << c.pointerAt;
    }
}

// Moves count only while the pointer is over the ring, but leaving it does not end the drag; only
// the release does, wherever it happens.
TEST(Room14, TheRingHearsOnlyTheMovesOverItself) {
    Room14Run run;
    run.openMicroscope();
    auto& ring = *run.c1().ring2;
    ring.setRotation(0);
    run.grabRing();
    run.pointRing(180, 260);  // beyond the ring
    EXPECT_EQ(ring.rotation(), 0);
    // The pointer at 180 aims for 90, so the lead from 0 is 90 and one step adds 18. The same
    // angle at 260 units has just added nothing, which shows that distance alone decided it.
    run.pointRing(180, 100);
    EXPECT_NEAR(ring.rotation(), 18, 0.1);
    run.pointRing(180, 260);
    EXPECT_NEAR(ring.rotation(), 18, 0.1);
    // a release off the ring still ends the turn
    auto from = run.mark();
    run.upAt(50, 50);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_FALSE(run.c1().turning());
    // Were the turn still going, this move would add a fifth of 90 - 18, or 14.4, and bring the
    // ring to 32.4.
    run.pointRing(180, 100);
    EXPECT_NEAR(ring.rotation(), 18, 0.1);
}

// The rotation is judged on release, and both ends of the window, 150 and 155, are outside it. The
// sign counts too: -152.5 fails although 152.5 solves.
TEST(Room14, TheRingIsSolvedWhenLetGoStrictlyInsideItsWindow) {
    struct Case {
        double rotation;
        bool solves;
    };
    const Case cases[] = {{150, false}, {150.2, true}, {152.5, true}, {154.9, true}, {155, false}, {-152.5, false}};
    for (const auto& c : cases) {
        Room14Run run;
        run.openMicroscope();
        auto& c1 = run.c1();
        c1.ring2->setRotation(c.rotation);
        auto from = run.mark();
        run.grabRing();
        // Released exactly where it was grabbed, with no move between, so the rotation judged is
        // the one set above.
        run.upAt(c1.ring2->x() + 60, c1.ring2->y());
        // One click belongs to the grab and one to the release. Both sound whether or not the ring
        // is solved, so the sounds alone don't give the answer away.
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Click", "Click"})) << c.rotation;
        EXPECT_EQ(c1.microscopeComplete, c.solves) << c.rotation;
        EXPECT_EQ(c1.hint->visible(), c.solves) << c.rotation;
        if (!c.solves) continue;
        // The hint is made visible at once but almost clear, so its visible flag says it is solved
        // well before the player can make it out.
        EXPECT_DOUBLE_EQ(c1.hint->alpha(), 0.01);
        from = run.mark();
        // The two waits bracket the delay: nothing is heard 0.45 s after the release, and Film has
        // played by 0.55 s.
        run.h().seconds(0.45);
        EXPECT_TRUE(run.soundsSince(from).empty());
        run.h().seconds(0.1);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Film"});
        run.h().seconds(1);
        EXPECT_DOUBLE_EQ(c1.hint->alpha(), 1);
        // the ring takes no more presses, and the view shows its hint when opened again
        from = run.mark();
        run.grabRing();
        run.pointRing(0);
        // A solved ring ignores the grab, the move and the release alike, so not even the clicks
        // are heard and the solved angle stays put.
        run.upAt(0, 0);
        EXPECT_TRUE(run.soundsSince(from).empty());
        EXPECT_DOUBLE_EQ(c1.ring2->rotation(), c.rotation);
        run.back();
        // The samples stay in place, so one press reopens the view without any item.
        run.press(*c1.microscope_btn);
        EXPECT_TRUE(c1.hint->visible());
    }
}

// ---- the layered back

TEST(Room14, BackClosesTheInnerLayersInOrder) {
    // All three layers are shown by hand at once, though the microscope belongs to closeup 1 and
    // only closeup 2 is open. Back therefore has to look at layers across closeups in a fixed
    // order, and may close the closeup itself only when none is left.
    Room14Run run;
    run.open(2);
    DisplayObject* layers[] = {run.c1().microscope_puzzle.get(), run.c2().sqrPuzzle.get(),
                               run.c2().drawer_closeup.get()};
    for (auto* l : layers) l->setVisible(true);
    run.expectBacksHideInOrder(layers, run.c2());
    run.expectBackCloses(run.c2());
}

TEST(Room14, BackLetsGoOfTheTabletOnlyWhereItsOverlayIsOpen) {
    struct Case {
        int closeup;      // the one opened last
        bool leversDone;  // closeup 5's overlay shows the tablet too
        bool letsGo;
    };
    // The flag matters only for closeup 5: before the levers are done, its overlay is not up and
    // back closes the closeup straight away. The rows for closeups 1 and 3 set the flag to show
    // that it is not enough by itself.
    const Case cases[] = {{4, false, true}, {5, false, false}, {5, true, true}, {1, true, false}, {3, true, false}};
    for (const auto& c : cases) {
        Room14Run run;
        std::string label = "closeup " + std::to_string(c.closeup) + (c.leversDone ? ", levers done" : "");
        // Set before the tablet is held, so that the frames run below already see it when they
        // update the overlays.
        run.c4().tabletPuzzleComplete = c.leversDone;
        run.showTablet();
        run.open(c.closeup);
        run.h().frames(1);
        // Closeup 4's overlay follows the selected tablet even while another closeup is open. Its
        // being visible is thus no sign that the player sees it, and back must not go by that
        // alone.
        ASSERT_TRUE(run.c4().tablet_puzzle->visible()) << label;
        auto& shown = c.closeup == 4 ? *run.c4().tablet_puzzle : *run.c5().tablet_puzzle2;
        auto from = run.mark();
        run.back();
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << label;
        auto& view = run.closeup<DisplayObject>(c.closeup);
        if (!c.letsGo) {
            EXPECT_EQ(view.parent(), nullptr) << label;
            // Back has closed the closeup and left the selection alone, so the tablet is still in
            // hand for the next closeup.
            EXPECT_EQ(Inventory::getSelectedType(), "Room14Tablet") << label;
            continue;
        }
        EXPECT_EQ(view.parent(), &run.scene()) << label;
        // "na" is the selected type when nothing is selected.
        EXPECT_EQ(Inventory::getSelectedType(), "na") << label;
        // the overlay goes on the next frame, as the selection does
        EXPECT_TRUE(shown.visible()) << label;
        run.h().frames(1);
        EXPECT_FALSE(shown.visible()) << label;
        // The first back was spent on letting go of the tablet, so closing the closeup takes a
        // second one.
        run.back();
        EXPECT_EQ(view.parent(), nullptr) << label;
    }
}

// ---- the container taken

TEST(Room14, TheSealedContainerGoesToTheFirstFreeSlot) {
    // slot is the index expected in Inventory::items, and specialY the height at which the frozen
    // inventory must show the container. With two items held, slots 0 and 1 are taken, so the
    // container lands in slot 2 at 230 rather than in slot 0 at 49.
    struct Case {
        std::vector<std::string> held;
        int slot, specialY;
    };
    const Case cases[] = {{{}, 0, 49}, {{"Room14Sample", "Room14Tablet"}, 2, 230}};
    for (const auto& c : cases) {
        Room14Run run;
        // Sealing uses up both the plant and the cap, so the inventory is empty here and the items
        // given next fill it from slot 0.
        run.sealContainer();
        for (auto& t : c.held) run.give(t);
        // The inventory must be live before the press, or the frozen check further down would
        // prove nothing about taking the container.
        ASSERT_TRUE(Inventory::enabled);
        auto from = run.mark();
        run.press(*run.c1().container_btn);
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        ASSERT_TRUE(Inventory::items[c.slot]);
        EXPECT_EQ(Inventory::items[c.slot]->type, "objRoom14");
        run.expectFlewFrom("objRoom14", run.c1().container_btn->x(), run.c1().container_btn->y());
        run.expectFrozenAt(c.specialY);
        EXPECT_TRUE(run.c1().room14Complete);
        EXPECT_EQ(run.c1().containerStep(), Step::Taken);
        EXPECT_FALSE(run.c1().container_full->visible());
        // Taking the container is what opens the doors, in the scene and in closeup 3 together, so
        // the two views can't disagree.
        for (DisplayObject* o : Objects{run.scene().door_open.get(), run.scene().no_container.get(),
                                        run.c3().door_open.get()})
            EXPECT_TRUE(o->visible()) << o->name();

        auto& anim = *run.c1().animation;
        run.expectRewardGrows(anim, *run.c1().room14Target);
        run.h().seconds(4.2);
        EXPECT_FALSE(anim.visible());
        EXPECT_FALSE(run.c1().reward()->running());

        // taken once
        from = run.mark();
        // The button is still there, but at the step Taken it has nothing left to do.
        run.press(*run.c1().container_btn);
        EXPECT_TRUE(run.soundsSince(from).empty());
    }
}

TEST(Room14, BothDoorsWaitForTheContainerAndOnlyTheScenesEndsTheFreeze) {
    struct Case {
        const char* door;
        // Called twice per run, before and after the container is taken. For closeup 3 it also
        // opens that closeup, so it has to be called again once everything has been closed.
        std::function<DisplayObject&(Room14Run&)> press;  // after the closeups are shut
        bool unfreezes;
    };
    const Case cases[] = {
        {"the scene's door", [](Room14Run& r) -> DisplayObject& { return *r.scene().exit_btn; }, true},
        {"closeup 3's door",
         [](Room14Run& r) -> DisplayObject& {
             r.open(3);
             return *r.c3().exit_btn;
         },
         false},
    };
    for (const auto& c : cases) {
        Room14Run run;
        run.press(c.press(run));
        EXPECT_EQ(run.scene().roomState, "play") << c.door;
        // The call above may have left closeup 3 open, and sealContainer starts by opening closeup
        // 1.
        run.closeAll();

        run.sealContainer();
        run.press(*run.c1().container_btn);
        run.settle();
        run.closeAll();
        // The door is fetched before the mark, since fetching it may open a closeup, which does
        // not belong to the sounds of leaving.
        auto& door = c.press(run);
        auto from = run.mark();
        run.press(door);
        EXPECT_EQ(run.scene().roomState, "over") << c.door;
        EXPECT_TRUE(run.playedSince(from, "Success")) << c.door;
        EXPECT_FALSE(Main::backBtn) << c.door;
        // Taking the container froze the inventory. The scene's door enables it at once, while
        // closeup 3's door leaves it frozen until the next room is entered.
        EXPECT_EQ(Inventory::enabled, c.unfreezes) << c.door;
        // item taps do nothing while the room zooms away through the frozen inventory
        if (!c.unfreezes) {
            run.select("objRoom14");
            EXPECT_EQ(Inventory::getSelectedType(), "na") << c.door;
        }
        run.h().seconds(0.9);
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, 15) << c.door;
        // Whichever door was used, the next room must not inherit the frozen inventory.
        EXPECT_TRUE(Inventory::enabled) << c.door;
    }
}

}  // namespace room14test

namespace room14test {

// Shows an inner view, then presses where something beneath it lies. The view must swallow the
// press even where it has nothing of its own to offer.
TEST(Room14, InnerViewsKeepPressesFromWhatLiesBeneath) {
    struct Case {
        const char* what;
        std::function<void(Room14Run&)> show;
        std::function<DisplayObject&(Room14Run&)> beneath;
        std::function<bool(Room14Run&)> untouched;
    };
    const Case cases[] = {
        {"the microscope over the desk sample", [](Room14Run& r) { r.openMicroscope(); },
         [](Room14Run& r) -> DisplayObject& { return *r.c1().sample_desk; },
         [](Room14Run& r) { return r.c1().sample_desk->visible(); }},
        {"the drawer over its lock",
         [](Room14Run& r) {
             r.openDrawer();
             r.press(*r.c2().unlock_btn);
             // Both items are collected first, so the last sound is Collect and neither of them
             // can be what takes the press. Any sound set off by the lock beneath would replace
             // Collect as the last one.
             r.press(*r.c2().scissors2);
             r.press(*r.c2().drawerSample2);
         },
         [](Room14Run& r) -> DisplayObject& { return *r.c2().unlock_btn; },
         [](Room14Run& r) { return r.soundsSince(0).back() == "Collect"; }},
        {"the tablet over a star",
         [](Room14Run& r) {
             r.open(4);
             r.showTablet();
         },
         [](Room14Run& r) -> DisplayObject& { return *r.c4().stars[18 - 1]; },
         [](Room14Run& r) { return r.c4().starsClicked.empty(); }},
    };
    for (const auto& c : cases) {
        Room14Run run;
        c.show(run);
        auto b = c.beneath(run).getBounds(nullptr);
        // Presses a point, not an object, so whatever lies topmost there receives it, as with a
        // real tap.
        run.pressAt(b.x + b.width / 2, b.y + b.height / 2);
        EXPECT_TRUE(c.untouched(run)) << c.what;
    }
}

// Everything the road presses lies on the screen, left of the inventory column
// and clear of the back button, however wide the screen.
TEST(Room14, WhatTheRoadPressesIsOnScreenOnEveryWidth) {
    using Things = std::function<Objects(Room14Run&)>;
    // Each entry opens up its closeup as far as needed and returns the things to check. Inner
    // views are mostly shown by hand, because only their place on the screen matters here and not
    // how they are reached.
    const std::pair<int, Things> views[] = {
        {1, [](Room14Run& r) {
             auto& c = r.c1();
             Objects v{c.container_btn.get(), c.microscope_btn.get(), c.sample_desk.get(), c.tablet.get()};
             c.microscope_puzzle->setVisible(true);
             c.hint->setVisible(true);
             v.push_back(c.ring2.get());
             v.push_back(c.hint.get());
             return v;
         }},
        {2, [](Room14Run& r) {
             auto& c = r.c2();
             Objects v{c.unlock_btn.get()};
             r.press(*c.unlock_btn);
             for (auto& cell : r.lights().cells) v.push_back(cell.get());
             v.push_back(r.lights().btn_reset.get());
             c.drawer_closeup->setVisible(true);
             v.push_back(c.scissors2.get());
             v.push_back(c.drawerSample2.get());
             return v;
         }},
        {3, [](Room14Run& r) {
             r.c3().plant_btn->setVisible(true);
             return Objects{r.c3().plant_btn.get(), r.c3().exit_btn.get()};
         }},
        {4, [](Room14Run& r) {
             auto& c = r.c4();
             Objects v;
             for (auto& s : c.stars) v.push_back(s.get());
             c.colors_hint->setVisible(true);
             v.push_back(c.colors_hint.get());
             r.showTablet();
             for (int i = 0; i < 4; ++i) {
                 v.push_back(c.downs[i].get());
                 v.push_back(c.ups[i].get());
             }
             return v;
         }},
        {5, [](Room14Run& r) {
             auto& c = r.c5();
             Objects v{c.open_btn.get(), c.toxic_symbol.get()};
             for (int i = 0; i < 4; ++i) {
                 v.push_back(c.readouts[i].get());
                 // Moves the sliders well down their tracks before checking. The fixture's solved
                 // heights put offset 0 at 250 (278 for 28, 338 for 88), so 350 is offset 100.
                 c.sliders[i]->setY(350);
                 v.push_back(c.sliders[i].get());
             }
             c.tablet_puzzle2->setVisible(true);
             c.open_btn2->setVisible(true);
             v.push_back(c.tablet_puzzle2.get());
             v.push_back(c.open_btn2.get());
             return v;
         }},
    };
    // The shapes run from 4:3 through 16:9 to 20:9. The first two share a shape and differ in
    // scale only.
    const std::pair<int, int> screens[] = {{960, 720}, {1024, 768}, {1280, 720}, {1600, 720}};
    for (auto [w, hgt] : screens) {
        Room14Run run({.screenWidth = w, .screenHeight = hgt});
        auto check = [&](DisplayObject& o) {
            // outOfView gives an empty string for something in view, and otherwise a text that the
            // failed check prints.
            EXPECT_EQ(run.outOfView(o), "") << w << "x" << hgt << " " << o.name();
        };
        for (int k = 1; k <= 5; ++k) check(run.hotSpot(k));
        check(*run.scene().exit_btn);
        for (const auto& [k, things] : views) {
            run.open(k);
            for (auto* o : things(run)) check(*o);
            // Several backs may be needed: closeup 2 is left with both the lights and the drawer
            // showing, and closeup 4 with the tablet selected.
            run.closeAll();
        }
    }
}

// Leaves the room in the middle of a drag, a pause or an animation, then checks that nothing
// belonging to it still changes. A callback that survived would act on a room the player has left.
TEST(Room14, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        int closeup;  // kept alive past its scene
        std::function<void(Room14Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room14Run&)> watch;
        // the pointer's own part, once the room is left
        std::function<void(Room14Run&)> then = [](Room14Run&) {};
    };
    const Case cases[] = {
        {"a ring turn", 1,
         [](Room14Run& r) {
             r.openMicroscope();
             // 152 lies inside the window, so a release that was still heard after leaving would
             // solve the microscope and show up in the watched sum.
             r.c1().ring2->setRotation(152);
             r.grabRing();
         },
         [](Room14Run& r) {
             auto* c1 = &r.c1();
             // Adding the flag to the angle lets one number catch either change: the release being
             // judged or the ring being turned.
             return std::function<double()>([c1] { return c1->microscopeComplete + c1->ring2->rotation(); });
         },
         [](Room14Run& r) {
             r.h().move(300, 300);
             r.h().up(300, 300);
         }},
        {"the hint's fade", 1,
         [](Room14Run& r) {
             r.openMicroscope();
             r.c1().ring2->setRotation(152);
             r.grabRing();
             r.upAt(0, 0);
         },
         [](Room14Run& r) {
             auto hint = r.c1().hint;
             return std::function<double()>([hint] { return hint->alpha(); });
         }},
        {"the light lock's pause", 2,
         [](Room14Run& r) {
             r.open(2);
             r.press(*r.c2().unlock_btn);
             // The last press solves the lights, but the lock opens only after a pause. The room
             // is left within that pause.
             r.pressCells({1, 5, 7, 9, 13, 17, 19, 21, 25});
         },
         [](Room14Run& r) {
             auto* c2 = &r.c2();
             return std::function<double()>([c2] { return c2->lockOpen(); });
         }},
        {"the star map's pause", 4,
         [](Room14Run& r) {
             r.open(4);
             r.pressStars({14, 7, 10, 5, 9, 12, 3});
         },
         [](Room14Run& r) {
             auto* c4 = &r.c4();
             return std::function<double()>([c4] { return c4->colors_hint->visible() + c4->attempts; });
         }},
        {"the levers' pause and the overlay's frames", 4,
         [](Room14Run& r) {
             r.open(4);
             r.showTablet();
             r.solveLevers();
         },
         [](Room14Run& r) {
             auto* c4 = &r.c4();
             // The weights 1, 2 and 4 give every combination its own sum. Without them, the hider
             // appearing just as the overlay vanishes would cancel out and go unnoticed.
             return std::function<double()>(
                 [c4] { return c4->hider->visible() + 2 * c4->tablet_puzzle->visible() + 4 * c4->tabletPuzzleComplete; });
         }},
        {"a slider's drag", 5,
         [](Room14Run& r) {
             r.open(5);
             r.downAt(r.slider(1).x(), r.slider(1).y());
         },
         [](Room14Run& r) {
             auto* c5 = &r.c5();
             return std::function<double()>([c5, &r] {
                 // Covers the three things a live drag could touch: the slider's height, its
                 // readout and the Padlock sound.
                 return c5->sliders[0]->y() + std::stod(c5->readouts[0]->text()) + fixture::plays(r.h(), "Padlock");
             });
         },
         [](Room14Run& r) {
             r.h().move(300, 500);
             r.h().up(300, 500);
         }},
        {"the warning's flash", 5,
         [](Room14Run& r) {
             r.open(5);
             r.press(*r.c5().open_btn);
             r.h().frames(6);  // half way out
         },
         [](Room14Run& r) {
             auto sym = r.c5().toxic_symbol;
             return std::function<double()>([sym] { return sym->alpha(); });
         }},
        {"the reward animation", 1,
         [](Room14Run& r) {
             r.sealContainer();
             r.press(*r.c1().container_btn);
             // Stops well inside the reward animation, which is over about 4.2 s after the
             // container is taken.
             r.h().frames(30);
         },
         [](Room14Run& r) {
             return r.rewardWatch(*r.c1().animation);
         }},
    };
    for (const auto& c : cases) {
        Room14Run run;
        c.upTo(run);
        // the closeup outlives its scene here, so only cancelling can stop its work
        auto keep = run.scene().closeups[c.closeup - 1];
        // Must run before the room is left, while the scene's instance can still be reached. The
        // function it returns keeps its own hold on the objects and is called after leaving.
        auto value = c.watch(run);
        run.enter(15);
        // Read after entering room 15, so that changes made by the leaving itself are not counted.
        double before = value();
        c.then(run);
        // Longer than the pauses and the reward animation in the table, so any work left over
        // would have finished and shown its effect.
        run.h().seconds(7);
        EXPECT_EQ(value(), before) << c.moment;
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, 15) << c.moment;
    }
}

}  // namespace room14test
