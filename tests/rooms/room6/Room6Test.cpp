/*
 * Plays room 6 as a whole: its start state, its four closeups, the way out into room 7, and what
 * must stop when the room is left early. Closeup 1 holds two puzzles in turn, the picture lock
 * over the console and then the coordinates puzzle behind the ignition, and solving the second
 * opens the door in closeup 3. Tests drive a fresh Room6Run by taps and by simulated time,
 * advancing seconds or frames where an animation or a pause has to end or be caught midway. The
 * last test repeats the tour on several screen sizes to check that what the player taps can be
 * seen.
 */
#include <functional>

#include "Room6Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"

namespace room6test {

using quorvel::Game;
using quorvel::Main;

TEST(Room6, EntersWithItsClipsInTheirStartState) {
    Room6Run run;
    auto& s = run.scene();
    EXPECT_EQ(s.roomId, 6);
    EXPECT_EQ(s.numCloseups, 4);
    for (auto* shown : {s.orange.get(), s.red.get(), s.blue.get(), s.console_puzzle.get(), s.door_closed.get()})
        EXPECT_TRUE(shown->visible()) << shown->name();
    for (auto* hidden : {s.orange_front.get(), s.orange_back.get(), s.red_front.get(), s.red_back.get(), s.red_reg.get(),
                         s.blue_front.get(), s.blue_back.get(), s.blue_reg.get(), s.console_car_select.get(),
                         s.console_ignition.get(), s.light.get()})
        EXPECT_FALSE(hidden->visible()) << hidden->parent()->name() << "." << hidden->name();
    // One entry for each car, all 0 because no car is up yet.
    EXPECT_EQ(s.carVisible, (std::array<int, 3>{0, 0, 0}));
    auto& c1 = run.c1();
    EXPECT_TRUE(run.lock().visible());
    EXPECT_EQ(run.lock().parent(), &c1);
    // The last child is drawn on top, so the lock covers the console until it is solved.
    EXPECT_EQ(c1.getChildIndex(&run.lock()), c1.numChildren() - 1);
    EXPECT_EQ(std::make_pair(run.lock().x(), run.lock().y()), std::make_pair(175.0, 79.0));
    EXPECT_EQ(run.lock().scaleX(), 0.97);
    EXPECT_EQ(run.lock().scaleY(), 0.97);
    // The coordinates puzzle already exists but has no parent, so it is neither drawn nor tappable
    // before the ignition brings it in.
    EXPECT_EQ(run.coords().parent(), nullptr);
    EXPECT_FALSE(c1.back_btn->visible());
    EXPECT_FALSE(run.c4().plateInstalled);
}

TEST(Room6, TheToolIsTakenFromTheTraysCloseView) {
    Room6Run run;
    run.open(2);
    auto& c = run.c2();
    // the tool on the bench is only a picture
    EXPECT_FALSE(run.tap(*c.tool));
    auto from = run.mark();
    // Opens the close view of the tray, the one place where the tool can be taken.
    run.press(*c.btn_screw);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    ASSERT_TRUE(c.screw_closeup->visible());
    run.press(*c.closeTool);
    EXPECT_FALSE(c.closeTool->visible());
    EXPECT_FALSE(c.tool->visible());
    run.expectFlewFrom("ItemToolRoom6", 630, 316);
    run.settle();
    // A second press on the spot where the tool was must not give a second one, so the list below
    // still has a single entry.
    run.press(*c.closeTool);
    EXPECT_EQ(run.items(), std::vector<std::string>{"ItemToolRoom6"});
}

// Presses each button and lets go elsewhere, which must leave everything as it was. The workbench
// and the console are both tried.
TEST(Room6, ClipsActOnTheTapNotThePress) {
    Room6Run run;
    run.open(2);
    run.pressAndSlideOff(*run.c2().btn_screw);
    EXPECT_FALSE(run.c2().screw_closeup->visible());
    run.back();
    // The console's buttons can only be tried once the lock over them is gone.
    run.unlockConsole();
    auto from = run.mark();
    run.pressAndSlideOff(*run.c1().carButtons[BLUE]);
    run.pressAndSlideOff(*run.c1().upBtn);
    run.pressAndSlideOff(*run.c1().ignitionBtn);
    // The marker still stands at the orange car, the choice the console starts with, so the slide
    // off the blue button chose nothing.
    EXPECT_EQ(run.c1().select->x(), CloseupRoom6_1::CAR_X[ORANGE]);
    EXPECT_FALSE(run.c1().up_selected->visible());
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room6, BackHidesTheTrayBeforeClosingTheWorkbench) {
    Room6Run run;
    run.open(2);
    run.press(*run.c2().btn_screw);
    run.expectBacksHideInOrder(std::vector<DisplayObject*>{run.c2().screw_closeup.get()}, run.c2());
    run.expectBackCloses(run.c2());
}

// The console's puzzles are no layers: back closes the console, and each is
// there again as it was when the console is reopened.
TEST(Room6, BackClosesTheConsoleOverEitherPuzzle) {
    Room6Run run;
    run.open(1);
    // Leaves a half-made move in the lock: slot 4 is picked, and it must still be the selected
    // holder after closing and reopening.
    run.clickSlot(4);
    run.back();
    EXPECT_EQ(run.c1().parent(), nullptr);
    run.open(1);
    EXPECT_TRUE(run.lock().visible());
    EXPECT_EQ(run.lock().selectedHolder(), run.lock().bitmaps[4].get());

    // A second run, for the puzzle behind the ignition. The circle is moved to x 300 and must be
    // found there on return, within a tiny margin for rounding in its movement.
    Room6Run ignition;
    ignition.startIgnition();
    ignition.moveInField(300, 200);
    ignition.back();
    EXPECT_EQ(ignition.c1().parent(), nullptr);
    ignition.open(1);
    EXPECT_EQ(ignition.coords().parent(), &ignition.c1());
    EXPECT_TRUE(ignition.coords().visible());
    EXPECT_NEAR(ignition.coords().circle->x(), 300, 1e-6);
}

TEST(Room6, TheDoorIsNoWayOutUntilTheCarStarts) {
    Room6Run run;
    run.open(3);
    // The way out refuses the tap while the door is closed, and pressing the closed door itself
    // must not end the room either.
    EXPECT_FALSE(run.tap(*run.c3().open_door));
    run.press(*run.c3().door);
    EXPECT_EQ(run.scene().roomState, "play");
    EXPECT_TRUE(Main::backBtn);
}

TEST(Room6, TheOpenDoorLeadsIntoRoomSeven) {
    Room6Run run;
    run.startIgnition();
    // Bringing the circle onto the dot solves the puzzle.
    run.moveInField(run.coords().dot->x(), run.coords().dot->y());
    // The inventory is switched off once the puzzle is solved, and the tap on the open door
    // switches it on again. Asserted first, since without a solved puzzle the rest would test
    // nothing.
    ASSERT_FALSE(Inventory::enabled);
    run.back();
    run.open(3);
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*run.c3().open_door));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_EQ(run.scene().roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_FALSE(Main::backBtn);
    // The room changes a little after the tap, so the clock has to run before the new number is
    // read.
    run.h().seconds(0.9);
    EXPECT_EQ(Game::_instance->currentRoom, 7);
}

TEST(Room6, LeavingMidWayLeavesNothingRunning) {
    // upTo stops in the middle of some activity. watch is called while the room is still open and
    // returns a reader, which holds its own copy of the clip's pointer and so can be called after
    // the room is left.
    struct Case {
        const char* moment;
        std::function<void(Room6Run&)> upTo;
        // what would still move if the room's work outlived it
        std::function<std::function<double()>(Room6Run&)> watch;
    };
    const Case cases[] = {
        {"a car rising",
         [](Room6Run& r) {
             r.unlockConsole();
             r.choose(BLUE);
             r.press(*r.c1().upBtn);
             // Ten frames in, the car is still on its way up.
             r.h().frames(10);
         },
         [](Room6Run& r) {
             auto front = r.scene().blue_front;
             return std::function<double()>([front] { return front->y(); });
         }},
        {"the lock's pause",
         [](Room6Run& r) {
             r.open(1);
             r.solvePicture();
         },
         [](Room6Run& r) {
             // The lock hides itself after a pause. If that pause outlived the room, visible would
             // drop from 1 to 0 and the reader would notice.
             auto lock = r.c1().picturePuzzle;
             return std::function<double()>([lock] { return lock->visible(); });
         }},
        {"the circle growing in",
         [](Room6Run& r) {
             // Set by hand in place of fitting the plate, which keeps this case to the puzzle
             // alone.
             r.c4().plateInstalled = true;
             r.unlockConsole();
             r.press(*r.c1().ignitionBtn);
             r.press(*r.coords().btn);
             r.h().frames(5);
         },
         [](Room6Run& r) {
             // The circle grows and turns at once; adding the two lets one number stand for both.
             auto circle = r.coords().circle;
             return std::function<double()>([circle] { return circle->scaleX() + circle->rotation(); });
         }},
        {"the circle held, its loop sounding",
         [](Room6Run& r) {
             r.startIgnition();
             // The circle is pressed and the release lands off the puzzle, so the hold and its
             // looping sound are still on when the room is left.
             r.downOnCircle();
             r.upOffThePuzzle();
         },
         [](Room6Run& r) {
             auto circle = r.coords().circle;
             return std::function<double()>([circle] { return circle->rotation(); });
         }},
        {"the reward animation",
         [](Room6Run& r) {
             r.startIgnition();
             r.moveInField(r.coords().dot->x(), r.coords().dot->y());
             r.h().frames(30);
         },
         [](Room6Run& r) {
             return r.rewardWatch(*r.coords().animation);
         }},
        {"a screw being tightened",
         [](Room6Run& r) {
             r.takeBluePlate();
             r.turnToRed();
             r.select("ItemPlateRoom6");
             r.press(*r.c4().red);
             r.fitScrew(0, "ItemScrewRoom6_1");
             r.tighten(0);
             // Three frames fall well inside the turn, which takes up to 0.3 seconds.
             r.h().frames(3);
         },
         [](Room6Run& r) {
             auto screw = r.c4().redScrews[0];
             return std::function<double()>([screw] { return screw->rotation(); });
         }},
    };
    for (const auto& c : cases) {
        Room6Run run;
        c.upTo(run);
        // the views outlive their scene here, so only cancelling can stop their work
        auto scene = Game::room;
        // A copy of the list, which keeps the closeups within reach after the scene has changed.
        auto views = run.scene().closeups;
        auto value = c.watch(run);
        run.enter(7);
        // Read after entering room 7, so a change made by leaving itself is not counted, only
        // movement that goes on afterwards.
        double before = value();
        // Long enough for leftover timers and animations to show themselves, including one that
        // would switch rooms again.
        run.h().seconds(7);
        EXPECT_EQ(value(), before) << c.moment;
        EXPECT_FALSE(run.toggleSounding()) << c.moment;
        EXPECT_EQ(Game::_instance->currentRoom, 7) << c.moment;
    }
}

// Everything a player taps lies on the screen, left of the inventory column and
// clear of the back and more-games buttons, however wide the screen; so does the
// circle wherever it may go.
TEST(Room6, WhatThePlayerTapsIsOnScreenOnEveryWidth) {
    // The shapes run from 4:3 (960 by 720 and 1024 by 768) through 16:9 to 1600 by 720, which is
    // about 2.22 to 1.
    const std::pair<int, int> screens[] = {{960, 720}, {1024, 768}, {1280, 720}, {1600, 720}};
    for (auto [w, hgt] : screens) {
        Room6Run run({.screenWidth = w, .screenHeight = hgt});
        run.h().seconds(1);  // the entry zoom is over
        std::string screen = std::to_string(w) + "x" + std::to_string(hgt) + " ";
        // outOfView answers with a text that is empty when the object is in view, so a failure
        // prints what is wrong next to the screen size and the name.
        auto check = [&](std::vector<DisplayObject*> things) {
            for (auto* o : things) EXPECT_EQ(run.outOfView(*o), "") << screen << o->name();
        };
        for (int k = 1; k <= 4; ++k) check({&run.hotSpot(k)});

        run.open(1);
        for (auto& piece : run.lock().bitmaps) {
            check({piece.get()});
            EXPECT_TRUE(run.reachable(*piece)) << screen << piece->name();
        }
        run.solvePicture();
        // Waits out the lock's pause, so the console's buttons are uncovered before they are
        // measured and pressed.
        run.h().seconds(0.8);
        auto& c1 = run.c1();
        check({c1.carButtons[0].get(), c1.carButtons[1].get(), c1.carButtons[2].get(), c1.upBtn.get(), c1.downBtn.get(),
               c1.viewBackBtn.get(), c1.viewFrontBtn.get(), c1.ignitionBtn.get()});
        run.c4().plateInstalled = true;
        run.press(*c1.ignitionBtn);
        auto& p = run.coords();
        check({p.btn.get(), p.tb.get()});
        run.press(*p.btn);
        // Lets the circle finish growing in, as it would measure too small before that.
        run.h().seconds(0.9);
        using P = CoordinatesPuzzle;
        // The circle's range is a rectangle, so its four corners are the furthest it can go in
        // each direction.
        const std::pair<double, double> corners[] = {{P::MIN_X, P::MIN_Y}, {P::MAX_X, P::MIN_Y}, {P::MIN_X, P::MAX_Y},
                                                     {P::MAX_X, P::MAX_Y}};
        for (auto [x, y] : corners) {
            run.moveInField(x, y);
            // round, so what it covers does not turn with it; its bounds would
            double turn = p.circle->rotation();
            // A square picture turned by 45 degrees has bounds about 1.41 times as wide, which
            // could report a circle as out of view when it is not.
            p.circle->setRotation(0);
            EXPECT_EQ(run.outOfView(*p.circle), "") << screen << "the circle at " << x << ", " << y;
            p.circle->setRotation(turn);
        }
        run.back();

        run.open(2);
        check({run.c2().btn_screw.get()});
        run.press(*run.c2().btn_screw);
        check({run.c2().closeTool.get()});
        // The first back hides the tray's close view, the second closes the workbench.
        run.back();
        run.back();

        run.open(3);
        // Only the place is checked here, as the door is still closed and would refuse a tap.
        check({run.c3().open_door.get()});
        run.back();

        // the rear spot opened as a rear view would open it
        run.scene().carVisible[1] = 1;
        run.open(4);
        auto& c4 = run.c4();
        // The cars are shown by hand, one at a time, so each one's parts are measured without
        // raising it or moving the plate.
        c4.blue->setVisible(true);
        check({c4.plate.get(), c4.screws[0].get(), c4.screws[1].get(), c4.screws[2].get(), c4.screws[3].get()});
        c4.blue->setVisible(false);
        c4.red->setVisible(true);
        check({c4.red.get(), c4.holes[0].get(), c4.holes[1].get(), c4.holes[2].get(), c4.holes[3].get()});
        run.back();
    }
}

}  // namespace room6test
