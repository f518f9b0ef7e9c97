/*
 * Checks the rules of room 12 outside the two logic puzzles, each on a fresh Room12Run. The main
 * road runs through closeup 1: speakers, remote, code and sliders crack the glass, the pipe breaks
 * it, and taking the painting opens the door in closeup 2. Helpers of the fixture play the road up
 * to the moment a test is about, so a fault early on the road can fail many tests here. Further
 * tests cover refused items, the back button, leaving the room mid-way and the reach of each
 * pressed clip on several screen sizes.
 */
#include <functional>

#include "Room12Fixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/RewardAnimation.h"

namespace room12test {

using quorvel::Main;
using runtime::DisplayObject;
using Objects = std::vector<DisplayObject*>;

// Where the art decides a start, each puzzle starts solvable and unsolved.
TEST(Room12, TheArtStartsEveryPuzzleUnsolved) {
    // These positions come from the artwork, so a changed drawing can break a puzzle without any
    // change to its code.
    Room12Run run;
    auto& c1 = run.c1();
    // the sliders stand where the wave's start scale says, outside their windows
    EXPECT_DOUBLE_EQ(c1.slider1->x(), 782);
    EXPECT_DOUBLE_EQ(c1.slider2->x(), 342);
    // Slider 1 sets the width of wave 2 and slider 2 its height. At the start this gives 782 / 200
    // - 0.45 = 3.46 and, on the next line, 342 / 900 + 0.15 = 0.53. The fixture's tune() moves
    // them to 290 and 765, where both formulas give 1, the scale of wave 1.
    EXPECT_NEAR(c1.slider1->x() / 200 - 0.45, c1.wave2->scaleX(), 1e-9);
    EXPECT_NEAR(c1.slider2->x() / 900 + 0.15, c1.wave2->scaleY(), 1e-9);
    EXPECT_FALSE(r12::CloseupRoom12_1::wavesMatch(c1.wave2->scaleX(), c1.wave2->scaleY()));
    EXPECT_DOUBLE_EQ(c1.wave1->scaleX(), 1);
    EXPECT_DOUBLE_EQ(c1.slider1->y(), 188);
    EXPECT_DOUBLE_EQ(c1.slider2->y(), 421);

    EXPECT_FALSE(run.c2().knobsAligned());
    // Knobs 0, 5 and 7 start turned. The knob tests count on this start, so their tables must
    // change along with it.
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(run.c2().knobs[k]->rotation(), k == 0 || k == 5 || k == 7 ? 90 : 0) << "p" << k;
    EXPECT_FALSE(r12::CloseupRoom12_4::drained(r12::CloseupRoom12_4::START));

    // the pump panel is set up only once its cover is off
    for (auto& e : run.c4().elec) EXPECT_FALSE(e->visible()) << e->name();
    for (auto& b : run.c4().btn) EXPECT_FALSE(b->visible()) << b->name();
    // The water shows in the scene and in closeup 3, and both must start full.
    EXPECT_TRUE(run.scene().water->visible());
    EXPECT_TRUE(run.c3().water->visible());
}

TEST(Room12, PickUpsFlyInFromTheirOwnPlacesOnce) {
    struct Case {
        const char* type;
        std::function<void(Room12Run&)> reach;
        std::function<DisplayObject&(Room12Run&)> clip;
    };
    // Each row carries the shortest way to its item, which also records what that item depends on.
    const Case cases[] = {
        {"Remote", [](Room12Run& r) { r.open(1); }, [](Room12Run& r) -> DisplayObject& { return *r.c1().remote; }},
        {"Speaker1", [](Room12Run& r) { r.open(1); },
         [](Room12Run& r) -> DisplayObject& { return *r.c1().speaker1; }},
        {"Speaker2", [](Room12Run& r) { r.open(1); },
         [](Room12Run& r) -> DisplayObject& { return *r.c1().speaker2; }},
        {"Screwdriver",
         [](Room12Run& r) {
             r.showKnobs();
             r.pressKnobs({1, 6});
             // The lock view stays in front of the open drawer for a while after the last knob, so
             // the screwdriver can be pressed only after this wait.
             r.h().seconds(0.9);
         },
         [](Room12Run& r) -> DisplayObject& { return *r.c2().screwdriver; }},
        // the pipe is free from the start: no bolt, cover or pump panel first
        {"Pipe", [](Room12Run& r) { r.open(4); }, [](Room12Run& r) -> DisplayObject& { return *r.c4().pipe; }},
    };
    for (const auto& c : cases) {
        Room12Run run;
        c.reach(run);
        auto& clip = c.clip(run);
        ASSERT_TRUE(clip.visible()) << c.type;
        auto from = run.mark();
        run.press(clip);
        EXPECT_FALSE(clip.visible()) << c.type;
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"}) << c.type;
        // Looked up before any time passes, while the item still stands at the start of its
        // flight.
        auto* item = run.item(c.type);
        ASSERT_NE(item, nullptr) << c.type;
        auto inv = Inventory::_instance;
        // The clip's position is cut to a whole number before the inventory's is subtracted: a
        // clip at 412.6 counts as 412.
        EXPECT_EQ(item->x(), int(clip.x()) - inv->x()) << c.type;
        EXPECT_EQ(item->y(), int(clip.y()) - inv->y()) << c.type;
        run.settle();
        from = run.mark();
        // Pressed again at the same place: neither a second item nor a sound may follow.
        run.press(clip);
        EXPECT_EQ(run.items(), std::vector<std::string>{c.type}) << c.type;
        EXPECT_TRUE(run.soundsSince(from).empty()) << c.type;
    }
}

TEST(Room12, TheSpotsAppearWithTheSecondSpeakerWhicheverCameFirst) {
    for (int first : {1, 2}) {
        Room12Run run;
        run.open(1);
        auto& c = run.c1();
        run.press(first == 1 ? *c.speaker1 : *c.speaker2);
        // The spots depend on speaker 2 alone. Taken first, it shows them at once, before speaker
        // 1 is picked up; taken second, it shows them then.
        EXPECT_EQ(c.sp_btn1->visible(), first == 2) << first;
        EXPECT_EQ(c.sp_btn2->visible(), first == 2) << first;
        run.press(first == 1 ? *c.speaker2 : *c.speaker1);
        EXPECT_TRUE(c.sp_btn1->visible()) << first;
        EXPECT_TRUE(c.sp_btn2->visible()) << first;
    }
}

TEST(Room12, EitherSpeakerFitsEitherSpotAndASpotTakesOne) {
    for (const char* type : {"Speaker1", "Speaker2"})
        for (int spot : {1, 2}) {
            Room12Run run;
            run.takeSpeakers();
            auto& c = run.c1();
            auto& btn = spot == 1 ? *c.sp_btn1 : *c.sp_btn2;
            // The clip that appears belongs to the spot and not to the speaker: Speaker2 put on
            // spot 1 shows speaker1_moved.
            auto& placed = spot == 1 ? *c.speaker1_moved : *c.speaker2_moved;
            auto& other = spot == 1 ? *c.speaker2_moved : *c.speaker1_moved;
            std::string label = std::string(type) + " on spot " + std::to_string(spot);
            run.select(type);
            auto from = run.mark();
            run.press(btn);
            EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Whoosh"}) << label;
            EXPECT_FALSE(btn.visible()) << label;
            EXPECT_TRUE(placed.visible()) << label;
            EXPECT_FALSE(other.visible()) << label;
            EXPECT_FALSE(run.has(type)) << label;
            EXPECT_EQ(Inventory::getSelectedType(), "na") << label;

            // the spot is taken: the other speaker stays in hand
            std::string rest = std::string(type) == "Speaker1" ? "Speaker2" : "Speaker1";
            // The other speaker would be accepted by a free spot, so a refusal here can only mean
            // that this one is taken.
            run.select(rest);
            from = run.mark();
            run.press(btn);
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
            EXPECT_TRUE(run.has(rest)) << label;
            EXPECT_FALSE(other.visible()) << label;
        }
}

TEST(Room12, ItemUsesRefuseOtherItemsAndNone) {
    struct Case {
        const char* what;
        std::function<void(Room12Run&)> reach;
        std::function<DisplayObject&(Room12Run&)> spot;
        const char* wrong;
        std::function<bool(Room12Run&)> untouched;
    };
    // Each row stops just before the step it tests, so the selected item is the one thing missing.
    // In the glass row the tone has already done its work and only the pipe is lacking.
    const Case cases[] = {
        {"speaker spot", [](Room12Run& r) { r.takeSpeakers(); },
         [](Room12Run& r) -> DisplayObject& { return *r.c1().sp_btn1; }, "Remote",
         [](Room12Run& r) { return r.c1().sp_btn1->visible() && !r.c1().speaker1_moved->visible(); }},
        {"TV", [](Room12Run& r) { r.open(1); }, [](Room12Run& r) -> DisplayObject& { return *r.c1().tv_btn; },
         "Speaker1",
         [](Room12Run& r) { return !r.c1().unlock_screen->visible() && !r.c1().tvPuzzle->visible(); }},
        {"cracked glass", [](Room12Run& r) { r.crackGlass(); },
         [](Room12Run& r) -> DisplayObject& { return *r.c1().glass_cracked; }, "Screwdriver",
         [](Room12Run& r) { return r.c1().glass_cracked->visible() && !r.c1().painting_free->visible(); }},
        {"bolt", [](Room12Run& r) { r.showPanel(); },
         [](Room12Run& r) -> DisplayObject& { return *r.c4().bolts[0]; }, "Pipe",
         [](Room12Run& r) { return r.c4().bolts[0]->visible() && r.c4().counter == 0; }},
    };
    for (const auto& c : cases)
        for (bool selectWrong : {false, true}) {
            Room12Run run;
            c.reach(run);
            run.give(c.wrong);
            if (selectWrong) run.select(c.wrong);
            auto from = run.mark();
            run.press(c.spot(run));
            std::string label = std::string(c.what) + (selectWrong ? " with " + std::string(c.wrong) : " with nothing");
            EXPECT_TRUE(c.untouched(run)) << label;
            EXPECT_TRUE(run.has(c.wrong)) << label;
            EXPECT_EQ(Inventory::getSelectedType(), selectWrong ? c.wrong : "na") << label;
            EXPECT_TRUE(run.soundsSince(from).empty()) << label;
        }
}

TEST(Room12, TheRemoteSwitchesTheTvOnAndEveryLaterTapOpensIt) {
    // The later tap is tried with nothing in hand and with an item selected, because after the
    // remote has been used the TV must no longer care what is held.
    for (const char* held : {"", "Speaker1"}) {
        Room12Run run;
        run.open(1);
        run.give("Remote");
        run.select("Remote");
        auto from = run.mark();
        run.press(*run.c1().tv_btn);
        auto& c = run.c1();
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"UICLICK"}) << held;
        EXPECT_TRUE(c.unlock_screen->visible()) << held;
        // Switching on and opening are two separate presses. The first uses up the remote and
        // lights the screen, and the view waits for the next tap.
        EXPECT_FALSE(c.tvPuzzle->visible()) << held;
        EXPECT_FALSE(run.has("Remote")) << held;

        if (*held) {
            run.give(held);
            run.select(held);
        }
        from = run.mark();
        run.press(*c.tv_btn);
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"}) << held;
        EXPECT_TRUE(c.tvPuzzle->visible()) << held;
        // The wheels all start at 1, so the code still has to be set by hand.
        for (auto& d : c.digits) EXPECT_EQ(d->text(), "1") << held;
        if (*held) {
            // The tap that opens the view must not use up the item that happened to be selected.
            EXPECT_TRUE(run.has(held));
        }
    }
}

TEST(Room12, TheGlassWaitsForTheToneThenOnlyForThePipe) {
    Room12Run run;
    run.reachTuning();
    run.give("Pipe");
    run.select("Pipe");
    auto& c = run.c1();
    // Presses the place of the cracked glass whether or not the clip is showing, so the same press
    // serves before and after the crack.
    auto pressGlass = [&] { run.press(*c.glass_cracked); };
    run.back();  // the TV view
    // The code is in but the waves are not matched yet: the pipe has no effect and is not used up.
    pressGlass();
    EXPECT_FALSE(c.painting_free->visible());
    EXPECT_TRUE(run.has("Pipe"));

    // a second passes between the tone and the crack
    run.press(*c.tv_btn);
    run.tune();
    EXPECT_TRUE(c.tuned());
    run.back();
    // Stays just under the one-second pause. tuned() is already true, so the match by itself must
    // not be enough to break the glass.
    run.h().seconds(0.9);
    pressGlass();
    EXPECT_FALSE(c.glass_cracked->visible());
    EXPECT_TRUE(run.has("Pipe"));

    // 0.9 + 0.2 makes 1.1 seconds, just past the pause.
    run.h().seconds(0.2);
    ASSERT_TRUE(c.glass_cracked->visible());
    auto from = run.mark();
    // The pipe was selected once, near the start. It works here without a new selection, so
    // neither the refused presses nor the work on the TV may have dropped it.
    pressGlass();
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"VaseBreak"});
    EXPECT_FALSE(c.glass_cracked->visible());
    EXPECT_TRUE(c.glass_broken->visible());
    EXPECT_TRUE(c.painting_free->visible());
    EXPECT_FALSE(run.has("Pipe"));
}

TEST(Room12, TheBoltsWantTheScrewdriverAndTheCoverComesOffAtTheFourth) {
    Room12Run run;
    run.showPanel();
    // shown again: the bolts are armed once more, not twice
    run.back();
    run.press(*run.c4().pool_puzzle_btn);
    run.give("Screwdriver");
    run.select("Screwdriver");
    auto& c = run.c4();
    // Three bolts change nothing but the count and themselves: both covers stay on and the
    // screwdriver stays in the inventory.
    for (int k = 1; k <= 3; ++k) {
        auto from = run.mark();
        run.press(*c.bolts[k - 1]);
        // Exactly one sound for one bolt; a handler attached twice by the second showing would
        // play it twice or count too far.
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"MetalRotate"}) << k;
        EXPECT_EQ(c.counter, k);
        EXPECT_FALSE(c.bolts[k - 1]->visible()) << k;
        EXPECT_TRUE(c.cover->visible()) << k;
        EXPECT_TRUE(run.scene().cover->visible()) << k;
        EXPECT_TRUE(run.has("Screwdriver")) << k;
        // the panel's own cover does not answer yet
        from = run.mark();
        run.press(*c.panel_cover);
        EXPECT_TRUE(run.soundsSince(from).empty()) << k;
        EXPECT_TRUE(c.panel_cover->visible()) << k;
    }
    auto from = run.mark();
    run.press(*c.bolts[3]);
    // One sound is the bolt's own and the second goes with the cover coming off, so the fourth
    // bolt differs from the other three.
    EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"MetalRotate", "MetalRotate"}));
    EXPECT_EQ(c.counter, 4);
    // The screwdriver serves all four bolts and is used up by the last one, not by the first.
    EXPECT_FALSE(run.has("Screwdriver"));
    EXPECT_FALSE(c.cover->visible());
    EXPECT_FALSE(run.scene().cover->visible());
    // Two covers are involved. The outer one falls with the last bolt, while the panel's own cover
    // has to be tapped away, and that tap brings up the tiles and buttons.
    EXPECT_TRUE(c.panel_cover->visible());

    from = run.mark();
    run.press(*c.panel_cover);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
    EXPECT_FALSE(c.panel_cover->visible());
    EXPECT_EQ(c.frames(), r12::CloseupRoom12_4::START);
    for (auto& e : c.elec) EXPECT_TRUE(e->visible()) << e->name();
    for (auto& b : c.btn) EXPECT_TRUE(b->visible()) << b->name();
}

TEST(Room12, ThePaintingGoesToTheFirstFreeSlot) {
    struct Case {
        std::vector<std::string> held;
        int slot, specialY;
    };
    // The frame moves 90.5 down for each slot: 49, 139.5 and 230.
    const Case cases[] = {
        {{}, 0, 49},
        {{"Screwdriver"}, 1, 139},  // 139.5 cut to a whole number
        {{"Screwdriver", "Speaker1"}, 2, 230},
    };
    for (const auto& c : cases) {
        Room12Run run;
        run.breakGlass();
        // Added after the pipe has been used, so that these items alone decide which slot is the
        // first free one.
        for (auto& t : c.held) run.give(t);
        ASSERT_TRUE(Inventory::enabled);
        auto& c1 = run.c1();
        auto from = run.mark();
        run.press(*c1.painting_free);
        EXPECT_EQ(run.soundsSince(from), (std::vector<std::string>{"succ", "Collect"}));
        EXPECT_TRUE(c1.room12Complete);
        EXPECT_FALSE(c1.painting_free->visible());
        EXPECT_FALSE(run.c2().door_closed->visible());
        ASSERT_TRUE(Inventory::items[c.slot]);
        EXPECT_EQ(Inventory::items[c.slot]->type, "objRoom12");
        // The painting starts its flight from its place behind the glass, cut to a whole number
        // like the other pick-ups.
        EXPECT_EQ(Inventory::items[c.slot]->x(), int(c1.painting_free->x()) - Inventory::_instance->x());
        run.expectFrozenAt(c.specialY);

        // once only
        from = run.mark();
        // A second press during the reward must neither add another painting nor start the
        // animation again.
        run.press(*c1.painting_free);
        EXPECT_TRUE(run.soundsSince(from).empty());

        auto& anim = *c1.animation;
        run.expectRewardGrows(anim, *c1.room12Target);
        run.h().seconds(4.2);
        EXPECT_FALSE(anim.visible());
        EXPECT_FALSE(c1.reward()->running());
    }
}

TEST(Room12, TheDoorIsTheWayOutOnlyOnceThePaintingIsTaken) {
    Room12Run run;
    run.open(2);
    auto from = run.mark();
    // Tried first with the painting untouched: the press is ignored without a sound and the
    // closeup stays open.
    run.press(*run.c2().exit_btn);
    EXPECT_TRUE(run.soundsSince(from).empty());
    EXPECT_EQ(run.scene().roomState, "play");
    EXPECT_EQ(run.c2().parent(), &run.scene());
    // The road below begins by opening closeup 1, so closeup 2 has to be closed first.
    run.closeAll();

    run.breakGlass();
    run.press(*run.c1().painting_free);
    run.closeAll();
    run.open(2);
    // The door was changed while closeup 2 was closed, and it must show open when the closeup
    // comes back.
    EXPECT_FALSE(run.c2().door_closed->visible());
    from = run.mark();
    run.press(*run.c2().exit_btn);
    EXPECT_EQ(run.scene().roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_FALSE(Main::backBtn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 12);
    // The room is over at the press, but the next room arrives only after this wait.
    run.h().seconds(0.9);
    EXPECT_EQ(quorvel::Game::_instance->currentRoom, 13);
    EXPECT_TRUE(run.items().empty());
}

TEST(Room12, BackHidesTheInnerViewsBeforeClosingTheCloseup) {
    Room12Run run;
    run.open(2);
    // Two of these views belong to closeups 1 and 4, though only closeup 2 is open. The back
    // button works through one list for the whole room, so a view left visible elsewhere would
    // take a press before the open closeup closes.
    DisplayObject* layers[] = {run.c1().tvPuzzle.get(), run.c2().drawerPuzzle.get(), run.c2().drawer_closeup.get(),
                               run.c4().panel_puzzle.get()};
    for (auto* l : layers) l->setVisible(true);
    run.expectBacksHideInOrder(layers, run.c2());
    run.expectBackCloses(run.c2());

    // a view hidden by the back shows again as it was left
    run.showKnobs();
    // Knob 0 starts at 90 and turns back to 0, while knob 1 in the same row goes to 90. Finding
    // both angles again below shows that the puzzle was hidden and not set up anew.
    run.pressKnobs({0});
    run.back();
    run.back();
    EXPECT_TRUE(run.c2().drawer_closeup->isAlive());
    run.press(*run.c2().drawer_closeup_btn);
    run.press(*run.c2().unlock_puzzle_btn);
    EXPECT_EQ(run.c2().knobs[0]->rotation(), 0);
    EXPECT_EQ(run.c2().knobs[1]->rotation(), 90);
}

namespace {
// Whether a clip shows, and how often a sound has started.
std::function<double()> shownAndPlayed(Room12Run& r, std::shared_ptr<runtime::MovieClip> clip, const char* sound) {
    // Packs two facts into one number. Visibility adds 0 or 1 and each play adds 2, so no change
    // of one can hide a change of the other: shown after one play is 3, hidden after two is 4.
    return [clip, sound, &r] { return clip->visible() + 2.0 * fixture::plays(r.h(), sound); };
}
}  // namespace

TEST(Room12, LeavingMidWayLeavesNothingRunning) {
    struct Case {
        const char* moment;
        std::function<void(Room12Run&)> upTo;
        // what would still change if the room's work outlived it
        std::function<std::function<double()>(Room12Run&)> watch;
    };
    const Case cases[] = {
        {"the pause after the code",
         [](Room12Run& r) {
             // The same steps as reachTuning() but without its wait, so the room is left while the
             // tuning display is still due to appear.
             r.placeSpeakers();
             r.switchTvOn();
             r.enterCode();
         },
         [](Room12Run& r) {
             auto bg = r.c1().ferquencyBg;
             return std::function<double()>([bg] { return bg->visible() ? 1.0 : 0.0; });
         }},
        {"a slider held",
         [](Room12Run& r) {
             r.reachTuning();
             auto& s = *r.c1().slider1;
             // The pointer goes down and is never released, so the drag is still on when the room
             // is left.
             r.downAt(s.x(), s.y());
             r.h().frames(1);
             r.moveAt(600, s.y());
             r.h().frames(1);
         },
         [](Room12Run& r) {
             auto slider = r.c1().slider1, wave = r.c1().wave2;
             return std::function<double()>([slider, wave, &r] {
                 // A forgotten drag shows itself only when the pointer moves, so the watcher moves
                 // it on each reading. With the slider at 600 the wave's scale is 600 / 200 - 0.45
                 // = 2.55 and the result 3150; a drag still alive would pull both to 300 and 1.05,
                 // giving 1350.
                 r.h().move(300, 188);
                 r.h().frames(2);
                 return slider->x() + 1000 * wave->scaleX();
             });
         }},
        {"the second after the tone",
         [](Room12Run& r) {
             r.reachTuning();
             // Leaves within the one-second pause, before the glass has cracked.
             r.tune();
         },
         [](Room12Run& r) { return shownAndPlayed(r, r.c1().glass_cracked, "VaseBreak"); }},
        {"the drawer sliding open",
         [](Room12Run& r) {
             r.showKnobs();
             // Leaves right after the last knob, with the slide sound and the hiding of the lock
             // view both still to come.
             r.pressKnobs({1, 6});
         },
         [](Room12Run& r) { return shownAndPlayed(r, r.c2().drawerPuzzle, "HeavySlide"); }},
        {"the reward animation",
         [](Room12Run& r) {
             r.breakGlass();
             r.press(*r.c1().painting_free);
             r.h().frames(30);
         },
         [](Room12Run& r) {
             return r.rewardWatch(*r.c1().animation);
         }},
    };
    for (const auto& c : cases) {
        Room12Run run;
        c.upTo(run);
        // the closeups outlive their scene here, so only cancelling can stop their work
        auto keep = run.scene().closeups;
        // The watcher is made while the closeups can still be reached through the room, then read
        // once the room has been left.
        run.expectLeavingStopsEverything(c.watch(run), 13, c.moment);
    }
}

namespace {
// Everything the road presses lies on the screen, left of the inventory column
// and clear of the back button and the more-games button, however wide the screen.
void expectInReach(Room12Run& run, DisplayObject& o, const std::string& screen) {
    // outOfView() answers with text, so a failure prints its reason together with the screen size
    // and the clip's name.
    EXPECT_EQ(run.outOfView(o), "") << screen << " " << o.name();
}
}  // namespace

TEST(Room12, WhatTheRoadPressesIsInReachOnEveryWidth) {
    using Things = std::function<Objects(Room12Run&)>;
    const std::pair<int, Things> views[] = {
        {1, [](Room12Run& r) -> Objects {
             auto& c = r.c1();
             // Shown by hand instead of played for, since only positions matter here. The wheels
             // sit inside the TV view, so that view has to be shown too.
             for (DisplayObject* o : Objects{c.sp_btn1.get(), c.sp_btn2.get(), c.tvPuzzle.get(),
                                             c.glass_cracked.get(), c.painting_free.get()})
                 o->setVisible(true);
             Objects v{c.remote.get(), c.speaker1.get(), c.speaker2.get(), c.sp_btn1.get(), c.sp_btn2.get(),
                       c.tv_btn.get(), c.glass_cracked.get(), c.painting_free.get()};
             for (auto& w : c.wheels) v.push_back(w.get());
             return v;
         }},
        {2, [](Room12Run& r) -> Objects {
             auto& c = r.c2();
             c.drawer_closeup->setVisible(true);
             c.drawerPuzzle->setVisible(true);
             Objects v{c.drawer_closeup_btn.get(), c.exit_btn.get(), c.unlock_puzzle_btn.get(), c.screwdriver.get()};
             for (auto& k : c.knobs) v.push_back(k.get());
             return v;
         }},
        {4, [](Room12Run& r) -> Objects {
             auto& c = r.c4();
             // Showing the panel is not enough: its buttons are hidden one by one until the cover
             // is off.
             c.panel_puzzle->setVisible(true);
             for (auto& b : c.btn) b->setVisible(true);
             Objects v{c.pool_puzzle_btn.get(), c.pipe.get(), c.panel_cover.get()};
             for (auto& b : c.bolts) v.push_back(b.get());
             for (auto& b : c.btn) v.push_back(b.get());
             return v;
         }},
    };
    // From 4:3 up to 20:9. The height is nearly the same throughout, so it is mainly the width
    // that puts the layout to the test.
    const std::pair<int, int> screens[] = {{960, 720}, {1024, 768}, {1280, 720}, {1600, 720}};
    for (auto [w, hgt] : screens) {
        std::string screen = std::to_string(w) + "x" + std::to_string(hgt);
        {
            Room12Run run(11, {.screenWidth = w, .screenHeight = hgt});
            run.h().seconds(1);  // the entry zoom is over
            // The hot spots in the scene are checked before any closeup is opened, among them the
            // one for closeup 3, which has no row in the table above.
            for (int k = 1; k <= 4; ++k) expectInReach(run, run.hotSpot(k), screen);
            for (const auto& [k, things] : views) {
                run.open(k);
                for (auto* o : things(run)) expectInReach(run, *o, screen);
                // Views forced visible would stay in front of the next closeup, so they are all
                // closed between rows.
                run.closeAll();
            }
        }
        // the sliders at both ends of their tracks
        Room12Run run(11, {.screenWidth = w, .screenHeight = hgt});
        // Played properly on a new run, because the sliders take presses only once the speakers
        // are placed and the code is entered.
        run.reachTuning();
        for (double x : {270.0, 862.0}) {
            run.slide(*run.c1().slider1, x);
            run.slide(*run.c1().slider2, x);
            expectInReach(run, *run.c1().slider1, screen);
            expectInReach(run, *run.c1().slider2, screen);
        }
        // Proves that the drag really reached the right-hand end. Sliders that ignored it would
        // have passed the checks above from wherever they stood.
        EXPECT_DOUBLE_EQ(run.c1().slider1->x(), 862) << screen;
    }
}

}  // namespace room12test
