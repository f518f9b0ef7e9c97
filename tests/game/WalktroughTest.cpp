/*
 * Checks the Walktrough carousel and its video playback inside a running game that ExtrasRun sets
 * up from RunOptions. The number of completed chapters given there decides the locks, the ticks,
 * the entry in focus and where the row starts; the tests then press buttons and let frames or
 * seconds pass before they read the row again. The video tests turn on the os option: by default
 * playVideo opens a page in the browser, while the iPhone and iPad settings show a web view inside
 * the app. Both roads mute the sound, and they differ in what brings it back.
 */
#include "ExtrasFixture.h"
#include "quorvel/ads/AdsAndroid.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/MainMenu.h"
#include "runtime/Library.h"
#include "runtime/TextField.h"

using namespace quorvel;
using fixture::ExtrasRun;
using fixture::RunOptions;

namespace {

// The row rests on whole multiples of this: with index 3 in focus its x is -900.
constexpr double kStep = 300;  // entry width 270 plus the gap of 30

// Called before g.press, which goes through the stage: the screen has to be visible and in front
// for its buttons to be hit.
void showScreen(ExtrasRun& g) {
    g.walktrough().bringToFront();
    g.walktrough().setVisible(true);
}

// completed can run past the last index. With 20 or 21 chapters done the row stops at 19 steps (x
// -5700) and no entry is enlarged, so the focus and the row's place are given separately.
struct Start {
    int completed;
    int enlarged;  // the entry standing at full size, -1 for none
    int rowSteps;
};

class WalktroughStart : public ::testing::TestWithParam<Start> {};

TEST_P(WalktroughStart, LocksTicksAndFocusFollowTheRecord) {
    const Start& s = GetParam();
    ExtrasRun g(RunOptions{.completed = s.completed});
    auto& w = g.walktrough();
    ASSERT_EQ(w.chapters.size(), 20u);
    EXPECT_EQ(w.curChapter, s.completed);
    EXPECT_DOUBLE_EQ(w.row->x(), -kStep * s.rowSteps);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        auto& e = *w.chapters[i];
        // The chapter after the last completed one is open too: with 3 completed, indexes 0 to 3
        // are open while the ticks stand on 0 to 2.
        bool open = i <= s.completed;
        EXPECT_EQ(e.currentFrame(), open ? 1 : 2);
        // An open entry has a back frame of its own, i + 2, so index 0 is on frame 2; the locked
        // ones share frame 1.
        EXPECT_EQ(e.child<runtime::MovieClip>("back")->currentFrame(), open ? i + 2 : 1);
        EXPECT_EQ(e.child("complete")->visible(), i < s.completed);
        EXPECT_DOUBLE_EQ(e.scaleX(), i == s.enlarged ? 1 : 0.75);
        EXPECT_EQ(e.child<runtime::TextField>("num")->text(), "~" + std::to_string(i + 1) + "~");
    }
}

// The counts are the two ends of the row, one in the middle and two beyond it; 21 must look just
// like 20 apart from curChapter.
INSTANTIATE_TEST_SUITE_P(ByChaptersCompleted, WalktroughStart,
                         ::testing::Values(Start{0, 0, 0}, Start{3, 3, 3}, Start{19, 19, 19}, Start{20, -1, 19},
                                           Start{21, -1, 19}));

TEST(Walktrough, EntriesOffTheScreenAreHidden) {
    ExtrasRun g(RunOptions{.completed = 3});
    auto& c = g.walktrough().chapters;
    // entry 4 in focus at x 472; its neighbours, at three quarters, reach in from both sides
    std::vector<bool> expected(20, false);
    // Indexes count from 0, so entry 4 is index 3 and its neighbours are 2 and 4.
    expected[2] = expected[3] = expected[4] = true;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(c[i]->visible(), expected[i]) << i;
}

TEST(Walktrough, OnlyOpenEntriesPlayTheirVideo) {
    ExtrasRun g(RunOptions{.completed = 3});
    auto& w = g.walktrough();
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        // Both histories are emptied for each entry, so that the page count and the missing click
        // sound speak for this click alone.
        g.h().urls().opened.clear();
        g.h().sound().clearHistory();
        // The click goes straight to the entry, so it also reaches those that are hidden off the
        // screen.
        ExtrasRun::click(*w.chapters[i]);
        if (i < 4) {
            ASSERT_EQ(g.opened().size(), 1u);
            EXPECT_EQ(g.opened()[0], g.page(i + 1));
        } else {
            EXPECT_TRUE(g.opened().empty());
        }
        EXPECT_FALSE(g.played("Click"));
    }
    // and through the screen, on the entry in focus
    g.h().urls().opened.clear();
    showScreen(g);
    g.press(*w.chapters[3]);
    ASSERT_EQ(g.opened().size(), 1u);
    EXPECT_EQ(g.opened()[0], g.page(4));
}

// With the chapter list's buttons in place, their locks and ticks are what the carousel shows.
TEST(Walktrough, CopiesTheChapterList) {
    // The record alone would open indexes 0 to 2 and tick 0 and 1. The list below gets a pattern
    // that no record gives, open at 0 and 6 with a tick at 6, so a match has to come from the
    // list.
    ExtrasRun g(RunOptions{.completed = 2});
    auto& list = g.main().chapters->chapters;
    // Filled up to 20 so that each carousel index has a button to copy from.
    while (list.size() < 20) {
        auto b = runtime::Library::get().createAs<runtime::MovieClip>("ChapterButton");
        b->child("complete")->setVisible(false);
        list.push_back(b);
    }
    for (int i = 0; i < 20; ++i) {
        list[i]->gotoAndStop(i == 6 || i == 0 ? 1 : 2);
        list[i]->child("complete")->setVisible(i == 6);
        list[i]->child<runtime::TextField>("num")->setText("~" + std::to_string(i + 1) + "~");
        list[i]->child<runtime::TextField>("nameFld")->setText("Place " + std::to_string(i + 1));
    }
    auto& w = g.walktrough();
    // The carousel already exists when the list is changed, so it has to be told to read the list
    // again.
    w.resetChapters();
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.chapters[i]->currentFrame(), i == 6 || i == 0 ? 1 : 2);
        EXPECT_EQ(w.chapters[i]->child("complete")->visible(), i == 6);
    }
    // a screen built now takes the list's texts
    auto fresh = std::make_shared<ui::WalktroughScreen>();
    g.main().addChild(fresh);
    EXPECT_EQ(fresh->chapters[11]->child<runtime::TextField>("num")->text(), "~12~");
    EXPECT_EQ(fresh->chapters[11]->child<runtime::TextField>("nameFld")->text(), "Place 12");
    fresh->removeFromParent();
}

// With 20 completed, curChapter starts at 20 although the row stands at index 19. The first step
// back has to count from the row's place: it lands on 18, not 19, and x goes from -5700 to -5400.
TEST(Walktrough, SlidesOneChapterAtATimeWithinTheRow) {
    ExtrasRun g(RunOptions{.completed = 20});
    auto& w = g.walktrough();
    showScreen(g);
    g.press(*w.prev);
    EXPECT_TRUE(g.played("Click"));
    // Half a second covers the whole slide; read earlier, x could lie between two steps.
    g.h().seconds(0.5);
    EXPECT_DOUBLE_EQ(w.row->x(), -kStep * 18);
    EXPECT_EQ(w.curChapter, 18);
    EXPECT_DOUBLE_EQ(w.chapters[18]->scaleX(), 1);
    EXPECT_DOUBLE_EQ(w.chapters[19]->scaleX(), 0.75);

    g.press(*w.next);
    g.h().seconds(0.5);
    EXPECT_DOUBLE_EQ(w.row->x(), -kStep * 19);
    g.h().sound().clearHistory();
    g.press(*w.next);  // the last chapter: nothing moves, the click is heard
    g.h().seconds(0.5);
    EXPECT_DOUBLE_EQ(w.row->x(), -kStep * 19);
    EXPECT_EQ(w.curChapter, 19);
    EXPECT_TRUE(g.played("Click"));
}

// Two presses on next have to add up to two whole steps. If the second slide set out from a
// halfway x, the row would miss -600 and index 1 could be left partly enlarged.
TEST(Walktrough, SecondPressFinishesTheRunningSlideFirst) {
    ExtrasRun g(RunOptions{.completed = 0});
    auto& w = g.walktrough();
    showScreen(g);
    g.press(*w.prev);  // the first chapter: nothing moves
    g.h().seconds(0.5);
    EXPECT_DOUBLE_EQ(w.row->x(), 0);

    g.press(*w.next);
    // Five frames fall short of the slide's end, so the second press comes while the row is still
    // moving.
    g.h().frames(5);
    g.press(*w.next);
    g.h().seconds(0.5);
    EXPECT_DOUBLE_EQ(w.row->x(), -kStep * 2);
    EXPECT_EQ(w.curChapter, 2);
    EXPECT_DOUBLE_EQ(w.chapters[0]->scaleX(), 0.75);
    EXPECT_DOUBLE_EQ(w.chapters[1]->scaleX(), 0.75);
    EXPECT_DOUBLE_EQ(w.chapters[2]->scaleX(), 1);
    // the window follows the slide
    EXPECT_FALSE(w.chapters[0]->visible());
    EXPECT_TRUE(w.chapters[1]->visible());
    EXPECT_TRUE(w.chapters[3]->visible());
    EXPECT_FALSE(w.chapters[4]->visible());
}

// A chapter completed during play refreshes the locks; only the new frontier keeps its size.
TEST(Walktrough, CompletingAChapterRefreshesLocksWithoutMovingTheRow) {
    // One completed chapter puts index 1 at full size and the row at -300. Completing the next
    // ticks index 1, which shrinks, and opens index 2, which does not grow.
    ExtrasRun g(RunOptions{.completed = 1});
    auto& w = g.walktrough();
    g.main().chapters->chapterComplete();
    EXPECT_EQ(w.chapters[2]->currentFrame(), 1);
    EXPECT_TRUE(w.chapters[1]->child("complete")->visible());
    EXPECT_DOUBLE_EQ(w.chapters[1]->scaleX(), 0.75);
    EXPECT_DOUBLE_EQ(w.chapters[2]->scaleX(), 0.75) << "the frontier keeps the size it had";
    EXPECT_DOUBLE_EQ(w.row->x(), -kStep);
}

// With nothing completed, entry 7 is locked and a click on it would open nothing. The help offer
// in the room goes past that lock, and index 6 stays on its locked frame afterwards.
TEST(Walktrough, HelpOfferPlaysTheRoomsVideoEvenWhenLockedThere) {
    fixture::FixtureRooms rooms(3, {7});
    ExtrasRun g(RunOptions{.completed = 0});
    g.run->enter(7);
    g.h().seconds(1.1);
    auto intro = g.main().game->intro;
    intro->showHelp();
    g.h().frames(1);
    g.press(*intro->watchBtn);
    ASSERT_EQ(g.opened().size(), 1u);
    EXPECT_EQ(g.opened()[0], g.page(7));
    EXPECT_FALSE(g.walktrough().visible());
    EXPECT_EQ(g.walktrough().chapters[6]->currentFrame(), 2);
}

TEST(WalktroughVideo, DesktopOpensThePageAndMutesUntilARestore) {
    ExtrasRun g;
    ASSERT_TRUE(g.restored());
    // playVideo counts chapters from 1, so 2 reads videoIds[1].
    g.walktrough().playVideo(2);
    EXPECT_TRUE(g.muted());
    ASSERT_EQ(g.opened().size(), 1u);
    EXPECT_EQ(g.opened()[0], g.page(2));
    EXPECT_EQ(ads::AdsAndroid::videoID, g.walktrough().videoIds[1]);
    // In the browser case videoPlaying stays false, and the app's next activation brings the sound
    // back.
    EXPECT_FALSE(g.main().videoPlaying);

    g.h().rt().activate();  // back from the browser
    EXPECT_TRUE(g.restored());

    g.walktrough().playVideo(3);
    EXPECT_TRUE(g.muted());
    // The second way back needs no activation: the screen's own back button restores the sound and
    // returns to the menu.
    showScreen(g);
    g.press(*g.walktrough().backBtn);
    EXPECT_TRUE(g.restored());
    EXPECT_FALSE(g.walktrough().visible());
    EXPECT_TRUE(g.main().menu->visible());
}

// closeX is the right edge of the viewport: -160 + 1170 = 1010, and 0 + 850 = 850. The button thus
// stands beside the video, not over it.
struct Screen {
    int width, height;
    runtime::Rect viewport;
    double closeX;
};

class WalktroughInApp : public ::testing::TestWithParam<Screen> {};

TEST_P(WalktroughInApp, VideoViewStaysUntilItsCloseButton) {
    const Screen& s = GetParam();
    ExtrasRun g(RunOptions{.os = "iPhone OS", .screenWidth = s.width, .screenHeight = s.height});
    auto& m = g.main();
    g.walktrough().playVideo(5);

    auto& views = g.h().webViews().views;
    ASSERT_EQ(views.size(), 1u);
    auto& view = *views[0];
    EXPECT_EQ(view.viewport(), s.viewport);
    EXPECT_EQ(view.url(), g.page(5));
    EXPECT_TRUE(view.attached());
    EXPECT_EQ(g.h().webViews().orientation(), runtime::Orientation::RotatedRight);
    ASSERT_TRUE(m.videoHider && m.closeVideoBtn);
    EXPECT_TRUE(m.videoHider->visible());
    EXPECT_EQ(m.videoHider->y(), 250);
    // The last child is drawn on top, so the close button has to come after the cover or it would
    // be hidden beneath it.
    EXPECT_EQ(m.getChildAt(m.numChildren() - 1), m.closeVideoBtn.get());
    EXPECT_EQ(m.getChildAt(m.numChildren() - 2), m.videoHider.get());
    EXPECT_DOUBLE_EQ(m.closeVideoBtn->x(), s.closeX);
    EXPECT_EQ(m.closeVideoBtn->y(), 360);
    EXPECT_TRUE(m.videoPlaying);
    EXPECT_TRUE(g.muted());
    EXPECT_TRUE(g.opened().empty()) << "no browser on this road";

    g.h().rt().activate();  // the app's return does not unmute while the video is open
    EXPECT_TRUE(g.muted());

    g.press(*m.closeVideoBtn);
    EXPECT_EQ(view.url(), "");
    EXPECT_FALSE(view.attached());
    EXPECT_FALSE(m.videoHider->visible());
    EXPECT_FALSE(m.closeVideoBtn->visible());
    EXPECT_FALSE(m.videoPlaying);
    EXPECT_TRUE(g.restored());

    // the next video reuses the view, its viewport and the two clips
    auto hider = m.videoHider;
    g.walktrough().playVideo(6);
    // Still one view: closing detached it without discarding it, so the reference taken above can
    // be checked again.
    EXPECT_EQ(views.size(), 1u);
    EXPECT_EQ(view.viewport(), s.viewport);
    EXPECT_EQ(view.url(), g.page(6));
    EXPECT_EQ(m.videoHider, hider);
    EXPECT_TRUE(m.closeVideoBtn->visible());
}

INSTANTIATE_TEST_SUITE_P(ByScreen, WalktroughInApp,
                         ::testing::Values(Screen{1280, 720, {-160, 0, 1170, 720}, 1010},
                                           Screen{1024, 768, {0, 0, 850, 720}, 850}));

// Left and right are both landscape, so a device already turned left must not be flipped over to
// the right.
TEST(WalktroughVideo, InAppVideoKeepsALandscapeTurnedLeft) {
    ExtrasRun g(RunOptions{.os = "iPad"});
    g.h().webViews().setOrientation(runtime::Orientation::RotatedLeft);
    g.walktrough().playVideo(1);
    EXPECT_EQ(g.h().webViews().orientation(), runtime::Orientation::RotatedLeft);
}

// Without an in-app web view the cover and the muting stay, and the close button still ends them.
TEST(WalktroughVideo, InAppVideoWithoutAWebViewCanStillBeClosed) {
    ExtrasRun g(RunOptions{.os = "iPhone OS"});
    // Set before playVideo, so that no view can be had when one is asked for. videoPlaying must be
    // set all the same, because it goes with the sound staying off through the activation below.
    g.h().webViews().unavailable = true;
    auto& m = g.main();
    g.walktrough().playVideo(5);
    EXPECT_TRUE(m.videoPlaying);
    ASSERT_TRUE(m.videoHider && m.closeVideoBtn);
    EXPECT_TRUE(m.videoHider->visible());
    EXPECT_TRUE(m.closeVideoBtn->visible());
    g.h().rt().activate();
    EXPECT_TRUE(g.muted());
    g.press(*m.closeVideoBtn);
    EXPECT_FALSE(m.videoPlaying);
    EXPECT_FALSE(m.videoHider->visible());
    EXPECT_TRUE(g.restored());
}

// An id holding a quote and a space is not opened as a page. The muting happens all the same, so
// it does not depend on a page having opened.
TEST(WalktroughVideo, MalformedVideoIdOpensNothing) {
    ExtrasRun g;
    g.walktrough().videoIds[0] = "x\" --flag";
    g.walktrough().playVideo(1);
    EXPECT_TRUE(g.opened().empty());
    EXPECT_TRUE(g.muted());
}

}  // namespace
