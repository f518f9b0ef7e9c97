/*
 * Tests room 18 as a whole: pick-ups, item uses, the jeep's repair, the door panel, the conditions
 * for completion, the hand-over of the plane, the exit and leaving half way. Many tests walk a
 * table of cases whose lambdas bring a fresh run to the right state and name the object to press.
 * Closeup actions must also show in the scene, since completion is judged by the scene's own clips
 * and flags. Sounds are compared from a mark taken just before the action, so the place of that
 * mark is part of the check.
 */
#include <functional>

#include "Room18Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "runtime/Stage.h"

namespace room18test {

using quorvel::Main;
using runtime::DisplayObject;
using Objects = std::vector<DisplayObject*>;

// Pins the state the other tests build on. The lifted clips are hidden in both views, and the
// front mount's button is hidden as well until the lift shows it.
TEST(Room18, StartsWithTheJeepBrokenAndTheDoorShut) {
    Room18Run run;
    auto& s = run.scene();
    for (DisplayObject* c : Objects{s.exit_btn.get(), s.animation.get(), s.car_jack_down.get(), s.car_jack_up.get(),
                                    s.jeep_up.get(), s.shadow1_up.get(), s.back_tyre_up.get(), s.front_tyre.get(),
                                    s.spare_up.get(), s.rope_down.get(), s.rope_up.get(), s.safe_open.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    for (DisplayObject* c : Objects{s.fuses.get(), s.car_jack.get(), s.jeep_down.get(), s.tyre_back_down.get(),
                                    s.spare_down.get(), s.cover.get(), s.door_closed.get(), s.rope_btn.get()})
        EXPECT_TRUE(c->visible()) << c->name();
    EXPECT_FALSE(s.jeepStarted);
    EXPECT_FALSE(s.jeepHooked);
    EXPECT_FALSE(s.roomComplete());

    auto& c4 = run.c4();
    for (DisplayObject* c : Objects{c4.jeep_up.get(), c4.tyre1_back_up.get(), c4.tyre2_back_up.get(),
                                    c4.tyre_front.get(), c4.spare_up.get(), c4.rope_down.get(), c4.rope_up.get(),
                                    c4.car_jack_down.get(), c4.car_jack_up.get(), c4.front_tyre_btn.get()})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_FALSE(c4.jeepLifted);
    EXPECT_FALSE(run.c2().inflate_btn->visible());
    EXPECT_FALSE(run.c1().arrow->visible());
    // The hint and the engine's layer start at 0.01, the base to which fast cranking adds.
    EXPECT_DOUBLE_EQ(run.c1().symbols->alpha(), 0.01);
    EXPECT_DOUBLE_EQ(run.c1().engine3->alpha(), 0.01);
    EXPECT_FALSE(run.c5().door_open->visible());

    // both overlays made hidden, on top of their closeups
    for (auto [view, overlay] : {std::pair<DisplayObject*, DisplayObject*>{&run.c3(), &run.safe()},
                                 {&run.c4(), &run.ignition()}}) {
        EXPECT_FALSE(overlay->visible()) << overlay->name();
        auto* c = static_cast<runtime::Container*>(view);
        // The last child is drawn on top and gets presses first, so an overlay added earlier would
        // lie under the closeup's own buttons.
        EXPECT_EQ(c->getChildIndex(overlay), c->numChildren() - 1) << overlay->name();
    }
    EXPECT_EQ(run.safe().main, &run.c3());
    EXPECT_EQ(run.ignition().main, &run.c4());
}

// A press must hide the item in the views that show it, play "Collect" once and fly the item in
// from the expected point. A second press on the same spot must then give nothing.
TEST(Room18, PickUpsFlyInFromTheirOwnPlacesOnce) {
    struct Case {
        const char* type;
        std::function<void(Room18Run&)> reach;
        std::function<DisplayObject&(Room18Run&)> spot;
        std::function<Objects(Room18Run&)> taken;  // hidden by the pick-up, mirrors too
        std::function<runtime::Point(Room18Run&)> from;
    };
    // Wraps a fixed point as a function of the run, for a pick-up whose flight starts from set
    // coordinates.
    auto at = [](runtime::Point p) { return [p](Room18Run&) { return p; }; };
    const Case cases[] = {
        {"Room18Fuses", [](Room18Run& r) { r.open(2); },
         [](Room18Run& r) -> DisplayObject& { return *r.c2().fuses; },
         [](Room18Run& r) { return Objects{r.c2().fuses.get(), r.scene().fuses.get()}; },
         [](Room18Run& r) { return runtime::Point{r.c2().fuses->x(), r.c2().fuses->y()}; }},
        {"Room18Car_jack", [](Room18Run& r) { r.open(2); },
         [](Room18Run& r) -> DisplayObject& { return *r.c2().car_jack; },
         [](Room18Run& r) { return Objects{r.c2().car_jack.get(), r.scene().car_jack.get()}; }, at({720, 357})},
        {"Room18Rope",
         [](Room18Run& r) {
             r.open(3);
             // Opens the safe directly, so that the pick-up does not depend on solving the ball
             // lock.
             r.c3().safeUnlocked();
         },
         [](Room18Run& r) -> DisplayObject& { return *r.c3().rope_btn; },
         [](Room18Run& r) { return Objects{r.c3().rope.get()}; },
         [](Room18Run& r) { return runtime::Point{r.c3().rope_btn->x(), r.c3().rope_btn->y()}; }},
        {"Room18Tool",
         [](Room18Run& r) {
             r.open(3);
             r.c3().safeUnlocked();
         },
         [](Room18Run& r) -> DisplayObject& { return *r.c3().tool_btn; },
         [](Room18Run& r) { return Objects{r.c3().tool.get()}; },
         [](Room18Run& r) { return runtime::Point{r.c3().tool_btn->x(), r.c3().tool_btn->y()}; }},
        {"Room18Tyre_infl2", [](Room18Run& r) { r.open(4); },
         [](Room18Run& r) -> DisplayObject& { return *r.c4().spare_tyre_btn; },
         [](Room18Run& r) { return Objects{r.c4().spare_down.get(), r.scene().spare_down.get()}; },
         [](Room18Run& r) { return runtime::Point{r.c4().spare_tyre_btn->x(), r.c4().spare_tyre_btn->y()}; }},
        {"Room18Tyre_flat",
         [](Room18Run& r) {
             // The flat tyre comes off only the lifted jeep. liftJeep closes the closeup at its
             // end, hence the open after it.
             r.liftJeep();
             r.open(4);
         },
         [](Room18Run& r) -> DisplayObject& { return *r.c4().back_tyre_btn; },
         [](Room18Run& r) { return Objects{r.c4().tyre1_back_up.get(), r.scene().back_tyre_up.get()}; },
         [](Room18Run& r) { return runtime::Point{r.c4().back_tyre_btn->x(), r.c4().back_tyre_btn->y()}; }},
    };
    for (const auto& c : cases) {
        Room18Run run;
        c.reach(run);
        auto taken = c.taken(run);
        // Without this an object hidden from the start would pass as taken.
        for (auto* o : taken) ASSERT_TRUE(o->visible()) << c.type << " " << o->name();
        auto from = run.mark();
        run.press(c.spot(run));
        for (auto* o : taken) EXPECT_FALSE(o->visible()) << c.type << " " << o->name();
        EXPECT_EQ(run.playedSince(from, "Collect"), 1) << c.type;
        auto p = c.from(run);
        run.expectFlewFrom(c.type, p.x, p.y);
        run.settle();
        // The item list is recorded after the flight has settled, because an item still flying
        // takes the taps meant for the spot under it.
        auto held = run.items();
        from = run.mark();
        run.press(c.spot(run));
        EXPECT_EQ(run.items(), held) << c.type;
        EXPECT_EQ(run.playedSince(from, "Collect"), 0) << c.type;
    }
}

// Each use is tried with the wrong item held but unselected and then selected. In both runs the
// press must be silent, change nothing and leave the item in the inventory.
TEST(Room18, ItemUsesRefuseOtherItemsAndNone) {
    struct Case {
        const char* what;
        std::function<void(Room18Run&)> reach;
        std::function<DisplayObject&(Room18Run&)> spot;
        const char* wrong;
        std::function<bool(Room18Run&)> untouched;
    };
    const Case cases[] = {
        {"compressor", [](Room18Run& r) {
             // The jack is taken first because the compressor's button is not shown at the start
             // and is reached once the jack has left the bench.
             r.open(2);
             r.press(*r.c2().car_jack);
             r.settle();
         },
         [](Room18Run& r) -> DisplayObject& { return *r.c2().inflate_btn; }, "Room18Tyre_infl2",
         [](Room18Run& r) { return !r.has("Room18Tyre_infl"); }},
        {"jack spot", [](Room18Run& r) { r.open(4); },
         [](Room18Run& r) -> DisplayObject& { return *r.c4().car_jack_btn; }, "Room18Tool",
         [](Room18Run& r) { return !r.c4().car_jack_down->visible() && !r.scene().car_jack_down->visible(); }},
        {"tow hook",
         [](Room18Run& r) {
             // The first press takes the spare, after which the same button is the tow hook. The
             // spare just taken then serves as the wrong item.
             r.open(4);
             r.press(*r.c4().spare_tyre_btn);
         },
         [](Room18Run& r) -> DisplayObject& { return *r.c4().spare_tyre_btn; }, "Room18Tyre_infl2",
         [](Room18Run& r) { return !r.scene().jeepHooked && !r.c4().rope_down->visible(); }},
        {"scene's tow spot", [](Room18Run&) {}, [](Room18Run& r) -> DisplayObject& { return *r.scene().rope_btn; },
         "Room18Tool", [](Room18Run& r) { return !r.scene().jeepHooked && !r.scene().rope_down->visible(); }},
        {"back mount",
         [](Room18Run& r) {
             // Lifts the jeep and takes the flat tyre off, so that the mount is empty and the flat
             // tyre itself can be offered and refused.
             r.liftJeep();
             r.open(4);
             r.press(*r.c4().back_tyre_btn);
         },
         [](Room18Run& r) -> DisplayObject& { return *r.c4().back_tyre_btn; }, "Room18Tyre_flat",
         [](Room18Run& r) { return !r.c4().tyre2_back_up->visible() && !r.scene().back_tyre_up->visible(); }},
        {"front mount",
         [](Room18Run& r) {
             r.liftJeep();
             r.open(4);
         },
         [](Room18Run& r) -> DisplayObject& { return *r.c4().front_tyre_btn; }, "Room18Car_jack",
         [](Room18Run& r) { return !r.c4().tyre_front->visible() && !r.scene().front_tyre->visible(); }},
        {"screw", [](Room18Run& r) { r.open(5); }, [](Room18Run& r) -> DisplayObject& { return *r.c5().screws[0]; },
         "Room18Rope", [](Room18Run& r) { return r.c5().screws[0]->visible() && r.c5().counter == 0; }},
        {"fuse socket",
         [](Room18Run& r) {
             r.open(4);
             r.press(*r.c4().cockpit_btn);
         },
         [](Room18Run& r) -> DisplayObject& { return *r.ignition().sockets[1]; }, "Room18Tool",
         [](Room18Run& r) { return !r.ignition().fusesInstalled && !r.ignition().fuses[1]->visible(); }},
    };
    for (const auto& c : cases)
        for (bool selectWrong : {false, true}) {
            Room18Run run;
            c.reach(run);
            // the wrong item is held either way; it is the selection only in the second run
            if (!run.has(c.wrong)) run.give(c.wrong);
            if (selectWrong) run.select(c.wrong);
            // Marked after the item is given and selected, so that only the press can be heard.
            auto from = run.mark();
            run.press(c.spot(run));
            std::string label = std::string(c.what) + (selectWrong ? " with the wrong item" : " with nothing");
            EXPECT_TRUE(c.untouched(run)) << label;
            EXPECT_TRUE(run.has(c.wrong)) << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
}

// Two presses on the same button: the first puts the jack down and leaves it in the inventory, the
// second lifts the jeep and uses the jack up. The four cases check that a spare taken or a rope
// hooked beforehand is carried over to the lifted clips.
TEST(Room18, TheLiftRaisesTheJeepInBothViews) {
    struct Case {
        bool spareFirst, ropeFirst;
    };
    const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (auto c : cases) {
        std::string label = std::string(c.spareFirst ? "spare taken" : "spare on") + (c.ropeFirst ? ", rope hooked" : "");
        Room18Run run;
        auto& s = run.scene();
        auto& c4 = run.c4();
        if (c.ropeFirst) {
            // hooked from the scene while grounded: the rope is down in both views
            run.hookRope();
            EXPECT_TRUE(s.rope_down->visible()) << label;
            EXPECT_TRUE(c4.rope_down->visible()) << label;
        }
        run.give("Room18Car_jack");
        run.open(4);
        // With the jeep still on the ground the spare comes off the grounded clips; the other
        // cases take it after the lift.
        if (c.spareFirst) run.press(*c4.spare_tyre_btn);
        run.select("Room18Car_jack");
        auto from = run.mark();
        run.press(*c4.car_jack_btn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << label;
        EXPECT_TRUE(c4.car_jack_down->visible()) << label;
        EXPECT_TRUE(s.car_jack_down->visible()) << label;
        EXPECT_TRUE(run.has("Room18Car_jack")) << label;

        // the lift needs nothing selected
        run.select("Room18Car_jack");
        // The jack was already selected, so selecting it again has deselected it, and "na" is the
        // type reported for no selection. Without this the lift would not be shown to work
        // empty-handed.
        ASSERT_EQ(Inventory::getSelectedType(), "na");
        from = run.mark();
        run.press(*c4.car_jack_btn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Whoosh"}) << label;
        EXPECT_TRUE(c4.jeepLifted) << label;
        EXPECT_FALSE(run.has("Room18Car_jack")) << label;
        // The list covers the spare and the rope in every case, although some of these clips were
        // hidden before the lift.
        for (DisplayObject* o : Objects{c4.jeep_down.get(), c4.spare_down.get(), c4.tyre_back_down.get(),
                                        c4.rope_down.get(), c4.car_jack_down.get(), s.jeep_down.get(),
                                        s.tyre_back_down.get(), s.spare_down.get(), s.rope_down.get(),
                                        s.car_jack_down.get()})
            EXPECT_FALSE(o->visible()) << label << " " << o->name();
        for (DisplayObject* o : Objects{c4.front_tyre_btn.get(), c4.cockpit_btn.get(), c4.jeep_up.get(),
                                        c4.car_jack_up.get(), c4.tyre1_back_up.get(), s.car_jack_up.get(),
                                        s.jeep_up.get(), s.shadow1_up.get(), s.back_tyre_up.get()})
            EXPECT_TRUE(o->visible()) << label << " " << o->name();
        // spare_up may appear only if the spare is still on the jeep, and rope_up only if the rope
        // was hooked; a lift that showed the clips regardless would fail here.
        EXPECT_EQ(c4.spare_up->visible(), !c.spareFirst) << label;
        EXPECT_EQ(s.spare_up->visible(), !c.spareFirst) << label;
        EXPECT_EQ(c4.rope_up->visible(), c.ropeFirst) << label;
        EXPECT_EQ(s.rope_up->visible(), c.ropeFirst) << label;

        // taken off the lifted jeep, the spare leaves both views
        if (!c.spareFirst) {
            run.press(*c4.spare_tyre_btn);
            EXPECT_FALSE(c4.spare_up->visible()) << label;
            EXPECT_FALSE(s.spare_up->visible()) << label;
            EXPECT_TRUE(run.has("Room18Tyre_infl2")) << label;
        }
    }
}

TEST(Room18, TheFlatTyreComesOffOnlyTheLiftedJeepAndThePumpTakesItOnce) {
    Room18Run run;
    run.open(4);
    auto from = run.mark();
    // On the grounded jeep the button is there to press but does nothing.
    run.press(*run.c4().back_tyre_btn);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_FALSE(run.has("Room18Tyre_flat"));
    run.back();

    run.takeFusesAndJack();
    run.liftJeep();
    run.open(4);
    from = run.mark();
    run.press(*run.c4().back_tyre_btn);
    // Two sounds in this order: the tyre coming off, then the pick-up.
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Click", "Collect"}));
    run.settle();
    run.back();

    run.open(2);
    ASSERT_TRUE(run.c2().inflate_btn->visible());
    run.select("Room18Tyre_flat");
    from = run.mark();
    run.press(*run.c2().inflate_btn);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"PressureBalance", "Collect"}));
    EXPECT_FALSE(run.has("Room18Tyre_flat"));
    // The pumped tyre flies in from a set point at the compressor, and the flat one is gone from
    // the inventory by then.
    run.expectFlewFrom("Room18Tyre_infl", 355, 374);
    run.settle();
    // a second flat tyre finds the pump done
    run.hold("Room18Tyre_flat");
    from = run.mark();
    run.press(*run.c2().inflate_btn);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_TRUE(run.has("Room18Tyre_flat"));
}

TEST(Room18, EitherPumpedTyreFitsEitherMountAndEachMountTakesOne) {
    struct Mount {
        const char* name;
        std::function<DisplayObject&(Room18Run&)> spot;
        std::function<Objects(Room18Run&)> fitted;  // here and in the scene
    };
    // Closeup 4 has one clip for the flat back tyre, tyre1_back_up, and another for a new one,
    // tyre2_back_up. The scene shows back_tyre_up for both, so the pick-up hides it and the
    // fitting shows it again.
    const Mount mounts[] = {
        {"back", [](Room18Run& r) -> DisplayObject& { return *r.c4().back_tyre_btn; },
         [](Room18Run& r) { return Objects{r.c4().tyre2_back_up.get(), r.scene().back_tyre_up.get()}; }},
        {"front", [](Room18Run& r) -> DisplayObject& { return *r.c4().front_tyre_btn; },
         [](Room18Run& r) { return Objects{r.c4().tyre_front.get(), r.scene().front_tyre.get()}; }},
    };
    // The first run puts the compressor's tyre on the back and the spare on the front; the second
    // run swaps them.
    for (bool sparesBack : {false, true}) {
        const char* tyres[] = {sparesBack ? "Room18Tyre_infl2" : "Room18Tyre_infl",
                               sparesBack ? "Room18Tyre_infl" : "Room18Tyre_infl2"};
        Room18Run run;
        // liftJeep also takes the spare, so Room18Tyre_infl2 is already held. The other pumped
        // tyre is given below without going through the compressor.
        run.liftJeep();
        run.open(4);
        run.press(*run.c4().back_tyre_btn);
        run.settle();
        run.give("Room18Tyre_infl");
        for (int m = 0; m < 2; ++m) {
            std::string label = std::string(mounts[m].name) + " " + tyres[m];
            run.select(tyres[m]);
            auto from = run.mark();
            run.press(mounts[m].spot(run));
            EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Whoosh"}) << label;
            for (auto* o : mounts[m].fitted(run)) EXPECT_TRUE(o->visible()) << label << " " << o->name();
            EXPECT_FALSE(run.has(tyres[m])) << label;
            // a second tyre finds the mount taken
            run.hold(tyres[m]);
            from = run.mark();
            run.press(mounts[m].spot(run));
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
            EXPECT_TRUE(run.has(tyres[m])) << label;
        }
    }
}

TEST(Room18, TheJackComesAwayOnlyOnBothNewTyres) {
    struct Case {
        bool backOn, frontOn;
    };
    // The flat tyre is off in all four cases, so "not on" means an empty mount. One new tyre,
    // whichever mount it is on, is not enough to release the jack.
    for (auto c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        std::string label = std::string(c.backOn ? "back" : "") + (c.frontOn ? " front" : "");
        Room18Run run;
        run.liftJeep();
        run.open(4);
        run.press(*run.c4().back_tyre_btn);
        run.give("Room18Tyre_infl");
        if (c.backOn) {
            run.select("Room18Tyre_infl");
            run.press(*run.c4().back_tyre_btn);
        }
        if (c.frontOn) {
            run.select("Room18Tyre_infl2");
            run.press(*run.c4().front_tyre_btn);
        }
        bool both = c.backOn && c.frontOn;
        auto from = run.mark();
        // The third use of this button, after placing the jack and lifting the jeep. It is refused
        // silently until both tyres are on and hides itself once the jack is away.
        run.press(*run.c4().car_jack_btn);
        EXPECT_EQ(run.soundsSince(from), both ? std::vector<std::string>{"Whoosh"} : std::vector<std::string>{})
            << label;
        EXPECT_EQ(run.c4().car_jack_up->visible(), !both) << label;
        EXPECT_EQ(run.scene().car_jack_up->visible(), !both) << label;
        EXPECT_EQ(run.c4().car_jack_btn->visible(), !both) << label;
        // the jeep stays on its lifted clips
        EXPECT_TRUE(run.scene().jeep_up->visible()) << label;
    }
}

TEST(Room18, TheTowHookWaitsForTheSpareWhileTheScenesSpotDoesNot) {
    {
        Room18Run run;
        run.hold("Room18Rope");
        run.open(4);
        // the first press takes the spare whatever is held
        run.press(*run.c4().spare_tyre_btn);
        EXPECT_FALSE(run.scene().jeepHooked);
        EXPECT_TRUE(run.has("Room18Rope"));
        // Taking the spare must leave the rope selected, since the next press uses it without a
        // new selection.
        EXPECT_EQ(Inventory::getSelectedType(), "Room18Rope");
        run.settle();
        auto from = run.mark();
        run.press(*run.c4().spare_tyre_btn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"ImpactMetalCling"});
        EXPECT_TRUE(run.scene().jeepHooked);
        EXPECT_FALSE(run.has("Room18Rope"));
        // The jeep is still on the ground here, so the rope shows on the grounded clips of both
        // views.
        EXPECT_TRUE(run.c4().rope_down->visible());
        EXPECT_TRUE(run.scene().rope_down->visible());
    }
    {
        // the scene's spot with the spare still on, on the lifted jeep
        Room18Run run;
        run.give("Room18Car_jack");
        run.open(4);
        run.select("Room18Car_jack");
        run.press(*run.c4().car_jack_btn);
        // The second press lifts the jeep. The spare is left on because the scene's spot, unlike
        // closeup 4's hook, does not ask for it to be gone.
        run.press(*run.c4().car_jack_btn);
        run.back();
        auto from = run.mark();
        // hookRope gives and selects the rope after the mark, so the check counts this one sound
        // instead of comparing the full list.
        run.hookRope();
        EXPECT_EQ(run.playedSince(from, "ImpactMetalCling"), 1);
        EXPECT_TRUE(run.scene().jeepHooked);
        EXPECT_TRUE(run.scene().rope_up->visible());
        EXPECT_TRUE(run.c4().rope_up->visible());
        EXPECT_FALSE(run.scene().rope_down->visible());
        EXPECT_TRUE(run.scene().spare_up->visible());
    }
}

TEST(Room18, TheScrewsWantTheScrewdriverAndTheFourthTakesIt) {
    Room18Run run;
    run.open(5);
    auto& c5 = run.c5();
    // the cover is dead while screwed on
    run.press(*c5.cover);
    EXPECT_TRUE(c5.cover->visible());
    // Selected once for the four screws: the tool must stay selected from press to press and leave
    // the inventory with the fourth.
    run.hold("Room18Tool");
    for (int k = 1; k <= 4; ++k) {
        auto from = run.mark();
        run.press(*c5.screws[k - 1]);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"MetalRotate"}) << k;
        EXPECT_FALSE(c5.screws[k - 1]->visible()) << k;
        // counter is the number of screws out; the cover reacts once it has reached 4.
        EXPECT_EQ(c5.counter, k);
        EXPECT_EQ(run.has("Room18Tool"), k < 4) << k;
    }
    auto from = run.mark();
    run.press(*c5.cover);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"MetalDrop"});
    EXPECT_FALSE(c5.cover->visible());
    EXPECT_FALSE(run.scene().cover->visible());
    // whatever lay behind it, the panel starts dark
    for (auto& l : c5.lines) EXPECT_FALSE(l->visible()) << l->name();
}

TEST(Room18, ALineButtonFlipsItsOwnLineAndThePatternOpensTheDoor) {
    Room18Run run;
    run.openPanel();
    auto& c5 = run.c5();
    auto from = run.mark();
    // Button 2 belongs to a line outside the door's pattern, which is why it serves below as the
    // line too many.
    run.press(*c5.buttons[1]);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Buttons"});
    // Index 1 is button 2's line; a button that touched its neighbours would light another one.
    for (int i = 0; i < r18::CloseupRoom18_5::LINES; ++i) EXPECT_EQ(c5.lines[i]->visible(), i == 1) << i + 1;
    run.press(*c5.buttons[1]);
    EXPECT_FALSE(c5.lines[1]->visible());

    // the pattern with one line too many is not the door's
    auto lines = Room18Run::doorLines();
    // The pattern is entered without its last line, then the extra line is lit and the last line
    // added. The door must stay shut, because the lines have to match the pattern exactly and not
    // merely contain it.
    for (int i : lines)
        if (i != lines.back()) run.press(*c5.buttons[i - 1]);
    run.press(*c5.buttons[1]);
    run.press(*c5.buttons[lines.back() - 1]);
    EXPECT_FALSE(c5.doorOpen());
    EXPECT_TRUE(run.scene().door_closed->visible());

    // the door opens on the press that completes it
    from = run.mark();
    // Pressing button 2 again puts out the extra line, so a press that darkens a line can open the
    // door too.
    run.press(*c5.buttons[1]);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Buttons", "Servo_Lift"}));
    EXPECT_TRUE(c5.door_open->visible());
    EXPECT_FALSE(run.scene().door_closed->visible());
    EXPECT_FALSE(run.c4().door_closed->visible());

    // and the buttons are dead
    from = run.mark();
    run.press(*c5.buttons[0]);
    EXPECT_TRUE(c5.lines[0]->visible());
    EXPECT_TRUE(run.soundsSince(from).empty());
}

// ---- the six conditions

namespace {
// Holds a pointer to a member function of Room18Run, so that the same step can be run on a new run
// for each order.
struct Step {
    const char* name;
    void (Room18Run::*run)();
};
// Four steps cover the six conditions: the repair stands for three of them, namely both tyres on
// and the jack away, and the others for one each.
const Step repair{"repair", &Room18Run::repairJeep}, door{"door", &Room18Run::openDoor},
    ignite{"ignition", &Room18Run::startJeep}, rope{"rope", &Room18Run::hookRope};
}  // namespace

// Over the four orders each step comes first once and last once, so the completion check has to
// run at the end of each of the four.
TEST(Room18, ThePlaneIsHandedOverOnlyOnceAllSixHoldInAnyOrder) {
    const std::vector<Step> orders[] = {
        {repair, door, ignite, rope},
        {rope, ignite, door, repair},
        {ignite, repair, rope, door},
        {door, rope, repair, ignite},
    };
    for (const auto& order : orders) {
        Room18Run run;
        std::string trail;
        for (size_t i = 0; i < order.size(); ++i) {
            trail += std::string(order[i].name) + " ";
            (run.*order[i].run)();
            // Does nothing where the step has already closed its views, or where the hand-over has
            // done so.
            run.closeAll();
            bool last = i + 1 == order.size();
            EXPECT_EQ(run.scene().roomComplete(), last) << trail;
            EXPECT_EQ(run.scene().exit_btn->visible(), last) << trail;
            // a check with a condition missing does nothing
            auto from = run.mark();
            // Runs after the last step as well, where a repeated check must not hand the plane
            // over again.
            run.scene().checkComplete();
            EXPECT_TRUE(run.soundsSince(from).empty()) << trail;
        }
        run.settle();
        EXPECT_EQ(fixture::plays(run.h(), "succ"), 1) << trail;
        // The list being exactly the plane also shows that the fuses, jack, tyres, tool and rope
        // have all been used up.
        EXPECT_EQ(run.items(), std::vector<std::string>{"objRoom18"}) << trail;
    }
}

// Sets the conditions by hand instead of playing the steps, so that the scene and closeup 4 can be
// made to disagree.
TEST(Room18, TheCheckReadsTheScenesOwnClips) {
    Room18Run run;
    auto& s = run.scene();
    // The two conditions kept as flags; the other four are read from the visibility of clips.
    s.jeepStarted = s.jeepHooked = true;
    s.front_tyre->setVisible(true);
    s.back_tyre_up->setVisible(true);
    s.door_closed->setVisible(false);
    // closeup 4's clips say nothing of it
    run.c4().car_jack_up->setVisible(true);
    run.c4().door_closed->setVisible(true);
    // Now the scene's own jack is the single condition missing.
    s.car_jack_up->setVisible(true);
    s.checkComplete();
    EXPECT_FALSE(s.roomComplete());
    // With the scene's jack hidden the room completes, although closeup 4 still shows its jack and
    // its closed door.
    s.car_jack_up->setVisible(false);
    s.checkComplete();
    EXPECT_TRUE(s.roomComplete());
}

// The last step is done in a different depth of views: inside an overlay, inside a closeup and on
// the bare scene. The hand-over makes two back clicks in all three cases, even where nothing is
// open, before the plane's sounds.
TEST(Room18, TheHandOverBacksOutTwiceOntoTheBareScene) {
    struct Case {
        const char* last;
        std::vector<Step> before;
        std::function<void(Room18Run&)> step;
    };
    const Case cases[] = {
        {"the ignition, its overlay open", {repair, door, rope},
         [](Room18Run& r) {
             // startJeep is not used here because it ends by closing the views, and they have to
             // be open when the room completes. The 0.9 s covers the 0.8 s between the last
             // round's end and the jeep's start.
             r.startIgnition();
             r.passRounds();
             r.h().seconds(0.9);
         }},
        {"the door, in its closeup", {repair, ignite, rope},
         [](Room18Run& r) {
             // openDoor would close the closeup after the last button, so its steps are repeated
             // here without the close.
             r.openPanel();
             for (int i : Room18Run::doorLines()) r.press(*r.c5().buttons[i - 1]);
         }},
        {"the rope, on the scene", {repair, door, ignite}, [](Room18Run& r) { r.hookRope(); }},
    };
    for (const auto& c : cases) {
        Room18Run run;
        for (const auto& s : c.before) {
            (run.*s.run)();
            run.closeAll();
        }
        // Gives the sounds and timers of the earlier steps time to end before the mark.
        run.h().seconds(1);
        auto from = run.mark();
        c.step(run);
        ASSERT_TRUE(run.scene().roomComplete()) << c.last;
        auto sounds = run.soundsSince(from);
        auto succ = std::find(sounds.begin(), sounds.end(), "succ");
        ASSERT_NE(succ, sounds.end()) << c.last;
        // The next check reads two entries before "succ", so they must exist.
        ASSERT_GE(succ - sounds.begin(), 2) << c.last;
        // Takes the two sounds before "succ", "succ" itself and the one after it; whatever the
        // last step played earlier is left out.
        EXPECT_EQ(std::vector<std::string>(succ - 2, succ + 2),
                  (std::vector<std::string>{"Click", "Click", "succ", "Collect"}))
            << c.last;
        EXPECT_FALSE(run.ignition().visible()) << c.last;
        // A closed closeup is off the display list, so a parent here would mean it is still
        // showing.
        for (auto& v : run.scene().closeups) EXPECT_EQ(v->parent(), nullptr) << c.last;
        EXPECT_FALSE(Main::backBtn) << c.last;
    }
}

TEST(Room18, ThePlaneGoesToTheFirstFreeSlot) {
    struct Case {
        std::vector<std::string> held;
        int slot, specialY;
    };
    const Case cases[] = {
        {{}, 0, 49},
        {{"Room18Fuses", "Room18Tool"}, 2, 230},
    };
    for (const auto& c : cases) {
        Room18Run run;
        run.repairJeep();
        run.openDoor();
        run.startJeep();
        // Given after the three steps, which use fuses and a tool of their own and would mix with
        // these.
        for (auto& t : c.held) run.give(t);
        // The rope is given and used up before the plane arrives, so with two items held the plane
        // still lands in slot 2.
        run.hookRope();
        ASSERT_TRUE(run.scene().roomComplete());
        auto& it = Inventory::items[c.slot];
        ASSERT_TRUE(it);
        EXPECT_EQ(it->type, "objRoom18");
        run.expectFlewFrom("objRoom18", 463, 397);
        run.expectFrozenAt(c.specialY);
        run.expectRewardGrows(*run.scene().animation, *run.scene().room18Target);
    }
}

// The exit depends on the room being complete and not on its button being visible. The inventory
// stays disabled after the reward animation has ended, until the exit is pressed.
TEST(Room18, TheExitWaitsForThePlaneAndEndsTheFreeze) {
    Room18Run run;
    // shown early by force, the exit still does nothing
    run.scene().exit_btn->setVisible(true);
    run.press(*run.scene().exit_btn);
    EXPECT_EQ(run.scene().roomState, "play");
    run.scene().exit_btn->setVisible(false);

    run.repairJeep();
    run.openDoor();
    run.startJeep();
    run.hookRope();
    ASSERT_TRUE(run.scene().exit_btn->visible());
    // Long enough for the reward to finish, so that the disabled inventory below cannot be put
    // down to a running animation.
    run.h().seconds(6);
    EXPECT_FALSE(run.scene().reward()->running());
    EXPECT_FALSE(Inventory::enabled);
    auto from = run.mark();
    run.press(*run.scene().exit_btn);
    EXPECT_EQ(run.scene().roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 18);
    // The room changes a moment after the press. The plane does not go along: the next room starts
    // with an empty inventory.
    run.h().seconds(0.9);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 19);
    EXPECT_TRUE(run.items().empty());
}

// Shows both overlays at once, which play does not do since they belong to different closeups, to
// fix the order of the back button: ignition, safe, then the open closeup.
TEST(Room18, BackHidesTheIgnitionThenTheSafeThenTheCloseups) {
    Room18Run run;
    run.open(4);
    run.ignition().setVisible(true);
    run.safe().setVisible(true);
    run.expectBacksHideInOrder(Objects{&run.ignition(), &run.safe()}, run.c4());
    run.expectBackCloses(run.c4());
}

// The press goes down on the button and is released elsewhere, so a view that waited for a full
// click would stay shut.
TEST(Room18, ViewsAndOverlaysOpenOnThePress) {
    Room18Run run;
    run.open(3);
    run.pressAndSlideOff(*run.c3().safe_btn);
    EXPECT_TRUE(run.safe().visible());
    // The first back hides the safe and the second closes closeup 3.
    run.back();
    run.back();
    run.open(4);
    run.pressAndSlideOff(*run.c4().cockpit_btn);
    EXPECT_TRUE(run.ignition().visible());
}

// Stops the room while a drag, tween, timer or animation is under way. A watch boils the state
// down to one number, which must not move after leaving; a case belongs here for each kind of work
// that could outlive the room.
TEST(Room18, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        std::function<void(Room18Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room18Run&)> watch;
    };
    const Case cases[] = {
        {"the crank held",
         [](Room18Run& r) {
             r.open(1);
             r.grabCrank();
             r.crankAt(90);
         },
         [](Room18Run& r) {
             auto crank = r.c1().handlle;
             // each reading moves the pointer on round the crank: a listener left behind would turn it
             return std::function<double()>([crank, &r, n = 0]() mutable {
                 // Cycles the pointer through 30, 70 and 110 degrees at the radius of the grip, so
                 // successive readings ask for different angles.
                 r.moveAround(crank->x(), crank->y(), 150, 30 + 40 * (n++ % 3));
                 return crank->rotation();
             });
         }},
        {"the crank swinging back and the hint fading",
         [](Room18Run& r) {
             r.open(1);
             r.grabCrank();
             // Twenty-one moves of 15 degrees brighten the hint well above its start, so there is
             // still something to fade when the room is left.
             for (int d = 90; d < 400; d += 15) r.crankAt(d);
             r.upAt(0, 0);
         },
         [](Room18Run& r) {
             auto crank = r.c1().handlle, hint = r.c1().symbols;
             return std::function<double()>([crank, hint] { return crank->rotation() + hint->alpha(); });
         }},
        {"the lights' show",
         [](Room18Run& r) {
             r.startIgnition();
             // The first light starts to brighten 0.6 s into the show, so it is changing at this
             // moment.
             r.h().seconds(0.7);
         },
         [](Room18Run& r) {
             auto& ig = r.ignition();
             return std::function<double()>([&ig] { return ig.counter + ig.lights[0]->alpha() + ig.lights[1]->alpha(); });
         }},
        {"the pause before the jeep starts",
         [](Room18Run& r) {
             r.startIgnition();
             // passRounds ends as the last round does, which leaves the 0.8 s before the jeep
             // starts still to run.
             r.passRounds();
         },
         [](Room18Run& r) {
             auto& s = r.scene();
             // The flag adds 1 and a "carStart" adds 2, so the number moves if either happens, or
             // both.
             return std::function<double()>([&s, &r] { return s.jeepStarted + 2.0 * fixture::plays(r.h(), "carStart"); });
         }},
        {"the balls turning",
         [](Room18Run& r) {
             r.open(3);
             r.press(*r.c3().safe_btn);
             r.turnSafe({{1, false}, {3, true}, {1, false}, {2, true}});
             // The fifth turn of the solution, about centre 2, which is still chosen from the
             // fourth. There is no wait after it, so the balls are on their way when the room is
             // left.
             r.tap(*r.safe().btnRight);
         },
         [](Room18Run& r) {
             auto ball = r.safe().balls[4];
             auto& lock = r.safe();
             // canClick is added as 0 or 1, so a lock that became ready again after leaving would
             // show even with the ball at rest.
             return std::function<double()>([ball, &lock] { return ball->x() + ball->y() + lock.canClick; });
         }},
        {"the reward animation",
         [](Room18Run& r) {
             r.repairJeep();
             r.openDoor();
             r.startJeep();
             r.hookRope();
             // Thirty frames into the reward, before it has run its course.
             r.h().frames(30);
         },
         [](Room18Run& r) {
             return r.rewardWatch(*r.scene().animation);
         }},
    };
    for (const auto& c : cases) {
        Room18Run run;
        c.upTo(run);
        // the scene and its closeups outlive the room here, so only cancelling stops their work
        runtime::Ptr<DisplayObject> keepScene = quorvel::Game::room;
        auto keep = run.scene().closeups;
        run.expectLeavingStopsEverything(c.watch(run), 19, c.moment);
    }
}

TEST(Room18, WhatTheRoadPressesIsInViewAndInReachOnEveryWidth) {
    using Things = std::function<Objects(Room18Run&)>;
    // An entry opens a closeup, prepares it and returns what to check. The entries share one run
    // per screen and their changes stay, so the order matters: the safe's button is checked before
    // the safe is shown and emptied, and the cover and screws before the cover is hidden.
    const std::pair<int, Things> views[] = {
        {1, [](Room18Run& r) -> Objects { return {r.c1().rotate_btn.get()}; }},
        {2, [](Room18Run& r) -> Objects {
             // Hidden at the start, so it is shown by force instead of taking the jack, which is
             // to be checked as well.
             r.c2().inflate_btn->setVisible(true);
             return {r.c2().fuses.get(), r.c2().car_jack.get(), r.c2().inflate_btn.get()};
         }},
        {3, [](Room18Run& r) -> Objects { return {r.c3().safe_btn.get()}; }},
        {3, [](Room18Run& r) -> Objects {
             auto& c = r.c3();
             Objects v;
             c.safePzl->setVisible(true);
             for (auto& b : c.safePzl->centres) v.push_back(b.get());
             v.push_back(c.safePzl->btnLeft.get());
             v.push_back(c.safePzl->btnRight.get());
             return v;
         }},
        {3, [](Room18Run& r) -> Objects {
             r.c3().safeUnlocked();
             return {r.c3().rope_btn.get(), r.c3().tool_btn.get()};
         }},
        {4, [](Room18Run& r) -> Objects {
             auto& c = r.c4();
             // Normally shown by the lift; forced here so that the five buttons can be checked
             // together.
             c.front_tyre_btn->setVisible(true);
             return {c.spare_tyre_btn.get(), c.car_jack_btn.get(), c.back_tyre_btn.get(), c.front_tyre_btn.get(),
                     c.cockpit_btn.get()};
         }},
        {4, [](Room18Run& r) -> Objects {
             auto& ig = r.ignition();
             ig.setVisible(true);
             Objects v{ig.start_btn.get()};
             for (auto& s : ig.sockets) v.push_back(s.get());
             return v;
         }},
        {5, [](Room18Run& r) -> Objects {
             Objects v{r.c5().cover.get()};
             for (auto& s : r.c5().screws) v.push_back(s.get());
             return v;
         }},
        {5, [](Room18Run& r) -> Objects {
             // The line buttons lie behind the cover and would not be reachable with it on.
             r.c5().cover->setVisible(false);
             Objects v;
             for (auto& b : r.c5().buttons) v.push_back(b.get());
             return v;
         }},
    };
    // From 4:3 over 16:9 to 20:9, the narrowest and the widest being where things at the sides are
    // most likely to be cut off or covered.
    const std::pair<int, int> screens[] = {{960, 720}, {1024, 768}, {1280, 720}, {1600, 720}};
    for (auto [w, hgt] : screens) {
        std::string screen = std::to_string(w) + "x" + std::to_string(hgt);
        Room18Run run({.screenWidth = w, .screenHeight = hgt});
        run.h().seconds(1);  // the entry zoom is over
        // Being in view is not enough for something to be pressed: it must also be reachable, with
        // nothing lying over it.
        auto check = [&](DisplayObject& o) {
            EXPECT_EQ(run.outOfView(o), "") << screen << " " << o.name();
            EXPECT_TRUE(run.reachable(o)) << screen << " " << o.name();
        };
        for (int k = 1; k <= 5; ++k) check(run.hotSpot(k));
        check(*run.scene().rope_btn);
        // what is only watched: the hint and the lights
        run.open(1);
        EXPECT_EQ(run.outOfView(*run.c1().symbols), "") << screen;
        run.closeAll();
        run.open(4);
        run.ignition().setVisible(true);
        // The lights are watched and not pressed, so they need to be in view but are not tested
        // for reach.
        for (auto& l : run.ignition().lights) EXPECT_EQ(run.outOfView(*l), "") << screen << " " << l->name();
        run.closeAll();
        for (const auto& [k, things] : views) {
            run.open(k);
            for (auto* o : things(run)) check(*o);
            // Returns to the bare scene, hiding an overlay the entry has shown, so that the next
            // closeup can be opened.
            run.closeAll();
        }
    }
}

}  // namespace room18test
