/*
 * Drives room 1's guided tutorial through taps, presses and simulated seconds, and checks which
 * line shows, where the pointer stands and when the help button is accepted. Each test builds its
 * own Room1Run and walks some or all of one road: the opening, the key, the cigars, the back, the
 * last line. The waits between steps matter, because panels fade and pointers appear on the
 * simulated clock, so a shorter or longer wait tests a different case. Room1::disableHelp is
 * static and reaches across visits, so the tests read it, and in one case set it, directly.
 */
#include "rooms/room1/Room1Fixture.h"

using namespace quorvel;
using fixture::Room1Run;
using rooms::Room1;
using ui::Inventory;

namespace {

// A visible panel alone may be a tutorial line or a brief; the watch button tells the help version
// apart.
bool helpShowing(ui::IntroScreen& intro) { return intro.visible() && intro.watchBtn->visible(); }

}  // namespace

// The refusal is seen in what the tap leaves behind: the click sounds but the panel stays hidden.
// Once the last line has been tapped away, the same tap brings the help panel.
TEST(IntroTutorial, HelpIsRefusedUntilAPassEnds) {
    Room1Run run;
    run.playTutorialOpening();
    // Lets the opening's last line fade. The assertion after it makes sure that a panel seen later
    // can only come from the help tap.
    run.h().seconds(1.5);
    ASSERT_FALSE(run.intro().visible());
    size_t mark = run.mark();
    ASSERT_TRUE(run.tap(*Inventory::_instance->help));
    EXPECT_TRUE(run.playedSince(mark, "Click")) << "the help button still clicks";
    EXPECT_FALSE(run.intro().visible());

    run.playToTheKey();
    // Longer than the three seconds the key's line stays, so the last line later comes up on a
    // faded panel, the guarded case of TheLastLineAfterTheCigars.
    run.h().seconds(4.1);
    run.playToTheCigars();
    run.back();
    ASSERT_TRUE(run.tap(*run.intro().introText));  // the last line away: the end
    EXPECT_TRUE(!Room1::disableHelp);
    // The closing panel must be gone first, because the help button does nothing while a panel is
    // up.
    run.h().seconds(1.1);
    ASSERT_TRUE(run.tap(*Inventory::_instance->help));
    EXPECT_TRUE(helpShowing(run.intro()));
    EXPECT_EQ(run.intro().text1->text(), "\n Stuck? Get hints from the walkthrough!");
}

// Leaving at stage 8 skips the tap that ends the pass. The flag therefore stays true, and a second
// visit in the same run starts with help still refused.
TEST(IntroTutorial, LeavingByTheDoorBeforeTheEndKeepsHelpRefused) {
    Room1Run run;
    run.playTutorialOpening();
    run.playToTheKey();
    run.playToTheCigars();  // within three seconds of the key: the line stays, no guard
    run.back();
    // Stage 8 means that the last line is on show but the pass has not ended.
    ASSERT_EQ(run.intro().tutorialStage, 8);
    ASSERT_TRUE(run.open(4));
    ASSERT_TRUE(run.tap(*run.door().door_open));
    EXPECT_EQ(run.room1().roomState, "over");
    EXPECT_TRUE(Room1::disableHelp);

    // a later visit in the same run
    run.enter(1);
    run.playTutorialOpening();
    run.h().seconds(1.5);
    run.tap(*Inventory::_instance->help);
    EXPECT_FALSE(run.intro().visible());
}

// Tries two early presses: one a second after the start, which the room ignores, and one after
// both opening lines are tapped away, which opens the rug but is not counted. The pass must still
// advance afterwards.
TEST(IntroTutorial, AnEarlyPressOnTheRugIsNotCounted) {
    Room1Run run;
    run.h().seconds(1.0);
    run.pressThrough(run.hotSpot(1));  // before the room takes presses at all
    EXPECT_EQ(run.intro().actionsDone, 0);
    run.h().seconds(1.1);
    run.tap(*run.intro().introText);
    run.h().seconds(0.6);
    run.tap(*run.intro().introText);
    // the stage-1 pointer is 0.4 s away; a press that slips through now opens the rug
    run.pressThrough(run.hotSpot(1));
    EXPECT_EQ(run.rug().parent(), &run.room1());
    EXPECT_EQ(run.intro().actionsDone, 0);
    // Half a second passes the pointer's 0.4 s, so stage 1 begins even though the rug is already
    // open.
    run.h().seconds(0.5);
    EXPECT_EQ(run.intro().tutorialStage, 1);

    // the tutorial still goes on from the press it asks for
    ASSERT_TRUE(run.back());
    // The back has closed the rug that was opened early, so the pointed press can open it anew.
    // This time it counts, and the stage goes from 1 to 2.
    run.pressPointer();
    EXPECT_EQ(run.rug().parent(), &run.room1());
    EXPECT_EQ(run.intro().tutorialStage, 2);
    EXPECT_EQ(run.intro().actionsDone, 2);
    run.pressPointer();
    EXPECT_EQ(run.intro().tutorialStage, 3);
}

TEST(IntroTutorial, TheLastLineAfterTheCigars) {
    struct Case {
        const char* what;
        double waitAfterKey;  // before the road to the cigars goes on
        bool tapPanel;        // end it with a tap on the panel, else with a second back
        // Seconds between the last line coming up and the action that ends the pass; 4 outlasts
        // the closing that stage 7 has scheduled.
        double waitBeforeEnd;
        bool guard;  // L10 comes with the tap guard (the panel had faded)
    };
    for (Case k : {Case{"within 3 s, tapped", 0, true, 0, false}, Case{"within 3 s, faded, second back", 0, false, 4, false},
                   Case{"after the fade, tapped", 4.1, true, 0, true}}) {
        Room1Run run;
        run.playTutorialOpening();
        run.playToTheKey();
        run.h().seconds(k.waitAfterKey);
        run.playToTheCigars();
        ASSERT_TRUE(run.back()) << k.what;
        auto& intro = run.intro();
        EXPECT_EQ(intro.tutorialStage, 8) << k.what;
        EXPECT_EQ(intro.text1->text(), ui::IntroScreen::tutorialLine(10)) << k.what;
        EXPECT_TRUE(intro.visible()) << k.what;
        EXPECT_EQ(intro.selectorBlock->visible(), k.guard) << k.what;
        run.h().seconds(k.waitBeforeEnd);
        EXPECT_TRUE(Room1::disableHelp) << k.what;
        size_t mark = run.mark();
        if (k.tapPanel) {
            ASSERT_TRUE(run.tap(*intro.introText)) << k.what;
        } else {
            EXPECT_FALSE(intro.visible()) << k.what << ": stage 7's closing faded the last line";
            // With no panel left to tap, one more closeup has to be opened to give the second back
            // something to close.
            run.open(3);
            ASSERT_TRUE(run.back()) << k.what;
        }
        EXPECT_FALSE(Room1::disableHelp) << k.what;
        EXPECT_TRUE(run.playedSince(mark, "Click"));
    }
}

// The loop runs twice to show that the doubled click does not build up: the second round gives two
// again, not three or four.
TEST(IntroTutorial, EveryBackAfterTheEndClicksTwice) {
    Room1Run run;
    run.playTutorialOpening();
    run.playToTheKey();
    run.playToTheCigars();
    run.back();
    run.tap(*run.intro().introText);
    run.h().seconds(1.1);
    for (int i = 0; i < 2; ++i) {
        run.open(3);
        size_t mark = run.mark();
        ASSERT_TRUE(run.back());
        int clicks = 0;
        // Counts only plays added since the mark; the comparison yields 1 or 0 and is added
        // directly.
        for (size_t p = mark; p < run.h().sound().plays().size(); ++p) clicks += run.h().sound().plays()[p].name == "Click";
        EXPECT_EQ(clicks, 2);
        run.h().seconds(1.1);
        EXPECT_FALSE(run.intro().visible()) << "the closing runs again on the hidden panel";
    }
}

// The hint depends on the selected piece and on the key not yet being taken. Every row but the
// plain piece 2 one breaks one of these conditions.
TEST(IntroTutorial, OnlyPiecesTwoAndThreeBeforeTheKeyBringTheHint) {
    struct Case {
        const char* what;
        const char* selected;
        bool afterKey;
        bool hint;
    };
    for (Case k : {Case{"piece 1", "ItemLupa1Room1", false, false}, Case{"another item", "ItemKeyRoom1", false, false},
                   Case{"piece 2", "ItemLupa2Room1", false, true}, Case{"piece 2 after the key", "ItemLupa2Room1", true, false},
                   Case{"piece 3 after the key", "ItemLupa3Room1", true, false}}) {
        Room1Run run;
        run.playTutorialOpening();
        run.h().seconds(1.5);
        if (k.afterKey) {
            auto& locks = run.locks();
            // Puts the room into its after-key state directly, picture hidden and flag set,
            // instead of playing the road to the key.
            locks.key->setVisible(false);
            run.room1().keyTaken = true;
        }
        Inventory::addItem(k.selected);
        ASSERT_TRUE(run.select(k.selected)) << k.what;
        ASSERT_EQ(Inventory::getSelectedType(), k.selected);
        EXPECT_EQ(run.intro().visible(), k.hint) << k.what;
        if (k.hint) {
            EXPECT_EQ(run.intro().text1->text(), ui::IntroScreen::tutorialLine(8));
            // The first slot is at (910, 47) in the inventory's own coordinates. Both points are
            // made global, since the pointer and the slot belong to different containers.
            auto tip = run.intro().selector->localToGlobal({0, 0});
            auto firstSlot = Inventory::_instance->localToGlobal({910, 47});
            EXPECT_NEAR(tip.x, firstSlot.x - 10, 0.001) << "the pointer stands by lens piece 1";
        }
    }
}

TEST(IntroTutorial, TheHintEndsWhenTheSelectionEnds) {
    struct Case {
        const char* what;
        bool tapPieceOne;  // else tap the selected piece again
    };
    for (Case k : {Case{"joining piece 1", true}, Case{"deselecting", false}}) {
        Room1Run run;
        run.playTutorialOpening();
        run.h().seconds(1.5);
        run.open(2);
        run.tap(*run.drawers().lupe_handle);
        // A collected item flies to its slot for 0.6 s and ignores taps on the way, so the press
        // has to wait.
        run.h().seconds(0.7);
        run.pressPointer();
        ASSERT_EQ(run.intro().text1->text(), ui::IntroScreen::tutorialLine(8)) << k.what;
        if (k.tapPieceOne) {
            run.pressPointer();
            EXPECT_NE(run.item("ItemLupa12Room1"), nullptr);
        } else {
            run.pressThrough(*run.item("ItemLupa2Room1"));
            EXPECT_EQ(Inventory::getSelectedType(), "na");
        }
        run.h().seconds(1.1);
        EXPECT_FALSE(run.intro().visible()) << k.what;
        // the hint came once: a new selection of piece 3 brings nothing
        run.tap(*run.drawers().btn_drawer);
        run.tap(*run.drawers().lupa);
        run.select("ItemLupa3Room1");
        EXPECT_FALSE(run.intro().visible()) << k.what;
    }
}

// The help panel and the tutorial share one screen object, so what help showed must not stay in
// the way of stage 6's pointer.
TEST(IntroTutorial, ALaterPassStaysPlayableAfterAHelpPanel) {
    Room1Run run;
    // The flag is static, so setting it stands for a finished pass without playing one.
    Room1::disableHelp = false;  // an earlier pass has ended
    run.playTutorialOpening();
    run.h().seconds(1.5);
    ASSERT_TRUE(run.tap(*Inventory::_instance->help));
    ASSERT_TRUE(helpShowing(run.intro()));
    ASSERT_TRUE(run.tap(*run.intro().closeBtn));
    run.h().seconds(1.1);
    ASSERT_FALSE(run.intro().visible());

    run.open(2);
    run.tap(*run.drawers().lupe_handle);
    ASSERT_EQ(run.intro().tutorialStage, 6);
    run.h().seconds(0.7);
    run.pressPointer();  // the guard's opening must reach the slot, not the help panel's backdrop
    EXPECT_EQ(Inventory::getSelectedType(), "ItemLupa2Room1");
    EXPECT_EQ(run.intro().text1->text(), ui::IntroScreen::tutorialLine(8));
}

// The third press schedules a step 0.4 s ahead, and the chapter is entered again before it is due.
// The 0.5 s wait passes that moment, so a step that outlived its game would show as a back arrow
// or as a stage beyond 4.
TEST(IntroTutorial, DelayedStepsDieWithTheirGame) {
    Room1Run run;
    run.h().seconds(2.1);
    run.tap(*run.intro().introText);
    run.h().seconds(0.6);
    run.tap(*run.intro().introText);
    run.h().seconds(0.5);
    run.pressPointer();
    run.pressPointer();
    run.pressPointer();  // lens piece 1: the back arrow is due 0.4 s later
    // Taken before the game is replaced, so that the old panel can still be examined afterwards.
    auto old = run.main->game->intro;
    run.enter(1);  // the chapter chosen again at once: a new game, a new tutorial
    run.h().seconds(0.5);
    EXPECT_FALSE(Main::backBtn) << "no back arrow from the old tutorial over the new room";
    EXPECT_EQ(old->parent(), nullptr) << "the old panel stays off the display";
    EXPECT_EQ(old->tutorialStage, 4);
    run.h().seconds(0.3);
    EXPECT_EQ(run.intro().tutorialStage, 0);
    EXPECT_EQ(run.intro().text1->text(), ui::IntroScreen::tutorialLine(1));
}

// Stage 7's closing is timed from the key, and the player leaves before it is due. Waiting 2.1 s
// brings up room 2's brief and 2 s more pass the three seconds, so a closing still alive would
// fade the brief.
TEST(IntroTutorial, StageSevensClosingLeavesTheNextRoomsBriefAlone) {
    // Declared before the run and so destroyed after it: the fixture room outlives the game that
    // shows it.
    fixture::FixtureRooms room2(3, {2});
    Room1Run run;
    run.playTutorialOpening();
    run.playToTheKey();
    run.playToTheCigars();
    run.back();
    run.open(4);
    run.tap(*run.door().door_open);  // out, well within the 3 s of the key's line
    run.h().seconds(2.1);
    ASSERT_EQ(run.main->game->currentRoom, 2);
    auto& intro = run.intro();
    ASSERT_TRUE(intro.visible());
    ASSERT_EQ(intro.text1->text(), intro.roomText(2));
    run.h().seconds(2);
    EXPECT_TRUE(intro.visible());
    // A visible panel could still be in the middle of a fade; full alpha rules that out.
    EXPECT_EQ(intro.alpha(), 1);
    ASSERT_TRUE(run.tap(*intro.introText));
    EXPECT_TRUE(Game::room->interactionAvailable) << "the brief is still what gates room 2";
}

// The presses go to where the pointer stands, so an error in converting layout to screen positions
// would miss on one of these shapes: 4:3, 16:9 and the much wider 2340 x 1080.
TEST(IntroTutorial, ThePointerFindsItsSpotsOnEveryScreen) {
    struct Case {
        int w, h;
    };
    for (Case k : {Case{1024, 768}, Case{1280, 720}, Case{2340, 1080}}) {
        backend::HeadlessOptions opts;
        opts.screenWidth = k.w;
        opts.screenHeight = k.h;
        Room1Run run(opts);
        run.playTutorialOpening();
        EXPECT_EQ(run.intro().tutorialStage, 5) << k.w << "x" << k.h;
        EXPECT_NE(run.item("ItemLupa1Room1"), nullptr) << k.w << "x" << k.h;
        EXPECT_EQ(run.rug().parent(), nullptr) << k.w << "x" << k.h << ": the pointed back arrow closed the rug";
        run.h().seconds(1.5);
        run.open(2);
        run.tap(*run.drawers().lupe_handle);
        run.h().seconds(0.7);
        run.pressPointer();
        EXPECT_EQ(Inventory::getSelectedType(), "ItemLupa2Room1") << k.w << "x" << k.h;
        run.pressPointer();
        EXPECT_NE(run.item("ItemLupa12Room1"), nullptr) << k.w << "x" << k.h;
    }
}
