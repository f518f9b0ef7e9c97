/*
 * Walks the plate from the blue car to the red one through closeup 4, testing each stage and the
 * taps that must be refused along the way. On the blue car the tool frees four screws and then the
 * plate comes off bare-handed; on the red car the plate goes on first, then the screws, then the
 * tool tightens them. Each run starts from a new Room6Run, and the red car's tests reach their
 * start through takeBluePlate and turnToRed, with the tool, the plate and the screws in the
 * inventory. Outcomes are read from the clips, the inventory and the sounds played since a mark.
 */
#include <functional>

#include "Room6Fixture.h"

namespace room6test {

namespace {
// Closeup 4 open on the blue car's rear.
void blueRear(Room6Run& r) {
    // The order matters: the console must be unlocked before a car can be raised and turned, and
    // back closes the console so that closeup 4 can open.
    r.unlockConsole();
    r.raise(BLUE);
    r.rearView();
    r.back();
    r.open(4);
}
}  // namespace

// Three runs press the same screw: with nothing held, with a wrong item selected, and with the
// tool selected. Only the last may change anything.
TEST(Room6Plate, TheBlueCarsScrewsComeOutOnlyWithTheTool) {
    for (const char* held : {"", "ItemPlateRoom6", "ItemToolRoom6"}) {
        Room6Run run;
        blueRear(run);
        std::string label = *held ? held : "nothing";
        if (*held) {
            run.give(held);
            run.select(held);
        }
        bool tool = label == "ItemToolRoom6";
        // Clips count from 0 and items from 1, so screws[2] yields ItemScrewRoom6_3.
        auto& screw = *run.c4().screws[2];
        // Marked after give and select, so that only sounds from the press itself are compared.
        auto from = run.mark();
        run.press(screw);
        EXPECT_EQ(screw.visible(), !tool) << label;
        EXPECT_EQ(run.has("ItemScrewRoom6_3"), tool) << label;
        EXPECT_EQ(run.soundsSince(from), tool ? std::vector<std::string>{"Collect"} : std::vector<std::string>{})
            << label;
        // The two refused runs end here, since no item flew and the screw is still in place.
        if (!tool) continue;
        // from the screw's own place, read as game coordinates
        run.expectFlewFrom("ItemScrewRoom6_3", screw.x(), screw.y());
        EXPECT_TRUE(run.has("ItemToolRoom6"));
        // The tool is neither used up nor deselected by a screw, so the next one can be pressed
        // straight away.
        EXPECT_EQ(Inventory::getSelectedType(), "ItemToolRoom6");
        run.settle();
        run.press(screw);  // gone: nothing more
        EXPECT_EQ(run.items(), (std::vector<std::string>{"ItemToolRoom6", "ItemScrewRoom6_3"}));
    }
}

// Three screws out must not be enough. The plate is pressed once with screws[3] still in and again
// after it is out, so the first press shows the refusal and the second the removal.
TEST(Room6Plate, ThePlateComesOffOnceEveryScrewIsOut) {
    Room6Run run;
    blueRear(run);
    run.give("ItemToolRoom6");
    run.select("ItemToolRoom6");
    for (int i = 0; i < 3; ++i) {
        run.press(*run.c4().screws[i]);
        run.settle();
    }
    auto from = run.mark();
    run.press(*run.c4().plate);
    EXPECT_TRUE(run.c4().plate->visible());
    // The plate is drawn twice, in the closeup and on the car in the scene, and both pictures have
    // to change together.
    EXPECT_TRUE(run.scene().blue_reg->visible());
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.press(*run.c4().screws[3]);
    run.settle();
    // Selecting the item that is already selected lets go of it, so the plate is pressed with an
    // empty hand.
    run.select("ItemToolRoom6");  // no item is needed for the plate
    run.press(*run.c4().plate);
    EXPECT_FALSE(run.c4().plate->visible());
    EXPECT_FALSE(run.scene().blue_reg->visible());
    run.settle();
    EXPECT_TRUE(run.has("ItemPlateRoom6"));
    EXPECT_EQ(run.items().size(), 6u);  // tool, four screws, plate: the most this room holds
}

// The plate goes on only itself, a screw only into a hole of a plate that is on,
// the tool only onto a screw that is in.
TEST(Room6Plate, TheRedCarRefusesWhatDoesNotFitYet) {
    // One refused tap. before prepares the car, selected is the item in hand or null for none, and
    // tapped and unchanged take the run as an argument because the clips they read exist only once
    // the loop has built it.
    struct Case {
        const char* what;
        std::function<void(Room6Run&)> before;
        const char* selected;
        // The lambdas that fill this spell out their return type, because a lambda without one
        // would return by value and not a reference to the clip.
        std::function<DisplayObject&(Room6Run&)> tapped;
        std::function<bool(Room6Run&)> unchanged;
    };
    auto noPlate = [](Room6Run& r) { return !r.c4().plate_r->visible() && !r.scene().red_reg->visible(); };
    // Puts the plate on by the same tap a player makes, for the cases that need holes ready to
    // take screws.
    auto plateOn = [](Room6Run& r) {
        r.select("ItemPlateRoom6");
        r.press(*r.c4().red);
    };
    const Case cases[] = {
        {"the car, tool selected", [](Room6Run&) {}, "ItemToolRoom6",
         [](Room6Run& r) -> DisplayObject& { return *r.c4().red; }, noPlate},
        {"the car, a screw selected", [](Room6Run&) {}, "ItemScrewRoom6_2",
         [](Room6Run& r) -> DisplayObject& { return *r.c4().red; }, noPlate},
        {"the car, nothing selected", [](Room6Run&) {}, nullptr,
         [](Room6Run& r) -> DisplayObject& { return *r.c4().red; }, noPlate},
        {"a hole before the plate", [](Room6Run&) {}, "ItemScrewRoom6_1",
         [](Room6Run& r) -> DisplayObject& { return *r.c4().holes[0]; },
         [](Room6Run& r) { return !r.c4().redScrews[0]->visible() && r.has("ItemScrewRoom6_1"); }},
        {"an empty hole, tool selected", plateOn, "ItemToolRoom6",
         [](Room6Run& r) -> DisplayObject& { return *r.c4().holes[1]; },
         [](Room6Run& r) { return !r.c4().redScrews[1]->visible() && r.c4().tightened() == 0; }},
        {"an empty hole, nothing selected", plateOn, nullptr,
         [](Room6Run& r) -> DisplayObject& { return *r.c4().holes[1]; },
         [](Room6Run& r) { return !r.c4().redScrews[1]->visible(); }},
        {"a screwed hole, a screw selected",
         [plateOn](Room6Run& r) {
             // Hole 2 is filled with screw 3 first, so the tap with screw 1 meets an occupied hole
             // and must neither swap the screws nor count as tightening.
             plateOn(r);
             r.fitScrew(2, "ItemScrewRoom6_3");
         },
         "ItemScrewRoom6_1", [](Room6Run& r) -> DisplayObject& { return *r.c4().holes[2]; },
         [](Room6Run& r) { return r.has("ItemScrewRoom6_1") && r.c4().tightened() == 0; }},
    };
    for (const auto& c : cases) {
        Room6Run run;
        run.takeBluePlate();
        run.turnToRed();
        c.before(run);
        if (c.selected) run.select(c.selected);
        else if (Inventory::getSelectedType() != "na") run.select(Inventory::getSelectedType());
        // Taken after the setup, so that the inventory and sounds are compared across the one tap
        // alone.
        auto held = run.items();
        auto from = run.mark();
        run.press(c.tapped(run));
        EXPECT_TRUE(c.unchanged(run)) << c.what;
        // Comparing the whole list catches an item lost, gained or moved, not just the selected
        // one.
        EXPECT_EQ(run.items(), held) << c.what;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
    }
}

// The holes lie on the car, so a tap meant for the car can land on one. With the plate selected it
// must fit the plate either way.
TEST(Room6Plate, ThePlateGoesOnAtATapAnywhereOnTheCar) {
    for (bool onAHole : {false, true}) {
        Room6Run run;
        run.takeBluePlate();
        run.turnToRed();
        run.select("ItemPlateRoom6");
        auto from = run.mark();
        run.press(onAHole ? *run.c4().holes[3] : *run.c4().red);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"WhooshShort"}) << onAHole;
        EXPECT_TRUE(run.c4().plate_r->visible()) << onAHole;
        EXPECT_TRUE(run.scene().red_reg->visible()) << onAHole;
        EXPECT_FALSE(run.has("ItemPlateRoom6")) << onAHole;
        // The tap that fits the plate over holes[3] must not fit a screw there as well.
        EXPECT_FALSE(run.c4().redScrews[3]->visible()) << onAHole;
    }
}

TEST(Room6Plate, TheFourthTighteningInstallsThePlateInAnyOrder) {
    // hole is an index from 0 and screw an item number from 1: {'s', 3, 1} puts ItemScrewRoom6_1
    // into holes[3]. For a 't' step screw has no effect, and the tables give 0.
    struct Step {
        char kind;  // 's': a screw into the hole, 't': the tool on it
        int hole;
        int screw;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"all in, then all tight", {{'s', 0, 1}, {'s', 1, 2}, {'s', 2, 3}, {'s', 3, 4},
                                    {'t', 0, 0}, {'t', 1, 0}, {'t', 2, 0}, {'t', 3, 0}}},
        {"each tight as it goes in, any screw in any hole",
         {{'s', 3, 1}, {'t', 3, 0}, {'s', 0, 4}, {'t', 0, 0}, {'s', 2, 2}, {'t', 2, 0}, {'s', 1, 3}, {'t', 1, 0}}},
        {"mixed", {{'s', 1, 3}, {'s', 2, 1}, {'t', 2, 0}, {'s', 0, 2}, {'t', 1, 0}, {'s', 3, 4},
                   {'t', 3, 0}, {'t', 0, 0}}},
    };
    for (const auto& c : cases) {
        Room6Run run;
        run.takeBluePlate();
        run.turnToRed();
        run.select("ItemPlateRoom6");
        run.press(*run.c4().red);
        // The test's own count, raised at 't' steps only. In the mixed case it reads 0, 0, 1, 1,
        // 2, 2, 3, 4 over the eight steps.
        int tight = 0;
        for (const auto& s : c.steps) {
            // A new mark for each step, so that exactly one MetalRotate is expected from it,
            // whether a screw goes in or is tightened.
            auto from = run.mark();
            std::string screw = "ItemScrewRoom6_" + std::to_string(s.screw);
            if (s.kind == 's') {
                run.fitScrew(s.hole, screw);
                EXPECT_TRUE(run.c4().redScrews[s.hole]->visible()) << c.what;
                EXPECT_FALSE(run.has(screw)) << c.what;
            } else {
                run.tighten(s.hole);
                ++tight;
                // Lets the turn finish; a full turn of 360 degrees reads as rotation 0 again.
                run.h().seconds(0.3);
                EXPECT_EQ(run.c4().redScrews[s.hole]->rotation(), 0) << c.what << ": one full turn";
                // A tight hole stops taking taps, so the same screw cannot be counted twice
                // towards the four.
                EXPECT_FALSE(run.c4().takesTaps(*run.c4().holes[s.hole])) << c.what;
            }
            EXPECT_EQ(run.playedSince(from, "MetalRotate"), 1) << c.what;
            EXPECT_EQ(run.c4().tightened(), tight) << c.what;
            // Checked after every step, so installing too early, with screws in but not all tight,
            // fails as well as not installing at all.
            EXPECT_EQ(run.c4().plateInstalled, tight == 4) << c.what;
        }
        // The screws and the plate are used up as they are fitted, and by the last tightening the
        // tool is gone too, leaving no selection.
        EXPECT_TRUE(run.items().empty()) << c.what;
        EXPECT_EQ(Inventory::getSelectedType(), "na") << c.what;
    }
}

// The rear views show each car's plate where it is.
TEST(Room6Plate, TheSceneShowsThePlateWhereItIs) {
    Room6Run run;
    run.takeBluePlate();
    run.back();
    run.open(1);
    run.press(*run.c1().viewFrontBtn);
    run.rearView();
    // The blue car does show its rear here, so the hidden plate below means it was taken, not that
    // the car is turned away.
    EXPECT_TRUE(run.scene().blue_back->visible());
    EXPECT_FALSE(run.scene().blue_reg->visible());
    run.back();
    run.open(4);
    run.turnToRed();
    EXPECT_FALSE(run.scene().red_reg->visible());
    run.select("ItemPlateRoom6");
    run.press(*run.c4().red);
    run.back();
    run.open(1);
    run.press(*run.c1().viewFrontBtn);
    // The plate is on the red car by now, but from the front it must stay hidden; the rear view
    // that follows brings it back.
    EXPECT_FALSE(run.scene().red_reg->visible());
    run.rearView();
    EXPECT_TRUE(run.scene().red_reg->visible());
}

}  // namespace room6test
