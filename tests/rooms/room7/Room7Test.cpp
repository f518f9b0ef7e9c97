/*
 * Plays room 7 from its pick-ups to the exit door and checks, step by step, what shows, what
 * sounds and what the inventory holds. Each test builds its own Room7Run, and the longer ones lean
 * on the fixture's chain, where a step needs the state left by those before it: switchOver,
 * takeSaw, cutPipe, the fittings, powerOff, uncover. Tables of lambdas supply the setup, the tap
 * and the check, while one loop does the marking and comparing. The last tests interrupt timed
 * work, by the player moving about or by entering another room, and watch what the pending steps
 * do.
 */
#include <functional>

#include "Room7Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "quorvel/ui/InventoryItem.h"

namespace room7test {

using quorvel::Main;
using runtime::DisplayObject;

// Runs each pick-up in a fresh room through the same checks: one Collect sound, the clip gone, the
// item at its starting point, and nothing more from a second tap.
TEST(Room7, PickUpsLeaveTheirPlaceOnce) {
    struct Case {
        const char* type;
        int closeup;
        std::function<void(Room7Run&)> setUp;  // after the closeup is open
        std::function<DisplayObject&(Room7Run&)> clip;
        int x, y;  // where the item flies in from
        // The scene's own picture of the item, which has to vanish with the closeup's clip;
        // nullptr for a row that has none to check.
        std::function<DisplayObject*(Room7Run&)> mirror;
    };
    const Case cases[] = {
        {"ItemBracket1Room7", 1, [](Room7Run&) {}, [](Room7Run& r) -> DisplayObject& { return *r.c1().bracket; },
         390, 470, [](Room7Run& r) -> DisplayObject* { return r.scene().bracket2.get(); }},
        {"ItemBracket2Room7", 2, [](Room7Run&) {}, [](Room7Run& r) -> DisplayObject& { return *r.c2().bracket; },
         625, 560, [](Room7Run&) -> DisplayObject* { return nullptr; }},
        {"ItemSawRoom7", 2,
         [](Room7Run& r) {
             // The power switch goes by the backup supply being shown, so showing the clip
             // replaces both puzzles here. The switch has to come before the cabinet, which
             // ignores taps while the switch is live.
             r.scene().backup_power->setVisible(true);
             r.press(*r.c2().power_switch);
             r.press(*r.c2().cabinet_closed);
         },
         [](Room7Run& r) -> DisplayObject& { return *r.c2().saw; }, 765, 364,
         [](Room7Run&) -> DisplayObject* { return nullptr; }},
    };
    for (const auto& c : cases) {
        Room7Run run;
        run.open(c.closeup);
        c.setUp(run);
        auto& clip = c.clip(run);
        auto from = run.mark();
        run.press(clip);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"}) << c.type;
        EXPECT_FALSE(clip.visible()) << c.type;
        if (auto* m = c.mirror(run)) {
            EXPECT_FALSE(m->visible()) << c.type;
        } else {
            // Taking the other items must not touch the scene's bracket2, which goes with the
            // bracket of closeup 1.
            EXPECT_TRUE(run.scene().bracket2->visible()) << c.type;
        }
        auto* item = run.item(c.type);
        ASSERT_NE(item, nullptr) << c.type;
        // Checked before settle(), while the item is still at its start. The table holds game
        // coordinates and the item sits inside the inventory, so the inventory's position is
        // subtracted: for the saw, x is 765 less the inventory's x.
        EXPECT_EQ(item->x(), c.x - Inventory::_instance->x()) << c.type;
        EXPECT_EQ(item->y(), c.y - Inventory::_instance->y()) << c.type;
        run.settle();
        // The clip is hidden by now; a press on it must not add a second copy, so the list still
        // has one entry.
        run.press(clip);
        EXPECT_EQ(run.items(), std::vector<std::string>{c.type}) << c.type;
    }
}

// A press that ends off the clip counts for nothing, for a pick-up, a puzzle button and the power
// switch alike.
TEST(Room7, ClipsActOnTheTapNotThePress) {
    Room7Run run;
    run.open(1);
    auto from = run.mark();
    run.pressAndSlideOff(*run.c1().bracket);
    run.pressAndSlideOff(*run.c1().btn_puzzle1);
    EXPECT_TRUE(run.c1().bracket->visible());
    EXPECT_FALSE(run.grid().visible());
    EXPECT_TRUE(run.soundsSince(from).empty());
    run.back();
    run.open(2);
    // The mark is renewed because back() clicks, and that sound would spoil the empty check.
    from = run.mark();
    run.pressAndSlideOff(*run.c2().power_switch);
    EXPECT_TRUE(run.soundsSince(from).empty());
}

TEST(Room7, ThePowerSwitchWaitsForTheBackupSupply) {
    Room7Run run;
    run.open(2);
    auto& c2 = run.c2();
    auto from = run.mark();
    run.press(*c2.power_switch);
    // Two presses give two refusal sounds, so a refusal neither uses up the switch nor changes how
    // the next tap is answered.
    run.press(*c2.power_switch);
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"ToyCarNoMove", "ToyCarNoMove"}));
    EXPECT_TRUE(c2.power_switch->visible());
    EXPECT_TRUE(c2.sparks->visible());
    EXPECT_TRUE(run.scene().sparks->visible());
    EXPECT_FALSE(run.scene().switch_off->visible());
    // the cabinet stays shut and silent while the switch is live
    from = run.mark();
    run.press(*c2.cabinet_closed);
    EXPECT_TRUE(c2.cabinet_closed->visible());
    EXPECT_TRUE(run.soundsSince(from).empty());
    // switchOver starts by opening closeup 1 from the scene, so closeup 2 is closed first.
    run.back();

    run.switchOver();
    run.open(2);
    from = run.mark();
    run.press(*c2.power_switch);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Sound1"});
    EXPECT_FALSE(c2.power_switch->visible());
    EXPECT_FALSE(c2.sparks->visible());
    EXPECT_FALSE(run.scene().sparks->visible());
    EXPECT_TRUE(run.scene().switch_off->visible());
    from = run.mark();
    run.press(*c2.cabinet_closed);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"DoorCreak"});
    EXPECT_FALSE(c2.cabinet_closed->visible());
    EXPECT_FALSE(run.scene().cabinet_closed->visible());
    EXPECT_TRUE(c2.saw->visible());
}

// A refused use must leave no trace: nothing moves, nothing sounds, and the held item stays both
// owned and selected.
TEST(Room7, ItemUsesRefuseWithoutTheirItemOrTheirMoment) {
    struct Case {
        const char* what;
        std::function<void(Room7Run&)> setUp;
        std::string held;  // given and selected; "" for nothing selected
        std::function<DisplayObject&(Room7Run&)> spot;
        // True while the clips the use would change are still as they were.
        std::function<bool(Room7Run&)> untouched;
    };
    auto wallPipe = [](Room7Run& r) {
        r.open(3);
        r.press(*r.c3().btn_pipe);
    };
    auto pipeStays = [](Room7Run& r) {
        return r.c3().pipe_on->visible() && r.c3().view_pipe_on->visible() && !r.has("ItemPipeRoom7");
    };
    auto pipesView = [](Room7Run& r) {
        r.open(4);
        r.press(*r.c4().btn_pipes);
    };
    // Looks at closeup 4 and at the scene together, since a fitting shows in both. The tap spot
    // must stay as well, or the next item could not be used.
    auto nothingFitted = [](Room7Run& r) {
        auto& c4 = r.c4();
        return !c4.pipe_on->visible() && !c4.bracket1->visible() && !r.scene().pipe_on->visible() &&
               !r.scene().bracket_1->visible() && c4.btn_onsmoke->visible();
    };
    // The written return type matters: without it the lambda would return a DisplayObject by value
    // instead of a reference to the clip.
    auto smokeSpot = [](Room7Run& r) -> DisplayObject& { return *r.c4().btn_onsmoke; };
    // The smoking-pipes rows cover two separate conditions: before the switch-over even the pipe
    // is refused, and after it a bracket is refused until the pipe is on. The smoke tells the two
    // states apart, hidden in the first and showing in the second.
    const Case cases[] = {
        {"wall pipe, nothing selected", wallPipe, "", [](Room7Run& r) -> DisplayObject& { return *r.c3().view_pipe_on; },
         pipeStays},
        {"wall pipe, a bracket", wallPipe, "ItemBracket1Room7",
         [](Room7Run& r) -> DisplayObject& { return *r.c3().view_pipe_on; }, pipeStays},
        {"smoking pipes before the switch-over, the pipe", pipesView, "ItemPipeRoom7", smokeSpot,
         [=](Room7Run& r) { return nothingFitted(r) && !r.c4().smoke->visible(); }},
        {"smoking pipes before the switch-over, a bracket", pipesView, "ItemBracket2Room7", smokeSpot, nothingFitted},
        {"smoking pipes, a bracket before the pipe",
         [&](Room7Run& r) {
             r.switchOver();
             pipesView(r);
         },
         "ItemBracket1Room7", smokeSpot, [=](Room7Run& r) { return nothingFitted(r) && r.c4().smoke->visible(); }},
        {"smoking pipes, the saw",
         [&](Room7Run& r) {
             r.switchOver();
             pipesView(r);
         },
         "ItemSawRoom7", smokeSpot, [=](Room7Run& r) { return nothingFitted(r) && r.c4().smoke->visible(); }},
        {"the unit's cover while powered",
         [](Room7Run& r) {
             r.switchOver();
             r.open(4);
             r.press(*r.c4().btn_power);
         },
         "", [](Room7Run& r) -> DisplayObject& { return *r.c4().cover; },
         [](Room7Run& r) { return r.c4().cover->visible() && r.c4().cover_on->visible(); }},
    };
    for (const auto& c : cases) {
        Room7Run run;
        c.setUp(run);
        // The item is handed over only after setUp, so the taps made there happen with nothing
        // selected.
        if (!c.held.empty()) {
            run.give(c.held);
            run.select(c.held);
        }
        auto from = run.mark();
        run.press(c.spot(run));
        EXPECT_TRUE(c.untouched(run)) << c.what;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.what;
        // getSelectedType gives "na" when nothing is selected, hence the swap for an empty held.
        EXPECT_EQ(Inventory::getSelectedType(), c.held.empty() ? "na" : c.held) << c.what;
        if (!c.held.empty()) {
            EXPECT_TRUE(run.has(c.held)) << c.what;
        }
    }
}

TEST(Room7, TheSawCutsThePipeOffTheWall) {
    Room7Run run;
    run.switchOver();
    // This needs the backup supply, because the power switch won't turn without it and the cabinet
    // won't open while the switch is live.
    run.takeSaw();
    run.open(3);
    run.press(*run.c3().btn_pipe);
    run.select("ItemSawRoom7");
    auto from = run.mark();
    run.press(*run.c3().view_pipe_on);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"});
    // One tap trades the items: the saw is used up and the pipe starts its flight from (666, 235)
    // in game coordinates.
    EXPECT_FALSE(run.has("ItemSawRoom7"));
    EXPECT_FALSE(run.c3().pipe_on->visible());
    EXPECT_FALSE(run.c3().view_pipe_on->visible());
    auto* pipe = run.item("ItemPipeRoom7");
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(pipe->x(), 666 - Inventory::_instance->x());
    EXPECT_EQ(pipe->y(), 235 - Inventory::_instance->y());
}

// Follows the three fittings one by one, with the brackets in either order. Each fitting shows in
// three places at once: closeup 4, its pipes view and the scene.
TEST(Room7, ThePipeThenTwoBracketsChokeTheBackupSupply) {
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"ItemBracket1Room7", "ItemBracket2Room7"},
        // place 1 takes whichever comes first
        {"ItemBracket2Room7", "ItemBracket1Room7"},
    };
    for (const auto& c : cases) {
        Room7Run run;
        run.switchOver();
        run.give("ItemBracket1Room7");
        run.give("ItemBracket2Room7");
        run.takeSaw();
        run.cutPipe();
        run.open(4);
        run.press(*run.c4().btn_pipes);
        auto& c4 = run.c4();
        auto& scene = run.scene();

        run.select("ItemPipeRoom7");
        auto from = run.mark();
        run.press(*c4.btn_onsmoke);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Whoosh"}) << c.first;
        EXPECT_FALSE(run.has("ItemPipeRoom7"));
        EXPECT_EQ(Inventory::getSelectedType(), "na");
        for (auto* shown : {c4.pipe_on.get(), c4.pipes_pipe_on.get(), scene.pipe_on.get()})
            EXPECT_TRUE(shown->visible()) << shown->name();
        // The pipe also stops the smoke in those three places, while bracket place 1 stays empty.
        for (auto* hidden : {c4.smoke.get(), c4.pipes_smoke.get(), scene.smoke1.get(), c4.bracket1.get()})
            EXPECT_FALSE(hidden->visible()) << hidden->name();

        run.select(c.first);
        from = run.mark();
        run.press(*c4.btn_onsmoke);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Whoosh"}) << c.first;
        EXPECT_FALSE(run.has(c.first)) << c.first;
        for (auto* place1 : {c4.bracket1.get(), c4.pipes_bracket1.get(), scene.bracket_1.get()})
            EXPECT_TRUE(place1->visible()) << c.first << " " << place1->name();
        for (auto* place2 : {c4.bracket2.get(), c4.pipes_bracket2.get(), scene.bracket_2.get()})
            EXPECT_FALSE(place2->visible()) << c.first << " " << place2->name();
        // One bracket is not enough: the engine keeps running until the second place is filled.
        EXPECT_TRUE(run.engineRunning()) << c.first;

        // the last fitting cuts the power on the same tap
        run.select(c.second);
        from = run.mark();
        run.press(*c4.btn_onsmoke);
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Whoosh", "Freeze"})) << c.first;
        for (auto* place2 : {c4.bracket2.get(), c4.pipes_bracket2.get(), scene.bracket_2.get()})
            EXPECT_TRUE(place2->visible()) << c.first << " " << place2->name();
        // The saw went in cutPipe, and the pipe and both brackets have now been fitted, so nothing
        // is left.
        EXPECT_TRUE(run.items().empty()) << c.first;
        EXPECT_FALSE(run.engineRunning()) << c.first;
    }
}

// Steps through the power-off sequence from the last fitting. By the waits below, the explosion
// falls between 1.1 and 1.3 s, the two backs between 2.4 and 2.5 s, and the picture of the dark
// hall is fully faded in by 2.95 s.
TEST(Room7, ThePowerFailsThenTheUnitOpens) {
    Room7Run run;
    run.fitPipe();
    run.fit("ItemBracket1Room7");
    auto& c4 = run.c4();
    auto& scene = run.scene();
    // Selected and tapped by hand, not through fit(), so that the mark can sit between the
    // selection and the tap.
    run.select("ItemBracket2Room7");
    auto from = run.mark();
    run.press(*c4.btn_onsmoke);
    EXPECT_FALSE(run.engineRunning());
    for (DisplayObject* hidden : {c4.red_power.get(), c4.power_red_power.get(), scene.sparks_red.get()})
        EXPECT_FALSE(hidden->visible()) << hidden->name();
    EXPECT_FALSE(c4.btn_onsmoke->visible());
    EXPECT_TRUE(c4.cover->visible());
    EXPECT_TRUE(c4.pipes_closeup->visible());

    run.h().seconds(1.1);
    EXPECT_EQ(run.playedSince(from, "ExplosionMetallic"), 0);
    run.h().seconds(0.2);
    EXPECT_EQ(run.playedSince(from, "ExplosionMetallic"), 1);
    run.h().seconds(1.1);
    EXPECT_EQ(run.openCloseup(), &c4);
    EXPECT_FALSE(scene.power_off->visible());
    run.h().seconds(0.1);
    // The first back closes the pipes view, the second closeup 4 itself, which leaves the scene
    // bare for the fade.
    EXPECT_EQ(run.playedSince(from, "Click"), 2);
    EXPECT_FALSE(c4.pipes_closeup->visible());
    EXPECT_EQ(run.openCloseup(), nullptr);
    EXPECT_TRUE(scene.power_off->visible());
    EXPECT_LT(scene.power_off->alpha(), 1);
    run.h().seconds(0.45);
    EXPECT_DOUBLE_EQ(scene.power_off->alpha(), 1);
    // the hall's earlier states stay drawn beneath
    EXPECT_TRUE(scene.backup_power->visible());
    EXPECT_TRUE(scene.normal_power->visible());

    // the pipes take nothing more
    run.open(4);
    run.press(*c4.btn_pipes);
    EXPECT_FALSE(c4.btn_onsmoke->visible());
    // Closes only the pipes view; closeup 4 stays open, so btn_power can be pressed straight away.
    run.back();

    // the cover, then the energy source beneath it
    run.press(*c4.btn_power);
    from = run.mark();
    // With the power off, the tap that is refused while the unit is powered now works, and it
    // needs no item.
    run.press(*c4.cover);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Whoosh"});
    EXPECT_FALSE(c4.cover->visible());
    EXPECT_FALSE(c4.cover_on->visible());
    EXPECT_TRUE(c4.object_totake->visible());
    EXPECT_TRUE(c4.stone->visible());
}

TEST(Room7, TheEnergySourceGoesToTheFirstFreeSlot) {
    struct Case {
        std::vector<std::string> held;
        int slot, specialY;
    };
    // With an empty inventory the source takes slot 0 and the frozen position is 48; with one item
    // held it takes slot 1 and the position is 90 further, 138.
    const Case cases[] = {
        {{}, 0, 48},
        {{"ItemSawRoom7"}, 1, 138},
    };
    for (const auto& c : cases) {
        Room7Run run;
        run.powerOff();
        run.uncover();
        // Given only now because powerOff ends with an empty inventory, so the first held item
        // lands in slot 0.
        for (auto& t : c.held) run.give(t);
        auto& c4 = run.c4();
        auto from = run.mark();
        run.press(*c4.object_totake);
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        // A failed check has to stop the test before the slot is dereferenced.
        ASSERT_TRUE(Inventory::items[c.slot]);
        auto& target = *Inventory::items[c.slot];
        EXPECT_EQ(target.type, "objRoom7");
        // from the clip's own place in the power view, read as game coordinates
        EXPECT_EQ(target.x(), c4.object_totake->x() - Inventory::_instance->x());
        EXPECT_EQ(target.y(), c4.object_totake->y() - Inventory::_instance->y());
        run.expectFrozenAt(c.specialY);
        EXPECT_FALSE(c4.stone->visible());
        EXPECT_FALSE(c4.object_totake->visible());
        // Taking the source is what unlocks the exit: the shut door goes from the scene and from
        // closeup 3, and btn_door appears there, although closeup 3 isn't open.
        EXPECT_FALSE(run.scene().door_closed->visible());
        EXPECT_FALSE(run.c3().door_closed->visible());
        EXPECT_TRUE(run.c3().btn_door->visible());

        auto& anim = *c4.animation;
        EXPECT_TRUE(anim.visible());
        // A higher child index draws on top, so the animation must outrank both inner views or
        // they would cover it.
        EXPECT_GT(c4.getChildIndex(&anim), c4.getChildIndex(c4.power_closeup.get()));
        EXPECT_GT(c4.getChildIndex(&anim), c4.getChildIndex(c4.pipes_closeup.get()));
        run.h().seconds(1.8);
        EXPECT_DOUBLE_EQ(c4.room7Target->scaleX(), 0.8);
        // This makes 6 s in total since the tap, by which time the reward is done and must have
        // hidden itself.
        run.h().seconds(4.2);
        EXPECT_FALSE(anim.visible());
        EXPECT_FALSE(c4.reward()->running());
        // taken once
        from = run.mark();
        // The source's own clip is hidden, so the press goes to the view it lay on.
        run.press(*c4.power_closeup);
        EXPECT_TRUE(run.soundsSince(from).empty());
    }
}

TEST(Room7, TheExitDoorOpensOnlyOnTheTarget) {
    Room7Run run;
    run.open(3);
    EXPECT_FALSE(run.c3().btn_door->visible());
    // Before the source is taken the shut door ignores taps and the room stays in play.
    run.press(*run.c3().door_closed);
    EXPECT_EQ(run.scene().roomState, "play");
    run.back();

    run.powerOff();
    run.uncover();
    run.press(*run.c4().object_totake);
    run.settle();
    // One back for the power view and one for closeup 4, because closeup 3 opens from the scene.
    run.back();
    run.back();
    // frozen until the door is tapped: item taps do nothing
    run.select("objRoom7");
    EXPECT_EQ(Inventory::getSelectedType(), "na");

    run.open(3);
    auto from = run.mark();
    run.press(*run.c3().btn_door);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_EQ(run.scene().roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_FALSE(Main::backBtn);
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 7);
    run.h().seconds(0.9);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 8);
    EXPECT_TRUE(run.items().empty());
}

// Back goes through the five inner layers in one fixed order, that of the array below, and hides
// one per press; the closeup itself goes only on the sixth. With closeup 2 open, for example, the
// first five presses hide layers of closeups 1, 4 and 3.
TEST(Room7, BackClosesTheInnerLayersInOrderWhicheverCloseupIsOpen) {
    for (int k = 1; k <= 4; ++k) {
        Room7Run run;
        run.open(k);
        auto& c1 = run.c1();
        auto& c4 = run.c4();
        DisplayObject* layers[] = {c1.squarePzl.get(), c1.mainBreakPzl.get(), c4.pipes_closeup.get(),
                                   c4.power_closeup.get(), run.c3().pipe_closeup.get()};
        // Shown directly, without the taps that would open them, so that several layers compete
        // and the order can be seen.
        for (auto* l : layers) l->setVisible(true);
        auto* open = run.openCloseup();
        for (auto* l : layers) {
            auto from = run.mark();
            run.back();
            EXPECT_FALSE(l->visible()) << "closeup " << k << " " << l->name();
            EXPECT_EQ(run.openCloseup(), open) << "closeup " << k << " " << l->name();
            EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << l->name();
        }
        run.back();
        EXPECT_EQ(run.openCloseup(), nullptr) << "closeup " << k;
        EXPECT_FALSE(Main::backBtn);
    }
}

// The backs a solved puzzle schedules act on whatever is open when they come.
TEST(Room7, PendingBacksCloseWhateverIsOpenThen) {
    struct Case {
        const char* what;
        std::function<void(Room7Run&)> upTo;   // the backs are pending from here
        std::function<void(Room7Run&)> player;  // what the player does meanwhile
        double wait;
        std::function<bool(Room7Run&)> after;
    };
    auto beforeSwitchOver = [](Room7Run& r) {
        r.solveGrid();
        r.solveBreakers();
    };
    auto beforePowerOff = [](Room7Run& r) {
        r.fitPipe();
        r.fit("ItemBracket1Room7");
        r.fit("ItemBracket2Room7");
    };
    auto nothingOpen = [](Room7Run& r) { return r.openCloseup() == nullptr && !Main::backBtn; };
    // In each row two backs are still to come, and they take whatever is open at that moment. If
    // the player has hidden the panel, the first closes closeup 1 and the second finds nothing and
    // only clicks.
    const Case cases[] = {
        {"the player hid the panel", beforeSwitchOver, [](Room7Run& r) { r.back(); }, 0.6, nothingOpen},
        {"the player moved on to closeup 2", beforeSwitchOver,
         [](Room7Run& r) {
             r.back();
             r.back();
             r.open(2);
         },
         0.6, nothingOpen},
        {"the player moved on to closeup 3's pipe", beforeSwitchOver,
         [](Room7Run& r) {
             r.back();
             r.back();
             r.open(3);
             // Here both backs have work: the first hides the pipe view, the second closes closeup
             // 3.
             r.press(*r.c3().btn_pipe);
         },
         0.6, [&](Room7Run& r) { return nothingOpen(r) && !r.c3().pipe_closeup->visible(); }},
        {"the player closed everything", beforePowerOff,
         [](Room7Run& r) {
             // Both scheduled backs will find nothing to close, yet the power-off picture must
             // still come.
             r.back();
             r.back();
         },
         2.6, [&](Room7Run& r) { return nothingOpen(r) && r.scene().power_off->visible(); }},
        {"the player went to the power view", beforePowerOff,
         [](Room7Run& r) {
             r.back();
             r.press(*r.c4().btn_power);
         },
         2.6, [&](Room7Run& r) { return nothingOpen(r) && !r.c4().power_closeup->visible(); }},
        // nothing was open to begin with: the backs only click
        {"the player opened closeup 1 again", beforeSwitchOver,
         [](Room7Run& r) {
             r.back();
             r.back();
             r.open(1);
             r.press(*r.c1().btn_puzzle1);
         },
         0.6, [&](Room7Run& r) { return nothingOpen(r) && !r.grid().visible(); }},
    };
    for (const auto& c : cases) {
        Room7Run run;
        c.upTo(run);
        c.player(run);
        // Marked after the player's moves, so their clicks aren't counted and exactly the two
        // scheduled ones remain. The waits of 0.6 and 2.6 s just outlast the two pauses.
        auto from = run.mark();
        run.h().seconds(c.wait);
        EXPECT_TRUE(c.after(run)) << c.what;
        EXPECT_EQ(run.playedSince(from, "Click"), 2) << c.what;
    }
}

// Choosing a chapter while the generator runs: nothing of the engine follows
// the player out.
TEST(Room7, TheEngineStopsWithTheRoom) {
    struct Moment {
        const char* what;
        std::function<void(Room7Run&)> upTo;
    };
    const Moment moments[] = {
        {"before the switch-over", [](Room7Run& r) {
             r.solveGrid();
             r.solveBreakers();
         }},
        {"before the engine starts", [](Room7Run& r) { r.switchOver(); }},
        {"while the engine runs", [](Room7Run& r) {
             r.switchOver();
             r.h().seconds(1);
             // ASSERT_TRUE returns only from this lambda; on failure the test is marked failed but
             // the loop goes on.
             ASSERT_TRUE(r.engineRunning());
         }},
    };
    // Entering room 7 again is a case of its own: the new room must start without backup power and
    // without a late engine start from the old one.
    for (const auto& m : moments)
        for (int next : {8, 7}) {
            Room7Run run;
            m.upTo(run);
            auto from = run.mark();
            run.enter(next);
            // Longer than the engine would need to start from any of these moments, which is about
            // 1.1 s after the solving press at the latest.
            run.h().seconds(3);
            std::string label = std::string(m.what) + ", into room " + std::to_string(next);
            EXPECT_FALSE(run.engineRunning()) << label;
            EXPECT_EQ(run.playedSince(from, "CarEngine"), 0) << label;
            if (next == 7) {
                EXPECT_FALSE(Room7::_instance->backup_power->visible()) << label;
            }
        }
}

TEST(Room7, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        std::function<void(Room7Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<std::string()>(Room7Run&)> watch;
    };
    auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    const Case cases[] = {
        {"the grid's pause",
         [](Room7Run& r) {
             r.openGrid();
             for (int c : GRID_SOLUTION) r.place(c);
         },
         [&](Room7Run& r) {
             auto lights = r.breakers().lights_off;
             auto grid = r.c1().squarePzl;
             // The inner lambda copies the pointers, since it is called after these locals are
             // gone. The grid still shows here, so its late closing would turn the second digit
             // from 1 to 0.
             return std::function<std::string()>([=] { return flag(lights->visible()) + flag(grid->visible()); });
         }},
        {"the backup fade and the mains lamp",
         [](Room7Run& r) {
             r.switchOver();
             // Stops while the hall is still fading in and the mains lamp is lit; work that went
             // on would bring the alpha to 1 and the lamp's digit to 0.
             r.h().frames(2);
         },
         [&](Room7Run& r) {
             auto backup = r.scene().backup_power;
             auto mains = r.c1().main_on;
             return std::function<std::string()>(
                 [=] { return std::to_string(backup->alpha()) + flag(mains->visible()); });
         }},
        {"the power-off pause",
         [](Room7Run& r) {
             r.fitPipe();
             r.fit("ItemBracket1Room7");
             r.fit("ItemBracket2Room7");
         },
         [&](Room7Run& r) {
             auto off = r.scene().power_off;
             auto pipes = r.c4().pipes_closeup;
             // Reads 01 during the pause, and would read 10 once the sequence had run to its end.
             return std::function<std::string()>([=] { return flag(off->visible()) + flag(pipes->visible()); });
         }},
        {"the reward animation",
         [](Room7Run& r) {
             r.powerOff();
             r.uncover();
             r.press(*r.c4().object_totake);
             // Lets the animation get going first, so that a star still moving afterwards would
             // show in its rotation or alpha.
             r.h().frames(30);
         },
         [&](Room7Run& r) {
             auto star = r.c4().animation->child("star");
             return std::function<std::string()>(
                 [=] { return std::to_string(star->rotation()) + std::to_string(star->alpha()); });
         }},
    };
    for (const auto& c : cases) {
        Room7Run run;
        c.upTo(run);
        // the closeups outlive their scene here, so only cancelling can stop their work
        auto keep = run.scene().closeups;
        auto value = c.watch(run);
        run.enter(8);
        // Read after enter(), so changes made by leaving itself don't count, only those that come
        // later.
        auto before = value();
        auto from = run.mark();
        // Outlasts the longest work in the table, the reward, which is over 6 s after its tap.
        run.h().seconds(7);
        EXPECT_EQ(value(), before) << c.moment;
        for (auto* sound : {"Click", "CarEngine", "ExplosionMetallic"})
            EXPECT_EQ(run.playedSince(from, sound), 0) << c.moment << " " << sound;
        EXPECT_EQ(quorvel::Game::_instance->currentRoom, 8) << c.moment;
    }
}

}  // namespace room7test
