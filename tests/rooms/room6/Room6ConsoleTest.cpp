/*
 * Drives the room 6 console through presses and checks the lift, the lamps, the car marker, the
 * rear closeup and the ignition. Each test or table row works on a fresh Room6Run and unlocks the
 * console first, because the picture lock lies over the controls. The usual path is to press, let
 * game time run until the moves are over, then compare a read of the console with the scene's
 * front and back clips. Sounds are taken from a mark set just before the step under test, so those
 * of the setup don't count.
 */
#include <functional>
#include <map>

#include "Room6Fixture.h"
#include "quorvel/Main.h"

namespace room6test {

using quorvel::Main;

namespace {
// The console's four lamps and the controls that take taps, read off closeup 1.
struct Console {
    bool up, down, rear, front;           // lamps
    std::vector<std::string> takingTaps;  // of btn1..3, upBtn, downBtn, viewBackBtn, viewFrontBtn
};
// The names come out in the fixed order of the loop, so takingTaps can be compared with the lists
// below by plain vector equality.
Console read(Room6Run& r) {
    auto& c = r.c1();
    Console s{c.up_selected->visible(), c.down_selected->visible(), c.viewBack_selected->visible(),
              c.viewFront_selected->visible(), {}};
    for (auto* b : {c.carButtons[0].get(), c.carButtons[1].get(), c.carButtons[2].get(), c.upBtn.get(), c.downBtn.get(),
                    c.viewBackBtn.get(), c.viewFrontBtn.get()})
        if (c.takesTaps(*b)) s.takingTaps.push_back(b->name());
    return s;
}
// With the lift down a car can be chosen and raised, but neither lowered nor turned.
const std::vector<std::string> LOWERED{"btn1", "btn2", "btn3", "upBtn"};
// The front button is listed although the front is already in view; the row "up, front" shows that
// pressing it then changes nothing.
const std::vector<std::string> FRONT_VIEW{"downBtn", "viewBackBtn", "viewFrontBtn"};
// The button of the view in use is left out here, unlike in the front view, so the two lists are
// not mirror images.
const std::vector<std::string> REAR_VIEW{"downBtn", "viewFrontBtn"};
}  // namespace

TEST(Room6Console, LiftButtonsMoveTheChosenCarAndTheLamps) {
    struct Case {
        const char* what;
        Car car;
        std::vector<std::string> presses;
        Console console;
        // Plays of Lift2 over the whole row, one for each press that raises, lowers or changes the
        // view: "up, rear, down" gives 3, "up, front" only 1.
        int lift2;
        bool frontShown, backShown;
        double frontY;  // once every move is over
        // Not in the order of Car: the first entry stands for the red car's rear and the second
        // for the blue one's. An orange rear sets none, which fits closeup 4 staying shut for it.
        std::array<int, 3> carVisible;
    };
    const Case cases[] = {
        {"up", BLUE, {"upBtn"}, {true, false, false, true, FRONT_VIEW}, 1, true, false, 4, {0, 0, 0}},
        {"up, rear", BLUE, {"upBtn", "viewBackBtn"}, {true, false, true, false, REAR_VIEW}, 2, false, true, 4, {0, 1, 0}},
        {"up, rear of red", RED, {"upBtn", "viewBackBtn"}, {true, false, true, false, REAR_VIEW}, 2, false, true, 4,
         {1, 0, 0}},
        {"up, rear of orange", ORANGE, {"upBtn", "viewBackBtn"}, {true, false, true, false, REAR_VIEW}, 2, false, true, 4,
         {0, 0, 0}},
        {"up, rear, front", RED, {"upBtn", "viewBackBtn", "viewFrontBtn"}, {true, false, false, true, FRONT_VIEW}, 3,
         true, false, 4, {0, 0, 0}},
        // the front lamp is on already: off and at once on again, silently
        {"up, front", BLUE, {"upBtn", "viewFrontBtn"}, {true, false, false, true, FRONT_VIEW}, 1, true, false, 4,
         {0, 0, 0}},
        {"up, down", ORANGE, {"upBtn", "downBtn"}, {false, true, false, false, LOWERED}, 2, true, false, 325, {0, 0, 0}},
        // the back goes, and the hidden front is lowered with the lift
        {"up, rear, down", BLUE, {"upBtn", "viewBackBtn", "downBtn"}, {false, true, false, false, LOWERED}, 3, false,
         false, 325, {0, 0, 0}},
        {"up, down, up", RED, {"upBtn", "downBtn", "upBtn"}, {true, false, false, true, FRONT_VIEW}, 3, true, false, 4,
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Room6Run run;
        run.unlockConsole();
        run.choose(c.car);
        auto from = run.mark();
        for (auto& p : c.presses) {
            run.press(*run.c1().child(p));
            // Each move has to end before the next press, since a press during the rise gives
            // another result (see ALiftDownWithinASecondLeavesTheCarRising).
            run.h().seconds(1.3);
        }
        auto s = read(run);
        EXPECT_EQ((std::array<bool, 4>{s.up, s.down, s.rear, s.front}),
                  (std::array<bool, 4>{c.console.up, c.console.down, c.console.rear, c.console.front}))
            << c.what;
        EXPECT_EQ(s.takingTaps, c.console.takingTaps) << c.what;
        EXPECT_EQ(run.playedSince(from, "Lift2"), c.lift2) << c.what;
        auto fronts = run.scene().fronts();
        // Listed in the order of Car, so that one index serves the fronts, the backs and the
        // chosen car.
        std::array<runtime::MovieClip*, 3> backs{run.scene().orange_back.get(), run.scene().red_back.get(),
                                                 run.scene().blue_back.get()};
        for (int car = 0; car < 3; ++car) {
            bool chosen = car == c.car;
            EXPECT_EQ(fronts[car]->visible(), chosen && c.frontShown) << c.what << " car " << car;
            EXPECT_EQ(backs[car]->visible(), chosen && c.backShown) << c.what << " car " << car;
        }
        // Checked for a hidden front too: after "up, rear" it still stands at 4, and after "up,
        // rear, down" it has gone to 325 unseen.
        EXPECT_EQ(fronts[c.car]->y(), c.frontY) << c.what;
        EXPECT_EQ(run.scene().carVisible, c.carVisible) << c.what;
        EXPECT_TRUE(run.scene().console_car_select->visible()) << c.what;
    }
}

TEST(Room6Console, ACarIsChosenOnlyWhileTheLiftIsDown) {
    Room6Run run;
    run.unlockConsole();
    auto& select = *run.c1().select;
    EXPECT_EQ(select.x(), CloseupRoom6_1::CAR_X[ORANGE]);
    // The marker starts on orange, so blue, red, orange makes each choice a real move, the last
    // one back to the start.
    const std::pair<Car, double> choices[] = {{BLUE, 402}, {RED, 208}, {ORANGE, 8}};
    for (auto [car, x] : choices) {
        auto from = run.mark();
        run.choose(car);
        EXPECT_EQ(select.x(), x);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"});
    }
    // With red raised, a press on the blue button must leave the marker at 208 and make no sound;
    // once the lift is down the same press works again.
    run.raise(RED);
    auto from = run.mark();
    run.choose(BLUE);
    EXPECT_EQ(select.x(), 208);
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.lower();
    run.choose(BLUE);
    EXPECT_EQ(select.x(), 402);
}

TEST(Room6Console, ALiftDownWithinASecondLeavesTheCarRising) {
    Room6Run run;
    run.unlockConsole();
    run.choose(BLUE);
    run.press(*run.c1().upBtn);
    // Half a second is well inside the rise, so the down press lands while the car is still
    // moving.
    run.h().seconds(0.5);
    run.press(*run.c1().downBtn);
    run.h().seconds(2);
    auto& front = *run.scene().blue_front;
    // The lamps follow the later press while the car finishes the earlier move: the down lamp is
    // lit, yet the front stands raised and visible.
    EXPECT_EQ(front.y(), CloseupRoom6_1::RAISED);
    EXPECT_TRUE(front.visible());
    EXPECT_TRUE(run.c1().down_selected->visible());
    EXPECT_FALSE(run.c1().up_selected->visible());
}

TEST(Room6Console, AMarkerOffTheCarsRaisesNone) {
    Room6Run run;
    run.unlockConsole();
    // 100 matches none of the marker places 8, 208 and 402. The lift finds its car by the marker's
    // x, so no front moves, though the up lamp still lights.
    run.c1().select->setX(100);
    run.press(*run.c1().upBtn);
    run.h().seconds(1.1);
    for (auto* front : run.scene().fronts()) {
        EXPECT_FALSE(front->visible());
        EXPECT_EQ(front->y(), CloseupRoom6_1::LOWERED);
    }
    EXPECT_TRUE(run.c1().up_selected->visible());
}

TEST(Room6Console, TheRearSpotOpensOnlyOnARedOrBlueRear) {
    struct Case {
        const char* what;
        // Runs with closeup 1 open and must leave it open, because the loop calls back() before it
        // tries closeup 4.
        std::function<void(Room6Run&)> lift;  // in the unlocked console
        const char* shows;                    // the car closeup 4 shows, or nullptr: it stays shut
    };
    const Case cases[] = {
        {"the lift down", [](Room6Run&) {}, nullptr},
        {"a car raised, front view", [](Room6Run& r) { r.raise(BLUE); }, nullptr},
        {"the orange car's rear", [](Room6Run& r) { r.raise(ORANGE); r.rearView(); }, nullptr},
        {"the red car's rear", [](Room6Run& r) { r.raise(RED); r.rearView(); }, "red"},
        {"the blue car's rear", [](Room6Run& r) { r.raise(BLUE); r.rearView(); }, "blue"},
        {"rear, then front again", [](Room6Run& r) { r.raise(BLUE); r.rearView(); r.press(*r.c1().viewFrontBtn); },
         nullptr},
        {"rear, then the lift down", [](Room6Run& r) { r.raise(RED); r.rearView(); r.lower(); }, nullptr},
    };
    for (const auto& c : cases) {
        Room6Run run;
        run.unlockConsole();
        c.lift(run);
        run.back();
        auto from = run.mark();
        run.open(4);
        if (!c.shows) {
            // A refused opening leaves no trace: the closeup is not attached, no back button
            // appears and nothing sounds.
            EXPECT_EQ(run.c4().parent(), nullptr) << c.what;
            EXPECT_FALSE(Main::backBtn) << c.what;
            EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
            continue;
        }
        EXPECT_EQ(run.c4().parent(), &run.scene()) << c.what;
        // Wrapped in std::string because comparing two const char pointers would compare addresses
        // instead of text.
        EXPECT_EQ(run.c4().red->visible(), std::string(c.shows) == "red") << c.what;
        EXPECT_EQ(run.c4().blue->visible(), std::string(c.shows) == "blue") << c.what;
    }
}

TEST(Room6Console, TheIgnitionWaitsForThePlate) {
    Room6Run run;
    run.unlockConsole();
    auto& c = run.c1();
    // Pressed twice to show that a refusal uses nothing up: the second press gives the same sound
    // as the first.
    for (int i = 0; i < 2; ++i) {
        auto from = run.mark();
        run.press(*c.ignitionBtn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ToyCarNoMove"});
    }
    EXPECT_EQ(run.coords().parent(), nullptr);
    EXPECT_FALSE(run.scene().console_ignition->visible());
    EXPECT_EQ(read(run).takingTaps, LOWERED);

    // Set directly to skip the long way through closeup 4. From here on the car buttons no longer
    // move the marker, which stays on orange.
    run.c4().plateInstalled = true;
    auto from = run.mark();
    run.choose(BLUE);
    EXPECT_EQ(c.select->x(), CloseupRoom6_1::CAR_X[ORANGE]);
    EXPECT_TRUE(run.soundsSince(from).empty());
    from = run.mark();
    run.press(*c.ignitionBtn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"});
    auto& puzzle = run.coords();
    ASSERT_EQ(puzzle.parent(), &c);
    // The last child is drawn on top, so the puzzle covers the controls beneath it.
    EXPECT_EQ(c.getChildIndex(&puzzle), c.numChildren() - 1);
    EXPECT_EQ(std::make_pair(puzzle.x(), puzzle.y()), std::make_pair(152.0, 56.0));
    EXPECT_EQ(puzzle.scaleX(), 1.01);
    EXPECT_EQ(puzzle.scaleY(), 1.01);
    EXPECT_FALSE(run.scene().console_car_select->visible());
    EXPECT_TRUE(run.scene().console_ignition->visible());
    EXPECT_FALSE(c.takesTaps(*c.ignitionBtn));
    // the car buttons are silent once the plate is on, though they take taps
    EXPECT_EQ(read(run).takingTaps, (std::vector<std::string>{"btn1", "btn2", "btn3"}));
}

// From the plate's fourth screw on the lift stays as it stands.
TEST(Room6Console, ThePlateOnFreezesTheLift) {
    Room6Run run;
    // installPlate unlocks the console itself and ends with closeup 1 open again, so no
    // unlockConsole comes before it.
    run.installPlate();  // the red car raised, seen from behind
    auto& c = run.c1();
    auto before = read(run);
    EXPECT_EQ(before.takingTaps, REAR_VIEW);
    auto from = run.mark();
    run.press(*c.viewFrontBtn);
    run.h().seconds(1.3);
    auto after = read(run);
    EXPECT_TRUE(run.soundsSince(from).empty());
    // Before the press the down and front buttons still took taps; after it none of the seven
    // controls does, while the lamps and the red car's rear stay as they were.
    EXPECT_TRUE(after.takingTaps.empty());
    EXPECT_EQ((std::array<bool, 4>{after.up, after.down, after.rear, after.front}),
              (std::array<bool, 4>{before.up, before.down, before.rear, before.front}));
    EXPECT_TRUE(run.scene().red_back->visible());
    EXPECT_FALSE(run.scene().red_front->visible());
    // the rear stays reachable
    run.back();
    run.open(4);
    EXPECT_EQ(run.c4().parent(), &run.scene());
    EXPECT_TRUE(run.c4().red->visible());
}

}  // namespace room6test
