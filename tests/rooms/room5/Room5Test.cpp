/*
 * Plays room 5 from entry to the door into room 6 and checks what each tap changes in the closeup,
 * the room and the inventory. The road has two branches: fluid and a match light the fire that
 * reveals the mirror, and the chest lock gives the book that opens the exit. Most tests are tables
 * whose rows hold functions taking the run, because clips exist only once a Room5Run has built its
 * room. The later tests cover backing out layer by layer, leaving with work still pending, and
 * whether the tapped things fit on several screen sizes.
 */
#include <functional>
#include <string>
#include <vector>

#include "Room5Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room5test {

using quorvel::Main;
using runtime::DisplayObject;
using Find = std::function<DisplayObject&(Room5Run&)>;
using Step = std::function<void(Room5Run&)>;

// Two ways of being unseen are in use, and the checks keep them apart: most clips start with
// visible off, while the digits are visible at alpha 0, because they are shown by changing their
// alpha.
TEST(Room5, EntersWithItsClipsInTheirStartState) {
    Room5Run run;
    auto& s = run.scene();
    EXPECT_TRUE(s.lighter_fuel->visible());
    EXPECT_TRUE(s.matches->visible());
    for (DisplayObject* hidden : {s.fire.get(), s.symbols.get(), s.numbers.get(), s.mirror_active.get(),
                                  s.open_door2.get(), s.open_door1.get(), s.exit_door.get()})
        EXPECT_FALSE(hidden->visible()) << hidden->name();
    EXPECT_FALSE(s.closeup_btn_6->visible());
    for (auto& d : s.digits) {
        EXPECT_TRUE(d->visible()) << d->name();
        EXPECT_EQ(d->alpha(), 0) << d->name();
    }
    auto& c2 = run.c2();
    EXPECT_FALSE(c2.mirror_closeup->visible());
    EXPECT_FALSE(c2.fire->visible());
    EXPECT_FALSE(c2.liquid_on->visible());
    EXPECT_EQ(c2.symbols->alpha(), 0);
    EXPECT_EQ(c2.mirror_active->alpha(), 0);
    EXPECT_EQ(c2.slider->x(), 290);
    EXPECT_FALSE(run.c4().door_open->visible());
    EXPECT_FALSE(run.c4().books_zoomin->visible());
    EXPECT_FALSE(run.c5().door_open->visible());
    EXPECT_FALSE(run.c5().chest_open->visible());
    // The clip behind the exit is visible from the start; what holds the player back is the hidden
    // hot spot that leads to closeup 6.
    EXPECT_TRUE(run.c6().door_open->visible());
    auto& lock = run.lock();
    EXPECT_EQ(lock.arrayStates, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(lock.chest_open->visible());
    EXPECT_FALSE(lock.animation->visible());
    EXPECT_TRUE(lock.book->visible());
}

TEST(Room5, HotSpotsAreOneTapTargetEachAndTheDoorsWaitsForTheBook) {
    Room5Run run;
    for (int k = 1; k <= 5; ++k) {
        auto& spot = run.hotSpot(k);
        auto b = spot.getBounds(nullptr);
        // The hit at the centre must be the spot itself. A child of the spot, or a clip lying over
        // it, would be returned instead and fail here.
        EXPECT_EQ(run.h().stage().hitTest(b.x + b.width / 2, b.y + b.height / 2), &spot) << k;
        ASSERT_TRUE(run.tap(spot)) << k;
        // Hot spots count from 1 and the closeups array from 0, hence k - 1.
        EXPECT_EQ(run.room().closeups[k - 1]->parent(), &run.scene()) << k;
        run.back();
    }
    auto& door = run.hotSpot(6);
    auto b = door.getBounds(nullptr);
    // Pressed by coordinates, since the spot is hidden; the press has to pass without opening
    // closeup 6 or bringing up a back button.
    run.pressAt(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(run.c6().parent(), nullptr) << "closed until the book is taken";
    EXPECT_FALSE(Main::backBtn);
    // Opens the way directly, without solving the lock and taking the book, so this test depends
    // on the hot spot alone.
    run.scene().OpenDoor();
    ASSERT_TRUE(run.tap(door));
    EXPECT_EQ(run.c6().parent(), &run.scene());
}

TEST(Room5, PickUpsFlyInFromTheirPointsAndLeaveOnce) {
    struct Case {
        const char* type;
        int closeup;
        Find clip, sceneMirror;
        int x, y;
    };
    // Each row pairs the clip in the closeup with its twin in the room, both of which must vanish
    // on pick-up, and gives the point the item starts from.
    const Case cases[] = {
        {"ItemFluidRoom5", 1, [](Room5Run& r) -> DisplayObject& { return *r.c1().fluid; },
         [](Room5Run& r) -> DisplayObject& { return *r.scene().lighter_fuel; }, 700, 326},
        {"ItemMatchesRoom5", 3, [](Room5Run& r) -> DisplayObject& { return *r.c3().matches; },
         [](Room5Run& r) -> DisplayObject& { return *r.scene().matches; }, 340, 390},
    };
    for (const auto& c : cases) {
        Room5Run run;
        run.open(c.closeup);
        // Looked up after the closeup is opened and from this run, as the rows build a new room
        // each time.
        auto& clip = c.clip(run);
        auto from = run.mark();
        ASSERT_TRUE(run.tap(clip)) << c.type;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"}) << c.type;
        EXPECT_FALSE(clip.visible()) << c.type;
        EXPECT_FALSE(c.sceneMirror(run).visible()) << c.type;
        auto* item = run.item(c.type);
        ASSERT_NE(item, nullptr) << c.type;
        // The table's points are in the room's space and the item's place is relative to the
        // inventory, so the inventory's own position is taken off.
        EXPECT_EQ(item->x(), c.x - Inventory::_instance->x()) << c.type;
        EXPECT_EQ(item->y(), c.y - Inventory::_instance->y()) << c.type;
        // Lets the item's flight finish, so that the second tap meets a quiet inventory.
        run.settle();
        // shown again, it is only a picture
        clip.setVisible(true);
        // The result is deliberately not checked, since what matters is the item list: one entry,
        // not two, even with the clip back in view.
        run.tap(clip);
        EXPECT_EQ(run.items(), std::vector<std::string>{c.type}) << c.type;
    }
}

TEST(Room5, TheFireplaceTakesTheFluidFirstThenAMatch) {
    struct Case {
        const char* what;
        std::vector<std::string> held;
        std::string selected;  // "" for nothing
        bool poured;           // the fluid on the logs before the tap
    };
    // every one of these only clicks
    const Case refusals[] = {
        {"nothing selected", {"ItemFluidRoom5"}, "", false},
        {"the matches before the fluid", {"ItemMatchesRoom5"}, "ItemMatchesRoom5", false},
        {"another item", {"ItemFluidRoom5", "objRoom1"}, "objRoom1", false},
        {"nothing selected, fluid poured", {"ItemMatchesRoom5"}, "", true},
        {"another item, fluid poured", {"ItemMatchesRoom5", "objRoom1"}, "objRoom1", true},
    };
    for (const auto& c : refusals) {
        Room5Run run;
        run.open(2);
        auto& c2 = run.c2();
        // Pouring uses up the fluid, so rows with poured set list only what is held afterwards.
        if (c.poured) {
            run.give("ItemFluidRoom5");
            run.select("ItemFluidRoom5");
            ASSERT_TRUE(run.tap(*c2.btn_flame));
        }
        for (auto& t : c.held) run.give(t);
        if (!c.selected.empty()) run.select(c.selected);
        // Marked after the preparation, because pouring makes sounds of its own.
        auto from = run.mark();
        ASSERT_TRUE(run.tap(*c2.btn_flame)) << c.what;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << c.what;
        EXPECT_EQ(c2.liquid_on->visible(), c.poured) << c.what;
        for (auto& t : c.held) EXPECT_TRUE(run.has(t)) << c.what << ": " << t;
        // Longer than the 1.25 s after which a struck match has lit both fire and mirror, so a
        // refusal that had quietly started the delays would show up here.
        run.h().seconds(1.5);
        EXPECT_FALSE(c2.fire->visible()) << c.what;
        EXPECT_FALSE(c2.mirror_closeup->visible()) << c.what;
    }
}

TEST(Room5, FluidAndAMatchLightTheFireThenTheMirror) {
    Room5Run run;
    run.open(2);
    auto& c2 = run.c2();
    auto& s = run.scene();
    run.give("ItemFluidRoom5");
    run.give("ItemMatchesRoom5");
    // The two items go to the same clip, and the selected one decides what a tap does. After
    // pouring, the selection is back to na, so the matches have to be selected anew.
    run.select("ItemFluidRoom5");
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*c2.btn_flame));
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"Click", "TakeFilm"}));
    EXPECT_TRUE(c2.liquid_on->visible());
    EXPECT_FALSE(run.has("ItemFluidRoom5"));
    EXPECT_EQ(Inventory::getSelectedType(), "na");

    run.select("ItemMatchesRoom5");
    from = run.mark();
    ASSERT_TRUE(run.tap(*c2.btn_flame));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_FALSE(run.has("ItemMatchesRoom5")) << "taken at once";
    run.h().seconds(0.2);
    // the fire has not caught yet: the logs still only click
    from = run.mark();
    // At 0.2 s the match is gone but the fire is still pending. This extra tap must neither
    // restart the delay nor light anything early.
    ASSERT_TRUE(run.tap(*c2.btn_flame));
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_FALSE(c2.fire->visible());
    // Brings the time since the match to 0.35 s. Fire now shows in closeup and room together, and
    // the logs' clip is hidden so they can't be tapped again; the mirror is still to come.
    run.h().seconds(0.15);
    EXPECT_TRUE(c2.fire->visible());
    EXPECT_TRUE(s.fire->visible());
    EXPECT_FALSE(c2.btn_flame->visible());
    EXPECT_FALSE(c2.mirror_closeup->visible());
    EXPECT_FALSE(s.symbols->visible());
    // Set after the fire has become visible, so the Fire sound is shown to come later than the
    // flames, within the next 0.9 s.
    from = run.mark();
    run.h().seconds(0.9);  // 1.25 s after the match
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Fire"});
    EXPECT_TRUE(c2.mirror_closeup->visible());
    EXPECT_TRUE(s.symbols->visible());
    EXPECT_TRUE(s.numbers->visible());
    // The mirror is up, but its symbols are still fading in; at 1.85 s the fade is complete.
    EXPECT_LT(c2.symbols->alpha(), 1);
    run.h().seconds(0.6);
    EXPECT_EQ(c2.symbols->alpha(), 1);
    // the mirror shows no digit before the slider's first stop
    for (int k = 0; k < 10; ++k) EXPECT_EQ(s.digits[k]->alpha(), 0) << k;
}

TEST(Room5, TheDoorsOpenAtTheFirstTapAndShowWhatIsBehindThemAfter) {
    struct Case {
        int closeup;
        Find button, door, sceneDoor, behind;
    };
    // The bookshelf and the cabinet follow the same two-step pattern, so one test body serves
    // both: the first tap opens the doors, and later taps show the books or the lock.
    const Case cases[] = {
        {4, [](Room5Run& r) -> DisplayObject& { return *r.c4().btn_bookshelf; },
         [](Room5Run& r) -> DisplayObject& { return *r.c4().door_open; },
         [](Room5Run& r) -> DisplayObject& { return *r.scene().open_door2; },
         [](Room5Run& r) -> DisplayObject& { return *r.c4().books_zoomin; }},
        {5, [](Room5Run& r) -> DisplayObject& { return *r.c5().btn_interaction; },
         [](Room5Run& r) -> DisplayObject& { return *r.c5().door_open; },
         [](Room5Run& r) -> DisplayObject& { return *r.scene().open_door1; },
         [](Room5Run& r) -> DisplayObject& { return *r.c5().lockPuzzle; }},
    };
    for (const auto& c : cases) {
        Room5Run run;
        run.open(c.closeup);
        auto from = run.mark();
        ASSERT_TRUE(run.tap(c.button(run))) << c.closeup;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"DoorCreak"}) << c.closeup;
        EXPECT_TRUE(c.door(run).visible()) << c.closeup;
        EXPECT_TRUE(c.sceneDoor(run).visible()) << c.closeup;
        EXPECT_FALSE(c.behind(run).visible()) << c.closeup;
        // Going round twice shows that the back press in between hides only what is behind the
        // doors. The doors stay open, so the next tap clicks rather than creaks.
        for (int again = 1; again <= 2; ++again) {
            from = run.mark();
            ASSERT_TRUE(run.tap(c.button(run))) << c.closeup;
            EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << c.closeup;
            EXPECT_TRUE(c.behind(run).visible()) << c.closeup;
            run.back();
        }
    }
}

TEST(Room5, CloseupClipsActOnTheTapNotThePress) {
    struct Case {
        const char* what;
        // Brings the room to the point where the clip can act, such as the fluid poured out of the
        // inventory being selected for the logs, or the chest already open for the book.
        Step reach;
        Find clip;
        std::function<bool(Room5Run&)> acted;
    };
    const Case cases[] = {
        {"fluid", [](Room5Run& r) { r.open(1); }, [](Room5Run& r) -> DisplayObject& { return *r.c1().fluid; },
         [](Room5Run& r) { return r.has("ItemFluidRoom5"); }},
        {"matches", [](Room5Run& r) { r.open(3); }, [](Room5Run& r) -> DisplayObject& { return *r.c3().matches; },
         [](Room5Run& r) { return r.has("ItemMatchesRoom5"); }},
        {"logs",
         [](Room5Run& r) {
             r.open(2);
             r.give("ItemFluidRoom5");
             r.select("ItemFluidRoom5");
         },
         [](Room5Run& r) -> DisplayObject& { return *r.c2().btn_flame; },
         [](Room5Run& r) { return r.c2().liquid_on->visible(); }},
        {"bookshelf", [](Room5Run& r) { r.open(4); },
         [](Room5Run& r) -> DisplayObject& { return *r.c4().btn_bookshelf; },
         [](Room5Run& r) { return r.c4().door_open->visible(); }},
        {"cabinet", [](Room5Run& r) { r.open(5); },
         [](Room5Run& r) -> DisplayObject& { return *r.c5().btn_interaction; },
         [](Room5Run& r) { return r.c5().door_open->visible(); }},
        {"book", [](Room5Run& r) { r.openChest(); }, [](Room5Run& r) -> DisplayObject& { return *r.lock().book; },
         [](Room5Run& r) { return r.has("objRoom5"); }},
        {"exit",
         [](Room5Run& r) {
             // Hot spot 6 is hidden until OpenDoor has run, so closeup 6 can't be opened through
             // it before.
             r.scene().OpenDoor();
             r.open(6);
         },
         [](Room5Run& r) -> DisplayObject& { return *r.c6().door_open; },
         [](Room5Run& r) { return r.scene().roomState == "over"; }},
    };
    for (const auto& c : cases) {
        Room5Run run;
        c.reach(run);
        // Presses the clip but lets go elsewhere. A clip that acted on the press would already
        // have done its work by the next check.
        run.pressAndSlideOff(c.clip(run));
        EXPECT_FALSE(c.acted(run)) << c.what;
        // The same clip then gets a proper tap, which shows that the abandoned press has not used
        // it up.
        ASSERT_TRUE(run.tap(c.clip(run))) << c.what;
        EXPECT_TRUE(c.acted(run)) << c.what;
    }
}

TEST(Room5, BackHidesTheBooksOrTheLockBeforeClosingTheCloseup) {
    struct Case {
        const char* what;
        Step reach;
        std::vector<Find> layers;  // hidden one a press, in this order
    };
    const Case cases[] = {
        {"books",
         [](Room5Run& r) {
             // The first tap opens the bookshelf and the second brings up the books, which leaves
             // one layer above the closeup.
             r.open(4);
             r.tap(*r.c4().btn_bookshelf);
             r.tap(*r.c4().btn_bookshelf);
         },
         {[](Room5Run& r) -> DisplayObject& { return *r.c4().books_zoomin; }}},
        {"lock", [](Room5Run& r) { r.showLock(); }, {[](Room5Run& r) -> DisplayObject& { return *r.c5().lockPuzzle; }}},
        {"books left open, then the lock",
         [](Room5Run& r) {
             r.showLock();
             // Shows the books of closeup 4 while closeup 5 is the open one. The first back press
             // goes to the books, the second to the lock, and the third closes the closeup.
             r.c4().books_zoomin->setVisible(true);
         },
         {[](Room5Run& r) -> DisplayObject& { return *r.c4().books_zoomin; },
          [](Room5Run& r) -> DisplayObject& { return *r.c5().lockPuzzle; }}},
    };
    for (const auto& c : cases) {
        Room5Run run;
        c.reach(run);
        // Fetched before the back presses, so the closeup can still be examined once it has been
        // closed and has no parent.
        auto* open = run.room().closeups[run.room().currentCloseup].get();
        for (auto& layer : c.layers) {
            ASSERT_TRUE(layer(run).visible()) << c.what;
            // A fresh mark per layer: a back press must make exactly one click, whichever layer it
            // hides.
            auto from = run.mark();
            run.back();
            EXPECT_FALSE(layer(run).visible()) << c.what;
            EXPECT_EQ(open->parent(), &run.scene()) << c.what << ": the closeup stays";
            EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << c.what;
        }
        run.back();
        EXPECT_EQ(open->parent(), nullptr) << c.what;
        EXPECT_FALSE(Main::backBtn) << c.what;
    }
}

TEST(Room5, TheExitDoorLeadsIntoRoomSix) {
    Room5Run run;
    // Taking the book is what makes hot spot 6 visible, so this test earns the exit rather than
    // calling OpenDoor.
    ASSERT_TRUE(run.tap(*run.openChest().book));
    run.settle();
    // The first press hides the lock and the second closes closeup 5; with either missing, hot
    // spot 6 would still be behind the closeup.
    run.back();
    run.back();
    ASSERT_TRUE(run.tap(run.hotSpot(6)));
    auto from = run.mark();
    ASSERT_TRUE(run.tap(*run.c6().door_open));
    EXPECT_EQ(run.scene().roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_FALSE(Main::backBtn);
    // the closeup stays open into the snapshot: no back click
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    // The run starts with four chapters done, and leaving by the door records the fifth at once,
    // before room 6 is entered.
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 5);
    // The change of room takes time: the old scene is already marked over at the tap, and room 6
    // is the current one by 0.9 s.
    run.h().seconds(0.9);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 6);
    // The book was still held on the way out, so an empty list shows that room 5's items don't
    // carry over.
    EXPECT_TRUE(run.items().empty());
}

TEST(Room5, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        Step upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room5Run&)> watch;
    };
    const Case cases[] = {
        {"the match just struck",
         [](Room5Run& r) {
             // Stops right after the match is struck, with the delays for both the fire and the
             // mirror still ahead.
             r.open(2);
             r.give("ItemFluidRoom5");
             r.give("ItemMatchesRoom5");
             r.select("ItemFluidRoom5");
             r.tap(*r.c2().btn_flame);
             r.select("ItemMatchesRoom5");
             r.tap(*r.c2().btn_flame);
         },
         [](Room5Run& r) {
             auto fire = r.c2().fire, mirror = r.c2().mirror_closeup;
             // Weighting the mirror by 2 gives each combination its own value, 0 to 3, so a change
             // in either clip shows in the number.
             return std::function<double()>([fire, mirror] { return fire->visible() + 2.0 * mirror->visible(); });
         }},
        {"the digits fading",
         [](Room5Run& r) {
             r.lightFire();
             // Switching stops after 0.2 s leaves two fades running: digit 3 on its way out and
             // digit 7 on its way in.
             r.slideTo(504);
             r.h().seconds(0.2);
             r.slideTo(738);
         },
         [](Room5Run& r) {
             auto a = r.c2().digits[3], b = r.c2().digits[7];
             // With equal weights a fall in one alpha could cancel a rise in the other. The factor
             // 10 keeps them apart: -0.1 and +0.1 add up to +0.9.
             return std::function<double()>([a, b] { return a->alpha() + 10 * b->alpha(); });
         }},
        {"mid-drag",
         [](Room5Run& r) {
             r.lightFire();
             r.startDrag();
             // Moves without releasing, so the closeup is left while it still listens to the
             // pointer.
             r.moveTo(500, 2);
         },
         [](Room5Run& r) {
             auto slider = r.c2().slider;
             // Nothing would change by itself here, so the probe sends a move and a release before
             // reading the slider. It holds the run by reference and must not outlive it.
             return std::function<double()>([slider, &r] {
                 r.h().move(600, 300);
                 r.h().up(600, 300);
                 return slider->x();
             });
         }},
        {"the pause after the lock",
         [](Room5Run& r) {
             r.showLock();
             // The code is complete but the pause has not run out, so the chest's opening is still
             // pending when the room is left.
             r.turnWheels({7, 5, 4, 2});
         },
         [](Room5Run& r) {
             auto chest = r.lock().chest_open;
             return std::function<double()>([chest] { return chest->visible() ? 1.0 : 0.0; });
         }},
        {"the reward animation",
         [](Room5Run& r) {
             r.tap(*r.openChest().book);
             // Thirty frames put the departure inside the reward animation rather than at its
             // first frame.
             r.h().frames(30);
         },
         [](Room5Run& r) {
             return r.rewardWatch(*r.lock().animation);
         }},
    };
    for (const auto& c : cases) {
        Room5Run run;
        c.upTo(run);
        // the closeups outlive their scene here, so only cancelling can stop their work
        auto keep = run.scene().closeups;
        run.expectLeavingStopsEverything(c.watch(run), 6, c.moment);
    }
}

// Everything the road taps lies on the screen, left of the inventory column and
// clear of the back button, however wide the screen (4:3 rests the scene at 0.96).
TEST(Room5, WhatTheRoadTapsIsOnScreenOnEveryWidth) {
    using Things = std::function<std::vector<DisplayObject*>(Room5Run&)>;
    // Pairs a closeup's number with a function that prepares it and returns what to measure. The
    // function runs after the closeup is opened, since the taps in it need clips that are on the
    // stage.
    const std::pair<int, Things> views[] = {
        {1, [](Room5Run& r) -> std::vector<DisplayObject*> { return {r.c1().fluid.get()}; }},
        {2, [](Room5Run& r) -> std::vector<DisplayObject*> {
             auto& c = r.c2();
             // Shown directly instead of lighting the fire, because only the places of the
             // mirror's clips matter here.
             c.mirror_closeup->setVisible(true);
             std::vector<DisplayObject*> v{c.btn_flame.get(), c.symbols.get(), c.numbers.get(), c.slider.get()};
             // the slider at both ends of its track
             r.slideTo(890);
             v.push_back(c.slider.get());
             return v;
         }},
        {3, [](Room5Run& r) -> std::vector<DisplayObject*> { return {r.c3().matches.get()}; }},
        {4, [](Room5Run& r) -> std::vector<DisplayObject*> {
             r.tap(*r.c4().btn_bookshelf);
             return {r.c4().btn_bookshelf.get()};
         }},
        {5, [](Room5Run& r) -> std::vector<DisplayObject*> {
             // Two taps, as in play: the first opens the cabinet and the second shows the lock,
             // whose wheels are then measured.
             r.tap(*r.c5().btn_interaction);
             r.tap(*r.c5().btn_interaction);
             auto& lock = r.lock();
             std::vector<DisplayObject*> v{r.c5().btn_interaction.get()};
             for (auto& w : lock.wheels) v.push_back(w.get());
             // Puts the chest in view without solving the lock, so the wheels and the book can be
             // measured in one visit.
             lock.chest_open->setVisible(true);
             v.push_back(lock.book.get());
             return v;
         }},
        {6, [](Room5Run& r) -> std::vector<DisplayObject*> { return {r.c6().door_open.get()}; }},
    };
    // The first two are 4:3, the third is 16:9 and the last is wider still, so both the
    // scaled-down scene and extra room at the sides are covered.
    const std::pair<int, int> screens[] = {{960, 720}, {1024, 768}, {1280, 720}, {1600, 720}};
    for (auto [w, hgt] : screens) {
        Room5Run run(4, {.screenWidth = w, .screenHeight = hgt});
        run.h().seconds(1);  // the entry zoom is over
        // Makes hot spot 6 visible, so that the loop over the six spots and the visit to closeup 6
        // can include it.
        run.scene().OpenDoor();
        auto check = [&](DisplayObject& o) {
            EXPECT_EQ(run.outOfView(o), "") << w << "x" << hgt << " " << o.name();
        };
        for (int k = 1; k <= 6; ++k) check(run.hotSpot(k));
        for (const auto& [k, things] : views) {
            // Closeups are visited in order within one run, each left completely before the next.
            // Closeup 5 takes two back presses, one for the lock and one for itself, hence the
            // loop that goes on while a back button exists.
            run.open(k);
            for (auto* o : things(run)) check(*o);
            while (Main::backBtn) run.back();
        }
    }
}

}  // namespace room5test
