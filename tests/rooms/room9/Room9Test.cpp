/*
 * Plays room 9 through simulated taps, drags and frames, then checks what the closeups, the room
 * scene and the inventory show. Every test builds its own Room9Run, often one per table row, so no
 * state passes from one case to the next. The tables hold lambdas that take the run, because the
 * clips they reach exist only once that run's room has been entered. Sounds are checked by taking
 * a mark before an action and asking what played since. The tests follow the room's chain: the
 * wheel lock yields the crowbar, the crowbar opens the vent with the valves, valves and key open
 * the cage, and the sword in it unlocks the exit.
 */
#include <functional>
#include <string>
#include <vector>

#include "Room9Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace room9test {

using quorvel::Main;
using runtime::DisplayObject;
using Views = std::vector<DisplayObject*>;

// The scene starts with the whole or closed clips shown and their broken, open or not yet revealed
// counterparts hidden. Later tests rely on this start when they check that a pair has swapped.
TEST(Room9, StartsWithEveryStateClipInPlace) {
    Room9Run run;
    auto& s = run.scene();
    for (auto* v : Views{s.key.get(), s.vent_cover.get(), s.element1.get(), s.element2.get(), s.delva1.get(),
                         s.delva2.get()})
        EXPECT_TRUE(v->visible()) << v->name();
    for (auto* v : Views{s.chest_open.get(), s.delva1_br.get(), s.delva2_br.get(), s.brush.get(),
                         s.cage_door_open.get(), s.main_door_open.get(), s.sword.get()})
        EXPECT_FALSE(v->visible()) << v->name();
    EXPECT_EQ(s.numCloseups, 6);
    EXPECT_EQ(s.clickables.size(), 6u);
    // Both flags live in closeup 4 and must start false: the first is half of the cage's opening
    // condition, the second is set when the sword is taken.
    EXPECT_FALSE(run.c4().valveComplete);
    EXPECT_FALSE(run.c4().room9Complete);
}

// Each taken from where it lies, with the clips that show it elsewhere.
TEST(Room9, PickUpsFlyInFromTheirClipAndLeaveTheirPlaceOnce) {
    struct Case {
        const char* type;
        int closeup;
        std::function<void(Room9Run&)> setUp;  // after the closeup is open
        // Returned by a lambda and asked for only after setUp, so it names a clip of the current
        // run.
        std::function<DisplayObject&(Room9Run&)> clip;
        // The same item as drawn in other views. These must vanish with the clip that was tapped;
        // the list is empty for an item with no such copies.
        std::function<Views(Room9Run&)> mirrors;
    };
    // Hands over the crowbar directly instead of playing the wheel lock. The vent door uses it up,
    // so it is gone again before the inventory is recorded below.
    auto openVent = [](Room9Run& r) {
        r.give("crawbar");
        r.select("crawbar");
        r.tap(*r.c2().vent_door);
        r.tap(*r.c2().vent_closeup_btn);
    };
    const Case cases[] = {
        {"key_room9", 2, [](Room9Run& r) { r.tap(*r.c2().window_closeup_btn); },
         [](Room9Run& r) -> DisplayObject& { return *r.c2().window_key; },
         [](Room9Run& r) { return Views{r.c2().key.get(), r.scene().key.get()}; }},
        {"hammer", 5, [](Room9Run&) {}, [](Room9Run& r) -> DisplayObject& { return *r.c5().hammer; },
         [](Room9Run&) { return Views{}; }},
        {"ItemValve1Room9", 2,
         openVent,
         [](Room9Run& r) -> DisplayObject& { return *r.c2().vent_element1; },
         [](Room9Run& r) { return Views{r.c2().element1.get(), r.scene().element1.get()}; }},
        {"ItemValve2Room9", 2,
         openVent,
         [](Room9Run& r) -> DisplayObject& { return *r.c2().vent_element2; },
         [](Room9Run& r) { return Views{r.c2().element2.get(), r.scene().element2.get()}; }},
        {"crawbar", 1,
         [](Room9Run& r) {
             // The closeup is already open here, so the steps of solveWheel are repeated without
             // its own open(1). The 0.6 s outlasts the 0.5 s pause before the chest opens; without
             // it the crowbar could not be reached yet.
             r.tap(*r.c1().unlock_puzzle_btn);
             for (auto& m : wheelRoad()) r.play(m);
             r.h().seconds(0.6);
         },
         [](Room9Run& r) -> DisplayObject& { return *r.c1().crawbar; }, [](Room9Run&) { return Views{}; }},
    };
    for (const auto& c : cases) {
        Room9Run run;
        run.open(c.closeup);
        c.setUp(run);
        auto& clip = c.clip(run);
        auto mirrors = c.mirrors(run);
        // Recorded after setUp, so only the pick-up itself can change the list. The final
        // comparison expects these items in the same order with the new type at the end, which
        // also catches a second copy.
        auto before = run.items();
        auto from = run.mark();
        ASSERT_TRUE(run.tap(clip)) << c.type;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"}) << c.type;
        EXPECT_FALSE(clip.visible()) << c.type;
        for (auto* m : mirrors) EXPECT_FALSE(m->visible()) << c.type << ": " << m->name();
        auto* item = run.item(c.type);
        ASSERT_NE(item, nullptr) << c.type;
        auto inv = Inventory::_instance;
        // The item is a child of the inventory, so its start is the clip's position cut to an
        // integer, minus the inventory's own. A clip at x 200.7 with the inventory at 150 would
        // give 50. This has to be read before settle() lets the flight finish.
        EXPECT_EQ(item->x(), int(clip.x()) - inv->x()) << c.type;
        EXPECT_EQ(item->y(), int(clip.y()) - inv->y()) << c.type;
        run.settle();
        // The clip is hidden by now, so the tap must not reach it and no duplicate may appear.
        EXPECT_FALSE(run.tap(clip)) << c.type;
        before.push_back(c.type);
        EXPECT_EQ(run.items(), before) << c.type;
    }
}

// Each spot is tried twice: once with the wrong item merely held and once with it selected. Both
// must leave the clips, the inventory, the selection and the sounds as they were.
TEST(Room9, ItemUsesRefuseWithoutTheirItem) {
    struct Case {
        const char* what;
        int closeup;
        std::function<void(Room9Run&)> setUp;  // after the closeup is open
        std::function<DisplayObject&(Room9Run&)> spot;
        std::string wrong;  // an item that is not the one needed
        // True while the clips that a successful use would change, in the closeup and where listed
        // in the scene, still have their first state.
        std::function<bool(Room9Run&)> untouched;
    };
    const Case cases[] = {
        {"vent cover", 2, [](Room9Run&) {}, [](Room9Run& r) -> DisplayObject& { return *r.c2().vent_door; },
         "hammer",
         [](Room9Run& r) {
             // The button into the vent must stay hidden too, or the valves could be reached
             // without the crowbar.
             return r.c2().vent_door->visible() && r.scene().vent_cover->visible() &&
                    !r.c2().vent_closeup_btn->visible();
         }},
        {"vase 1", 3, [](Room9Run&) {}, [](Room9Run& r) -> DisplayObject& { return *r.c3().delva1; }, "crawbar",
         [](Room9Run& r) { return r.c3().delva1->visible() && !r.c3().brush->visible(); }},
        {"vase 2", 3, [](Room9Run&) {}, [](Room9Run& r) -> DisplayObject& { return *r.c3().delva2; }, "brush",
         [](Room9Run& r) { return r.c3().delva2->visible() && !r.scene().delva2_br->visible(); }},
        {"rust", 3, [](Room9Run& r) { r.tap(*r.c3().shield_closeup_btn); },
         [](Room9Run& r) -> DisplayObject& { return *r.c3().shield_rust; }, "hammer",
         [](Room9Run& r) { return r.c3().shield_rust->visible() && r.c3().rust->visible(); }},
        {"keyhole", 4, [](Room9Run& r) { r.tap(*r.c4().lock_btn); },
         [](Room9Run& r) -> DisplayObject& { return *r.c4().key_btn; }, "crawbar",
         [](Room9Run& r) {
             // Inserting the key is what starts the per-frame cage test, so a refused item must
             // not leave that listener behind.
             return !r.c4().lock_key->visible() && !r.c4().key->visible() &&
                    !r.c4().hasEventListener(runtime::Event::ENTER_FRAME);
         }},
    };
    for (const auto& c : cases)
        for (bool selectWrong : {false, true}) {
            Room9Run run;
            run.open(c.closeup);
            c.setUp(run);
            run.give(c.wrong);
            if (selectWrong) run.select(c.wrong);
            auto from = run.mark();
            // The tap has to land on the spot. If it missed, all the checks below would pass
            // without the refusal having been tried.
            ASSERT_TRUE(run.tap(c.spot(run))) << c.what;
            std::string label = std::string(c.what) + (selectWrong ? " with " + c.wrong : " with nothing");
            EXPECT_TRUE(c.untouched(run)) << label;
            EXPECT_TRUE(run.has(c.wrong)) << label;
            // "na" is the type reported when nothing is selected. A wrong item that was selected
            // stays selected after the refusal.
            EXPECT_EQ(Inventory::getSelectedType(), selectWrong ? c.wrong : "na") << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
}

// One use of the crowbar must clear the vent in three places, closeup 2, the scene and closeup 6,
// and take the crowbar out of the inventory.
TEST(Room9, TheCrowbarPrisesTheVentOpenEverywhere) {
    Room9Run run;
    run.open(2);
    run.give("crawbar");
    run.select("crawbar");
    auto from = run.mark();
    run.tap(*run.c2().vent_door);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"HeavyIronMove"});
    EXPECT_FALSE(run.c2().vent_door->visible());
    EXPECT_FALSE(run.scene().vent_cover->visible());
    EXPECT_FALSE(run.c6().vent_cover->visible());
    EXPECT_FALSE(run.has("crawbar"));
    // A new mark keeps the sound of the prised door out of the check on the button's click.
    from = run.mark();
    run.tap(*run.c2().vent_closeup_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_TRUE(run.c2().vent_closeup->visible());
}

// Taps: press and release on the same clip; a press slid off does nothing.
TEST(Room9, ClipsActOnTheTapNotOnThePress) {
    // Three kinds of clip are tried: an item to pick up, a button that opens an inner view, and
    // the button that shows the wheel puzzle.
    Room9Run run;
    run.open(5);
    run.pressAndSlideOff(*run.c5().hammer);
    EXPECT_TRUE(run.c5().hammer->visible());
    EXPECT_FALSE(run.has("hammer"));
    run.back();
    run.open(2);
    run.pressAndSlideOff(*run.c2().window_closeup_btn);
    EXPECT_FALSE(run.c2().window_closeup->visible());
    run.open(1);
    run.pressAndSlideOff(*run.c1().unlock_puzzle_btn);
    EXPECT_FALSE(run.c1().wheelPuzzle->visible());
}

TEST(Room9, EachVaseBreaksInEveryViewAndOnlyTheFirstHoldsTheBrush) {
    // Both orders are played, since the brush must depend on which vase is broken and not on how
    // many.
    for (int first : {1, 2}) {
        Room9Run run;
        run.open(3);
        run.give("hammer");
        run.select("hammer");
        auto& s = run.scene();
        auto& c3 = run.c3();
        auto& c6 = run.c6();
        // Collects one vase as drawn in closeup 3, in the scene and in closeup 6, so that a view
        // left out of step shows up.
        auto whole = [&](int k) {
            return Views{(k == 1 ? c3.delva1 : c3.delva2).get(), (k == 1 ? s.delva1 : s.delva2).get(),
                         (k == 1 ? c6.delva1 : c6.delva2).get()};
        };
        auto broken = [&](int k) {
            return Views{(k == 1 ? c3.delva1_br : c3.delva2_br).get(), (k == 1 ? s.delva1_br : s.delva2_br).get(),
                         (k == 1 ? c6.delva1_br : c6.delva2_br).get()};
        };
        const Views brushes{c3.brush.get(), s.brush.get(), c6.brush.get()};
        // Swaps the two numbers: 3 - 1 = 2 and 3 - 2 = 1.
        int second = 3 - first;
        auto from = run.mark();
        run.tap(*(first == 1 ? c3.delva1 : c3.delva2));
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"VaseBreak"}) << first;
        for (auto* v : whole(first)) EXPECT_FALSE(v->visible()) << first;
        for (auto* v : broken(first)) EXPECT_TRUE(v->visible()) << first;
        for (auto* v : whole(second)) EXPECT_TRUE(v->visible()) << first;
        for (auto* v : broken(second)) EXPECT_FALSE(v->visible()) << first;
        // With first = 1 the brush must appear in all three views; with first = 2 it must still be
        // hidden in all three.
        for (auto* b : brushes) EXPECT_EQ(b->visible(), first == 1) << first;
        // the hammer stays, selected, for the other vase
        EXPECT_EQ(Inventory::getSelectedType(), "hammer");
        // The hammer is not selected again before this tap, so the second vase breaks only if the
        // selection really survived the first.
        run.tap(*(second == 1 ? c3.delva1 : c3.delva2));
        for (auto* v : broken(second)) EXPECT_TRUE(v->visible()) << first;
        for (auto* b : brushes) EXPECT_TRUE(b->visible()) << first;
        // a broken vase breaks no more
        from = run.mark();
        run.tap(*c3.delva1_br);
        EXPECT_TRUE(run.soundsSince(from).empty());
    }
}

// Here the hammer is picked up in the room and lands in slot 0. Taking the brush removes it even
// though vase 2 is still whole, and the brush then fills the freed slot.
TEST(Room9, TheBrushTakesTheHammersPlace) {
    Room9Run run;
    run.open(5);
    run.tap(*run.c5().hammer);
    run.settle();
    run.back();
    run.open(3);
    run.select("hammer");
    run.tap(*run.c3().delva1);
    run.tap(*run.c3().brush);
    EXPECT_FALSE(run.has("hammer"));
    // Asserted first because the next line reads through the slot's pointer, which is null for an
    // empty slot.
    ASSERT_TRUE(Inventory::items[0]);
    EXPECT_EQ(Inventory::items[0]->type, "brush");
    for (auto* b : Views{run.c3().brush.get(), run.scene().brush.get(), run.c6().brush.get()})
        EXPECT_FALSE(b->visible());
    run.settle();
    // the rust answers the brush only
    run.tap(*run.c3().shield_closeup_btn);
    run.select("brush");
    auto from = run.mark();
    run.tap(*run.c3().shield_rust);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"WhooshShort"});
    EXPECT_FALSE(run.c3().shield_rust->visible());
    EXPECT_FALSE(run.c3().rust->visible());
    // The rust uses up the brush, and the hammer went earlier, so nothing is left.
    EXPECT_TRUE(run.items().empty());
}

TEST(Room9, BackClosesTheInnerLayersInOrder) {
    struct Step {
        // The one layer this press of back is expected to close; the closeup beneath must stay
        // open.
        DisplayObject* hides;
        Views with;  // hidden in the same press
    };
    Room9Run run;
    auto& c1 = run.c1();
    auto& c2 = run.c2();
    auto& c3 = run.c3();
    auto& c4 = run.c4();
    run.open(4);
    // the overlays shown in their closeups as their buttons show them
    c1.openLock();
    c4.showValves();
    const Views all{c2.vent_closeup.get(),      c2.window_closeup.get(), c3.shield_closeup.get(), c1.wheelPuzzle.get(),
                    c4.swordCloseup.get(),      c4.lock_closeup.get(),   c4.valvePuzzle.get()};
    // Shows layers of four closeups at once, which play does not do. With all of them visible, the
    // order in which they close can come only from the order in which back looks for them.
    for (auto* v : all) v->setVisible(true);
    const Step steps[] = {
        {c2.vent_closeup.get(), {}},
        {c2.window_closeup.get(), {}},
        {c3.shield_closeup.get(), {}},
        {c1.wheelPuzzle.get(), {}},
        {c4.swordCloseup.get(), {c4.valvePuzzle.get(), c4.lock_closeup.get()}},
    };
    for (const auto& s : steps) {
        auto from = run.mark();
        run.back();
        EXPECT_FALSE(s.hides->visible()) << s.hides->name();
        for (auto* w : s.with) EXPECT_FALSE(w->visible()) << s.hides->name() << " with " << w->name();
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << s.hides->name();
        // Closeup 4 is the open one, so its still being in the scene shows that back was spent on
        // an inner layer.
        EXPECT_EQ(c4.parent(), &run.scene()) << s.hides->name();
    }
    // the lock view alone, then the board, which takes the sword view with it
    c4.lock_closeup->setVisible(true);
    run.back();
    EXPECT_FALSE(c4.lock_closeup->visible());
    c4.valvePuzzle->setVisible(true);
    c4.swordCloseup->setVisible(true);
    c4.lock_closeup->setVisible(false);
    // the sword view comes first in the list: show only the board and it
    run.back();
    EXPECT_FALSE(c4.swordCloseup->visible());
    EXPECT_FALSE(c4.valvePuzzle->visible());
    c4.valvePuzzle->setVisible(true);
    run.back();
    EXPECT_FALSE(c4.valvePuzzle->visible());
    EXPECT_EQ(c4.parent(), &run.scene());
    // With no inner layer left, the next back must close the closeup itself.
    run.expectBackCloses(c4);
}

// The cage opens on the frame after the second of the two, in either order,
// over the lock view or the board, whichever is shown then.
TEST(Room9, TheCageOpensOnTheFrameAfterTheKeyAndTheValves) {
    for (bool keyFirst : {false, true}) {
        const char* order = keyFirst ? "key, then valves" : "valves, then key";
        Room9Run run;
        auto& c4 = run.c4();
        run.takeValves();
        run.open(4);
        // The same steps as setValves and turnValves, without fetching the valves or opening
        // closeup 4, as both are already done in either order.
        auto valves = [&] {
            run.tap(*c4.puzzle_btn);
            run.select("ItemValve1Room9");
            run.tap(*run.board().btn_v1);
            run.select("ItemValve2Room9");
            run.tap(*run.board().btn_v2);
            run.turnValves();
        };
        if (keyFirst) run.insertKey();
        else valves();
        // Several frames with only one of the two conditions met must leave the cage shut.
        run.h().frames(3);
        EXPECT_FALSE(c4.cageOpen()) << order;
        // the per-frame test runs from the key's insertion only
        EXPECT_EQ(c4.hasEventListener(runtime::Event::ENTER_FRAME), keyFirst) << order;
        // Leaves the lock view or the board, so that the button for the other half can be tapped.
        run.back();
        auto from = run.mark();
        if (keyFirst) valves();
        else run.insertKey();
        // The second action alone must not open the cage. The opening belongs to the frame
        // handler, which first runs in the single frame advanced below.
        EXPECT_FALSE(c4.cageOpen()) << order;
        run.h().frames(1);
        EXPECT_TRUE(c4.cageOpen()) << order;
        // Counted by name, since the taps since the mark may play sounds of their own.
        EXPECT_EQ(run.playedSince(from, "GateCloseMetal"), 1) << order;
        // The handler must remove itself once the cage is open, or the opening would run again on
        // each frame; the ten frames further down check that the gate sounds once.
        EXPECT_FALSE(c4.hasEventListener(runtime::Event::ENTER_FRAME)) << order;
        EXPECT_TRUE(c4.swordCloseup->visible()) << order;
        // The board is taken out of the display tree altogether, not merely hidden.
        EXPECT_EQ(c4.valvePuzzle->parent(), nullptr) << order;
        EXPECT_TRUE(c4.door_open->visible()) << order;
        EXPECT_TRUE(run.scene().cage_door_open->visible()) << order;
        // The ways into the lock and the board disappear along with the pins and the key, so
        // neither puzzle can be entered again.
        for (auto* v : Views{c4.key_btn.get(), c4.lock_btn.get(), c4.puzzle_btn.get(), c4.pin1.get(), c4.pin2.get(),
                             c4.pin3.get(), c4.pin4.get(), c4.key.get()})
            EXPECT_FALSE(v->visible()) << order << ": " << v->name();
        EXPECT_TRUE(c4.sword_btn->visible()) << order;
        // the sword view lies over the lock view
        EXPECT_TRUE(run.tap(*c4.swordView_sword)) << order;
        run.h().frames(10);
        EXPECT_EQ(run.playedSince(from, "GateCloseMetal"), 1) << order;
    }
}

TEST(Room9, AfterTheCageOpensBackHidesTheSwordViewAndItsCompanions) {
    Room9Run run;
    run.openCage();
    auto& c4 = run.c4();
    // Shown by hand so that the single back below has a companion view to hide along with the
    // sword view.
    c4.lock_closeup->setVisible(true);
    run.back();
    EXPECT_FALSE(c4.swordCloseup->visible());
    EXPECT_FALSE(c4.lock_closeup->visible());
    EXPECT_FALSE(c4.valvePuzzle->visible());
    // the lock and the board are gone; the sword's button brings its view back
    EXPECT_FALSE(run.tap(*c4.lock_btn));
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*c4.sword_btn));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_TRUE(c4.swordCloseup->visible());
}

// The receiving slot is read before the sword arrives in it.
TEST(Room9, TheSwordGoesToTheFirstFreeSlotWithTheSpecialSlotAtItsHeight) {
    struct Case {
        const char* what;
        // In the third case the key, crowbar and brush fill slots 0, 1 and 2. Removing the first
        // two leaves the brush in slot 2, since items do not move up, and the sword must take slot
        // 0.
        std::vector<std::string> held, dropped;  // items given, then items taken out again
        // The expected heights are 90 apart: slot 0 gives 49 and slot 1 gives 49 + 90 = 139.
        // Reading the free slot after the sword had landed would give the height of a later one.
        int slot, specialY;
    };
    const Case cases[] = {
        {"an empty inventory", {}, {}, 0, 49},
        {"the hammer kept in slot 0", {"hammer"}, {}, 1, 139},
        {"the brush kept in slot 2", {"key_room9", "crawbar", "brush"}, {"key_room9", "crawbar"}, 0, 49},
    };
    for (const auto& c : cases) {
        Room9Run run;
        run.openCage();
        for (auto& t : c.held) run.give(t);
        for (auto& t : c.dropped) Inventory::removeType(t);
        // Checked before the tap, so that the frozen state expected after it can only come from
        // taking the sword.
        ASSERT_TRUE(Inventory::enabled) << c.what;
        auto& c4 = run.c4();
        auto from = run.mark();
        ASSERT_TRUE(run.tap(*c4.swordView_sword)) << c.what;
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"})) << c.what;
        ASSERT_TRUE(Inventory::items[c.slot]) << c.what;
        EXPECT_EQ(Inventory::items[c.slot]->type, "objRoom9") << c.what;
        run.expectFrozenAt(c.specialY, c.what);
        EXPECT_TRUE(c4.room9Complete) << c.what;
        EXPECT_FALSE(c4.swordView_sword->visible()) << c.what;
        EXPECT_FALSE(c4.sword->visible()) << c.what;
        EXPECT_TRUE(run.scene().main_door_open->visible()) << c.what;
        EXPECT_TRUE(run.c6().door_open->visible()) << c.what;
        // it flies in from the sword's place in its view
        auto* item = Inventory::items[c.slot].get();
        EXPECT_EQ(item->x(), int(c4.swordView_sword->x()) - Inventory::_instance->x()) << c.what;

        // Two points of the reward are sampled: at 1.8 s the target has come to rest at scale 0.8,
        // and at 1.8 + 4.2 = 6 s the whole animation is hidden and no longer running.
        auto& anim = *c4.animation;
        EXPECT_TRUE(anim.visible()) << c.what;
        run.h().seconds(1.8);
        EXPECT_DOUBLE_EQ(c4.room9Target->scaleX(), 0.8) << c.what;
        run.h().seconds(4.2);
        EXPECT_FALSE(anim.visible()) << c.what;
        EXPECT_FALSE(c4.reward()->running()) << c.what;
    }
}

TEST(Room9, TheExitWaitsForTheSword) {
    Room9Run run;
    run.open(6);
    auto from = run.mark();
    run.tap(*run.c6().exit_btn);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(run.scene().roomState, "play");
    EXPECT_TRUE(Main::backBtn);
    // Closes the exit view, so that openCage starts from the room itself.
    run.back();

    run.openCage();
    run.tap(*run.c4().swordView_sword);
    // Two presses are needed: the first hides the sword view and the second closes closeup 4.
    run.back();
    run.back();
    run.open(6);
    from = run.mark();
    run.tap(*run.c6().exit_btn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_EQ(run.scene().roomState, "over");
    // Taking the sword froze the inventory, so leaving the room has to find it usable again.
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_FALSE(Main::backBtn);
    // the exit view stays open into the snapshot
    EXPECT_EQ(run.c6().parent(), &run.scene());
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 9);
    // The change of room is not immediate; one second is enough for room 10 to become current.
    run.h().seconds(1);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 10);
}

// Each case starts some timed or listening work, leaves for room 10 in the middle of it, and
// checks that a watched value then stays still.
TEST(Room9, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        std::function<void(Room9Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room9Run&)> watch;
        // done once the room is left, with its cage closeup kept
        std::function<void(Room9Run&, CloseupRoom9_4&)> after = [](Room9Run&, CloseupRoom9_4&) {};
    };
    const Case cases[] = {
        {"a block held mid-drag",
         [](Room9Run& r) {
             r.openWheel();
             // The press point is in scene space, which is what blockAt returns. The block is
             // moved 40 units down and not released, so the drag is still active when the room is
             // left.
             Point p = r.blockAt(3);
             r.downAt(p.x, p.y);
             r.moveAt(p.x, p.y + 40);
         },
         [](Room9Run& r) {
             // Block 3 is at index 2. The copied pointer keeps the clip alive after its room is
             // gone, so its position can still be read.
             auto b = r.wheel().blocks[2];
             return std::function<double()>([b] { return b->y(); });
         },
         [](Room9Run& r, CloseupRoom9_4&) {
             // A drag listener that outlived the room would follow this move and shift the block.
             r.h().move(400, 600);
             r.h().up(400, 600);
         }},
        {"the pause after the wheel lock",
         [](Room9Run& r) {
             r.openWheel();
             // No time is run after the last move, so the pause is still pending when the room is
             // left, and a timer not cancelled would open the chest later.
             for (auto& m : wheelRoad()) r.play(m);
         },
         [](Room9Run& r) {
             auto chest = r.c1().chest_open;
             return std::function<double()>([chest] { return chest->visible() ? 1.0 : 0.0; });
         }},
        {"the cage test with the key in",
         [](Room9Run& r) {
             r.open(4);
             r.insertKey();
         },
         [](Room9Run& r) {
             // Only the key is in, so the per-frame test is running but cannot succeed yet. The
             // last step of this case then sets valveComplete, the missing half, and a handler
             // still alive would open the door.
             auto door = r.c4().door_open;
             return std::function<double()>([door] { return door->visible() ? 1.0 : 0.0; });
         },
         [](Room9Run&, CloseupRoom9_4& c4) { c4.valveComplete = true; }},
        {"the reward animation",
         [](Room9Run& r) {
             r.openCage();
             r.tap(*r.c4().swordView_sword);
             r.h().frames(30);
         },
         [](Room9Run& r) {
             return r.rewardWatch(*r.c4().animation);
         }},
    };
    for (const auto& c : cases) {
        Room9Run run;
        c.upTo(run);
        // the closeups outlive their scene here, so only cancelling can stop their work
        auto keep1 = run.scene().closeups[0];
        // The list counts from 0, so index 3 is closeup 4, the type it is cast to below.
        auto keep4 = run.scene().closeups[3];
        // Built before leaving, because it finds its clip through the room's current scene.
        auto value = c.watch(run);
        run.enter(10);
        // Read after the change of room, so whatever leaving itself resets is not counted, only
        // work that goes on afterwards.
        double before = value();
        c.after(run, static_cast<CloseupRoom9_4&>(*keep4));
        // Longer than anything that could be pending: the 0.5 s pause and the 6 s reward would
        // both have ended by then.
        run.h().seconds(7);
        EXPECT_EQ(value(), before) << c.moment;
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, 10) << c.moment;
    }
}

}  // namespace room9test
