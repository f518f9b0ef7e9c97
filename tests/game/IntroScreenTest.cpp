/*
 * Checks the narrator panel in its three uses: the brief shown about a second after a room is
 * entered, the help panel opened from the inventory, and the rating prompt of room 5. The tests
 * steer a headless game by taps and simulated time, often looking just before and just after
 * something is due. One panel serves all three uses, so its text and visible buttons tell them
 * apart. Dismissing it opens the room to presses, restores the sound levels and, in room 5, starts
 * the wait for the prompt.
 */
#include <set>

#include "GameFixture.h"
#include "quorvel/FXSounds.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/OptionsMenu.h"

using namespace quorvel;
using ui::IntroScreen;

namespace {

// A game in fixture rooms, with the narrator panel at hand.
struct PanelRun : fixture::GameRun {
    explicit PanelRun(backend::HeadlessOptions opts = {}) : GameRun(opts) {}
    PanelRun(int screenWidth, int screenHeight) : GameRun(screen(screenWidth, screenHeight)) {}
    // Static because the base needs its result before this object exists.
    static backend::HeadlessOptions screen(int w, int h) {
        backend::HeadlessOptions opts;
        opts.screenWidth = w;
        opts.screenHeight = h;
        return opts;
    }
    // Looked up on each call because entering a room brings a new panel; a reference kept across
    // an entry names the old one.
    IntroScreen& intro() { return *main->game->intro; }
    // A tap on the panel away from its buttons: its backdrop, top left.
    void tapPanel() { h().tapAt(5, 5); }
    void tapHelp() { press(*ui::Inventory::_instance->help); }
    // Enters room n and dismisses its brief.
    void enterPastTheBrief(int n) {
        enter(n);
        // The brief comes between 0.9 and 1.05 s after entry. On return the panel is still fading,
        // and in room 5 the wait for the prompt has just begun.
        h().seconds(1.05);
        tapPanel();
    }
    size_t playsNow() { return h().sound().plays().size(); }
    // Looks only at plays made after the mark from playsNow, since the list also holds older plays
    // of the same name.
    bool played(const std::string& name, size_t since) {
        auto& plays = h().sound().plays();
        for (size_t i = since; i < plays.size(); ++i)
            if (plays[i].name == name) return true;
        return false;
    }
    // The last child is drawn on top. Help and the prompt must lie above everything in main, while
    // the brief is checked as the top child of main->game.
    bool onTopOfRoot() { return main->getChildAt(main->numChildren() - 1) == &intro(); }
    // The alpha check rules out a panel that is still fading, and the text check rules out the
    // other uses of the panel.
    bool ratePromptShowing() {
        return intro().visible() && intro().alpha() == 1 && intro().rateBtn->visible() &&
               intro().text1->text() == intro().rateText();
    }
};

}  // namespace

TEST(IntroScreen, TheBriefNamesTheRoomAndHoldsItsHotSpots) {
    fixture::FixtureRooms rooms(3);
    for (int n : {2, 9, 20}) {
        PanelRun run;
        run.enter(n);
        auto& intro = run.intro();
        run.h().seconds(0.9);
        EXPECT_FALSE(intro.visible()) << "room " << n;
        size_t mark = run.playsNow();
        run.h().seconds(0.15);
        ASSERT_TRUE(intro.visible()) << "room " << n;
        EXPECT_EQ(intro.text1->text(), intro.roomText(n));
        EXPECT_TRUE(intro.roomPostCard->visible());
        EXPECT_EQ(intro.pictureFrame->currentFrame(), n);
        EXPECT_TRUE(run.played("Whoosh", mark));
        EXPECT_EQ(run.main->game->getChildAt(run.main->game->numChildren() - 1), &intro)
            << "above the scene, the strip and the inventory";

        // the scene ignores its hot spots until the brief goes, even a press that reaches one
        auto& hotSpot = *run.room().child("closeup_btn_1");
        // Dispatched on the hot spot itself, so that hit testing plays no part and the room alone
        // has to refuse the press.
        runtime::MouseEvent press(runtime::MouseEvent::MOUSE_DOWN, 0, 0);
        hotSpot.dispatchEvent(press);
        EXPECT_EQ(run.room().closeups[0]->parent(), nullptr);

        mark = run.playsNow();
        run.tapPanel();
        EXPECT_TRUE(run.played("Click", mark));
        // The room opens at the tap, not when the fade ends about a second later.
        EXPECT_TRUE(run.room().interactionAvailable);
        run.h().seconds(0.5);
        EXPECT_TRUE(intro.visible()) << "fading";
        run.h().seconds(0.55);
        EXPECT_FALSE(intro.visible());
        run.press(hotSpot);
        EXPECT_EQ(run.room().closeups[0]->parent(), &run.room());
    }
}

TEST(IntroScreen, EveryBriefIsAShortPlainText) {
    fixture::FixtureRooms rooms(3);
    PanelRun run;
    run.enter(2);
    std::set<std::string> seen;
    // Room 1 is left out, so its text is not held to these limits. The insert gives false for a
    // text already seen.
    for (int n = 2; n <= 20; ++n) {
        const std::string& t = run.intro().roomText(n);
        EXPECT_GE(t.size(), 63u) << "room " << n;
        EXPECT_LE(t.size(), 144u) << "room " << n;
        EXPECT_EQ(t.find('<'), std::string::npos) << "room " << n;
        EXPECT_TRUE(seen.insert(t).second) << "room " << n << " repeats a brief";
    }
}

TEST(IntroScreen, DismissalRestoresTheLevelsTheSwitchesShow) {
    struct Case {
        bool effects, music, videoPlaying;
        double effectsLevel, musicLevel;
    };
    fixture::FixtureRooms rooms(3);
    for (Case k : {Case{true, true, false, 1, 1}, Case{true, false, false, 1, 0}, Case{false, true, false, 0, 1},
                   Case{true, true, true, 0, 0}}) {
        PanelRun run;
        auto& o = *run.main->options;
        // Only the visibility of the switches is set, with no click on them, so the levels after
        // the dismissal must be derived from what is visible. With effects off and music on, that
        // is 0 and 1.
        o.soundsBtn->setVisible(k.effects);
        o.soundsOffBtn->setVisible(!k.effects);
        o.musicOnBtn->setVisible(k.music);
        o.musicOffBtn->setVisible(!k.music);
        run.enter(4);
        // Puts the effects level at 0, so that a 1 after the tap can only come from the dismissal.
        run.h().rt().deactivate();
        ASSERT_EQ(FXSounds::effectsLevel, 0);
        // A playing video overrides the switches: the last case has both on and must still end at
        // 0 and 0.
        run.main->videoPlaying = k.videoPlaying;
        run.h().seconds(1.05);
        run.tapPanel();
        EXPECT_EQ(FXSounds::effectsLevel, k.effectsLevel) << k.effects << k.music << k.videoPlaying;
        EXPECT_EQ(FXSounds::musicLevel, k.musicLevel) << k.effects << k.music << k.videoPlaying;
    }
}

TEST(IntroScreen, RoomFiveAsksForARatingOncePerEntry) {
    struct Case {
        const char* button;
        bool clicks;
    };
    fixture::FixtureRooms rooms(3);
    for (Case k : {Case{"closeBtn", true}, Case{"rateBtn", false}}) {
        PanelRun run;
        run.enterPastTheBrief(5);
        auto& intro = run.intro();
        // The delay runs from the dismissal, so 0.9 s is just short of the prompt and the next
        // 0.15 s passes it.
        run.h().seconds(0.9);
        EXPECT_FALSE(run.ratePromptShowing());
        size_t mark = run.playsNow();
        run.h().seconds(0.15);
        ASSERT_TRUE(run.ratePromptShowing()) << k.button;
        EXPECT_TRUE(intro.closeBtn->visible());
        EXPECT_FALSE(intro.watchBtn->visible());
        EXPECT_FALSE(intro.roomPostCard->visible());
        EXPECT_TRUE(run.onTopOfRoot());
        EXPECT_FALSE(run.played("Whoosh", mark)) << "the prompt comes silently";

        mark = run.playsNow();
        run.tapPanel();
        EXPECT_TRUE(run.ratePromptShowing()) << "only its buttons close the prompt";
        run.press(*intro.child(k.button));
        EXPECT_EQ(run.played("Click", mark), k.clicks) << k.button;
        // Long enough for the fade of about 1 s and for the delay of another prompt, had one been
        // started.
        run.h().seconds(3);
        EXPECT_FALSE(intro.visible()) << k.button << ": no second prompt";

        // a help panel closed afterwards brings none either
        run.tapHelp();
        ASSERT_TRUE(intro.watchBtn->visible());
        run.press(*intro.closeBtn);
        run.h().seconds(2.1);
        EXPECT_FALSE(intro.visible()) << k.button;

        // a new entry into the room asks again
        run.enterPastTheBrief(5);
        // The reference intro belongs to the earlier entry, so this check goes through run, which
        // looks up the new panel.
        run.h().seconds(1.05);
        EXPECT_TRUE(run.ratePromptShowing()) << k.button;
    }
}

TEST(IntroScreen, AHelpPanelClosedBeforeRoomFivesBriefAlsoBringsThePrompt) {
    fixture::FixtureRooms rooms(3);
    PanelRun run;
    run.enter(5);
    // Half a second is too early for the brief, so help is the first panel to open here.
    run.h().seconds(0.5);
    run.tapHelp();
    ASSERT_TRUE(run.intro().watchBtn->visible());
    run.press(*run.intro().closeBtn);
    EXPECT_TRUE(run.room().interactionAvailable) << "the help panel's close opens the room too";
    // This ends 1.55 s after entry, past the time the brief was due, yet the panel must show the
    // rating text.
    run.h().seconds(1.05);
    EXPECT_TRUE(run.ratePromptShowing());
}

TEST(IntroScreen, HelpOffersTheWalkthroughOfTheRoomOnEveryScreen) {
    struct Case {
        int w, h;
    };
    fixture::FixtureRooms rooms(3);
    for (Case k : {Case{1280, 720}, Case{960, 720}, Case{1024, 768}, Case{2340, 1080}}) {
        PanelRun run(k.w, k.h);
        run.enterPastTheBrief(3);
        // Lets the fade of the brief finish, because the help button does nothing during it.
        run.h().seconds(1.1);
        auto& intro = run.intro();
        size_t mark = run.playsNow();
        run.tapHelp();
        ASSERT_TRUE(intro.visible()) << k.w << "x" << k.h;
        EXPECT_TRUE(intro.watchBtn->visible());
        EXPECT_TRUE(intro.closeBtn->visible());
        EXPECT_FALSE(intro.rateBtn->visible());
        EXPECT_FALSE(intro.roomPostCard->visible());
        EXPECT_EQ(intro.text1->text(), "\n Stuck? Get hints from the walkthrough!");
        EXPECT_TRUE(run.onTopOfRoot());
        EXPECT_TRUE(run.played("Whoosh", mark));
        // the same place in the game's frame whatever the screen's width
        EXPECT_DOUBLE_EQ(intro.watchBtn->localToGlobal({0, 0}).x, 238) << k.w << "x" << k.h;
        EXPECT_DOUBLE_EQ(intro.closeBtn->localToGlobal({0, 0}).x, 313) << k.w << "x" << k.h;

        run.press(*intro.watchBtn);
        EXPECT_TRUE(intro.visible()) << "the help panel stays up behind the video";
        EXPECT_EQ(FXSounds::effectsLevel, 0) << "the video mutes the game";
        mark = run.playsNow();
        run.press(*intro.closeBtn);
        EXPECT_TRUE(run.played("Click", mark));
        EXPECT_EQ(FXSounds::effectsLevel, 1);

        // the help button does nothing while the panel fades
        run.h().seconds(0.5);
        mark = run.playsNow();
        run.tapHelp();
        EXPECT_FALSE(run.played("Whoosh", mark));
        EXPECT_LT(intro.alpha(), 1);
        run.h().seconds(0.6);
        EXPECT_FALSE(intro.visible());
    }
}

// The buttons keep their place in the game's frame while the card moves with
// the screen's width; they must still be drawn on the card.
TEST(IntroScreen, HelpAndRateButtonsLieOnTheCardOnEveryScreen) {
    struct Case {
        int w, h;
    };
    fixture::FixtureRooms rooms(3);
    // These screens put the panel at x = -80, -240, -270 and 80: 2400x1080, for example, gives
    // 2400 / 1.5 - 960 = 640, and 640 / 2 - 240 = 80.
    for (Case k : {Case{1280, 720}, Case{1024, 768}, Case{1280, 1024}, Case{2400, 1080}}) {
        PanelRun run(k.w, k.h);
        run.enterPastTheBrief(3);
        auto& intro = run.intro();
        auto card = intro.introText->getBounds(nullptr);
        auto onCard = [&](runtime::DisplayObject& b) {
            auto r = b.getBounds(nullptr);
            return r.x >= card.x && r.right() <= card.right() && r.y >= card.y && r.bottom() <= card.bottom();
        };
        intro.showHelp();
        EXPECT_TRUE(onCard(*intro.watchBtn)) << k.w << "x" << k.h << " watch";
        EXPECT_TRUE(onCard(*intro.closeBtn)) << k.w << "x" << k.h << " close";
        intro.startRate();
        EXPECT_TRUE(onCard(*intro.rateBtn)) << k.w << "x" << k.h << " rate";
        EXPECT_TRUE(onCard(*intro.closeBtn)) << k.w << "x" << k.h << " close";
        auto rate = intro.rateBtn->getBounds(nullptr), close = intro.closeBtn->getBounds(nullptr);
        // One of these gaps is enough to keep the buttons apart, and a shared edge still counts as
        // apart.
        EXPECT_TRUE(rate.bottom() <= close.y || close.right() <= rate.x || rate.right() <= close.x)
            << k.w << "x" << k.h << ": the two buttons overlap";
    }
}

TEST(IntroScreen, APromptDueWhenTheChapterChangesNeverShows) {
    fixture::FixtureRooms rooms(3);
    PanelRun run;
    run.enterPastTheBrief(5);
    run.h().seconds(0.5);
    // Kept so that the replaced panel can still be examined: it must be off the stage and must not
    // have switched to the prompt.
    auto old = run.main->game->intro;
    run.enter(3);  // chosen within the second before the prompt
    // The old prompt's time has now passed, 1.2 s after the dismissal, but 0.7 s after entry the
    // new brief is not yet due, so no panel may show.
    run.h().seconds(0.7);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_FALSE(old->rateBtn->visible());
    auto& fresh = run.intro();
    EXPECT_FALSE(fresh.visible());
    EXPECT_EQ(fresh.tutorialStage, 0);
    EXPECT_EQ(fresh.actionsDone, 0);
    run.h().seconds(0.4);
    ASSERT_TRUE(fresh.visible());
    EXPECT_EQ(fresh.text1->text(), fresh.roomText(3));
    // Leaves time for a late prompt to replace the brief; the text must still be that of room 3.
    run.h().seconds(1);
    EXPECT_FALSE(run.ratePromptShowing());
    EXPECT_EQ(fresh.text1->text(), fresh.roomText(3));
}
