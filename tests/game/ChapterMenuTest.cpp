/*
 * Drives the chapter list with presses and frames and checks it against the record of completed
 * chapters that a run starts with. The list is one row that slides by whole steps, with the
 * focused chapter at full size and the others at 0.75. Chapters are numbered from 1 on screen and
 * in the record, while curChapter and the chapters vector count from 0, so the tests convert
 * between the two. Tests that press buttons in the list first open it from the main menu. Click
 * sounds are compared with a count taken just before, since opening the list may add its own.
 */
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "quorvel/ui/ChapterButton.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/Inventory.h"
#include "quorvel/ui/MainMenu.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/OptionsMenu.h"
#include "runtime/Library.h"
#include "runtime/Runtime.h"

using namespace quorvel;
using menus::plays;

namespace {

// Takes the number shown to the player, 1 to 20, and does not check it; 0 would read before the
// start of the vector.
ui::ChapterButton& chapter(fixture::GameRun& run, int n) {
    return static_cast<ui::ChapterButton&>(*run.main->chapters->chapters[n - 1]);
}

// The chapter list opened the player's way, from the main menu.
void openChapters(fixture::GameRun& run) {
    // A failed ASSERT in here leaves only this helper, and the calling test goes on.
    run.press(*run.main->menu->playBtn);
    ASSERT_TRUE(run.main->chapters->visible());
}

}  // namespace

TEST(ChapterMenu, BuildsTwentyNamedChaptersInARow) {
    auto run = menus::startWithChapters(0);
    auto& menu = *run->main->chapters;
    ASSERT_EQ(menu.chapters.size(), 20u);
    EXPECT_EQ(menu.row->parent(), &menu);
    EXPECT_EQ(menu.getChildIndex(menu.row.get()), menu.numChildren() - 1) << "the row lies above the screen's own art";
    EXPECT_EQ(chapter(*run, 1).num->text(), "~1~");
    EXPECT_EQ(chapter(*run, 12).num->text(), "~12~");
    EXPECT_EQ(chapter(*run, 1).nameFld->text(), "London Club");
    EXPECT_EQ(chapter(*run, 20).nameFld->text(), "Basement Lab");
    EXPECT_EQ(menu.row->getChildByName("chapters7"), menu.chapters[6].get());
    // the first chapter stands at its width plus 198, one step is the width plus 30
    double w = runtime::Library::get().createAs<ui::ChapterButton>("ChapterButton")->width();
    // The width comes from a fresh button because those in the row may be scaled down. With the
    // placeholder card of 280 this gives 478 for the first chapter and 310 for a step.
    EXPECT_DOUBLE_EQ(menu.chapters[0]->x(), w + 198);
    EXPECT_DOUBLE_EQ(menu.step(), w + 30);
}

struct StartCase {
    int completed;     // the record's chapters completed
    // Counts from 0 and equals the completed count, so the list opens on the first unfinished
    // chapter: 3 completed gives index 3, chapter 4. It stops at 19, so 20 and 21 both open on the
    // last chapter.
    int focus;         // focus index the list opens on
    // With focus 3 and cards 210 wide at 0.75, chapter 2 is centred at 478 - 2 * 310 = -142 and
    // shown, while chapter 1 at -452 ends at -347, left of -300, and is hidden. Chapter 8 at 1718
    // starts at 1613, inside 1650; chapter 9 at 2028 does not.
    int firstShown, lastShown;  // chapters inside the visibility window
};

class ChapterStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(ChapterStart, LocksTicksFocusAndWindowFollowTheRecord) {
    auto c = GetParam();
    auto run = menus::startWithChapters(c.completed);
    auto& menu = *run->main->chapters;
    EXPECT_EQ(menu.curChapter, c.focus);
    // The row moves left as the focus moves right, one step for each chapter.
    EXPECT_DOUBLE_EQ(menu.row->x(), -menu.step() * c.focus);
    // the focused chapter stands where chapter 1 stands with the row at 0
    EXPECT_NEAR(menu.chapters[c.focus]->localToGlobal({0, 0}).x, menu.chapters[0]->x(), 1e-9);
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("chapter " + std::to_string(n));
        auto& b = chapter(*run, n);
        // Open means completed or next in line, so an empty record still opens chapter 1.
        bool open = n <= c.completed + 1;
        EXPECT_EQ(b.currentFrame(), open ? 1 : 2);
        // Frame 1 of the picture is the locked one, so chapter n has its own at frame n + 1.
        EXPECT_EQ(b.back->currentFrame(), open ? n + 1 : 1);
        EXPECT_EQ(b.complete->visible(), n <= c.completed);
        EXPECT_DOUBLE_EQ(b.scaleX(), n == c.focus + 1 ? 1 : 0.75);
        EXPECT_DOUBLE_EQ(b.scaleY(), b.scaleX());
        EXPECT_EQ(b.visible(), n >= c.firstShown && n <= c.lastShown);
    }
}

// The windows follow from the placeholder card, 280 wide, so a step of 310.
INSTANTIATE_TEST_SUITE_P(Records, ChapterStart,
                         ::testing::Values(StartCase{0, 0, 1, 5}, StartCase{3, 3, 2, 8}, StartCase{19, 19, 18, 20},
                                           StartCase{20, 19, 18, 20}, StartCase{21, 19, 18, 20}),
                         [](const auto& info) { return "completed" + std::to_string(info.param.completed); });

// The window's edges, taken from the positions at the moment of a press: a
// chapter that reaches to x -300 (or from 1650) is still shown, one that ends
// half a unit before it (or starts half a unit after) is hidden.
TEST(ChapterMenu, TheVisibilityWindowsEdges) {
    struct Case {
        int chapter;
        bool left;
        // How far beyond the window's limit the chapter's near edge is put; 0 is exactly on the
        // limit and still counts as inside.
        double past;
        bool shown;
    } cases[] = {{3, true, 0, true}, {3, true, 0.5, false}, {9, false, 0, true}, {9, false, 0.5, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << (c.left ? " left" : " right") << " past by "
                                        << c.past);
        // A new run for each case, because the press at the end starts a slide that would shift
        // the next one.
        auto run = menus::startWithChapters(0);
        openChapters(*run);
        auto& menu = *run->main->chapters;
        auto& b = chapter(*run, c.chapter);
        // The button's origin is at its middle, so half its current, scaled width reaches each
        // edge.
        double half = b.width() / 2;
        double x0 = b.localToGlobal({0, 0}).x;
        // Moves the row by one unit to measure how far that carries the chapter on the stage, so
        // the placement holds even if a parent is scaled. The trial unit is taken back when the
        // row is set below.
        menu.row->setX(menu.row->x() + 1);
        double perUnit = b.localToGlobal({0, 0}).x - x0;
        double want = c.left ? -300 - half - c.past : 1650 + half + c.past;
        menu.row->setX(menu.row->x() - 1 + (want - x0) / perUnit);
        ASSERT_NEAR(b.localToGlobal({0, 0}).x, want, 1e-9);
        // The press decides what is visible from where the chapters stand at that moment, before
        // its own slide has moved anything.
        run->press(*menu.next);
        EXPECT_EQ(b.visible(), c.shown);
    }
}

TEST(ChapterMenu, SecondNextCompletesTheFirstSlideAtOnce) {
    auto run = menus::startWithChapters(0);
    auto& menu = *run->main->chapters;
    openChapters(*run);
    double step = menu.step();
    int clicks = plays(*run, "Click");
    run->press(*menu.next);
    // Five frames are well inside the half-second slide, so the second press interrupts it; the
    // asserts below make sure of that.
    run->h().frames(5);
    ASSERT_GT(menu.row->x(), -step) << "the first slide is still under way";
    ASSERT_LT(menu.row->x(), 0);
    double growing = menu.chapters[1]->scaleX();
    ASSERT_GT(growing, 0.75);
    ASSERT_LT(growing, 1);

    run->press(*menu.next);
    // Read with no frame in between, so the jump must happen inside the press itself. Without it
    // the second slide would start from a place between two chapters.
    EXPECT_DOUBLE_EQ(menu.row->x(), -step) << "the first slide jumped to its end";
    EXPECT_EQ(menu.curChapter, 2);
    run->h().seconds(0.5);
    EXPECT_DOUBLE_EQ(menu.row->x(), -2 * step);
    // the newer shrink of chapter 2 took over its grow
    EXPECT_DOUBLE_EQ(menu.chapters[0]->scaleX(), 0.75);
    EXPECT_DOUBLE_EQ(menu.chapters[1]->scaleX(), 0.75);
    EXPECT_DOUBLE_EQ(menu.chapters[2]->scaleX(), 1);
    EXPECT_DOUBLE_EQ(menu.chapters[2]->scaleY(), 1);
    EXPECT_EQ(plays(*run, "Click"), clicks + 2);
}

TEST(ChapterMenu, SlideUsesTheDefaultEase) {
    auto run = menus::startWithChapters(0);
    auto& menu = *run->main->chapters;
    openChapters(*run);
    run->press(*menu.next);
    // Half of the half-second slide. The ease gives 1 - 0.5 * 0.5 = 0.75, so with a step of 310
    // the row stands at -232.5.
    run->h().seconds(0.25);
    // quadratic ease-out is three quarters of the way at half time
    EXPECT_NEAR(menu.row->x(), -0.75 * menu.step(), 1e-6);
}

struct EndCase {
    const char* name;
    int completed;
    bool pressNext;
    // Counts from 0. At either end the focus stays where it was and does not wrap round to the
    // other end.
    int focusAfter;
};

class ChapterRowEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(ChapterRowEnds, PressAtAnEnd) {
    auto c = GetParam();
    auto run = menus::startWithChapters(c.completed);
    auto& menu = *run->main->chapters;
    openChapters(*run);
    int focusBefore = menu.curChapter;
    int clicks = plays(*run, "Click");
    run->press(*(c.pressNext ? menu.next : menu.prev));
    // A little longer than a slide, so positions and sizes have settled.
    run->h().seconds(0.6);
    EXPECT_EQ(menu.curChapter, c.focusAfter);
    EXPECT_DOUBLE_EQ(menu.row->x(), -menu.step() * c.focusAfter);
    EXPECT_DOUBLE_EQ(menu.chapters[c.focusAfter]->scaleX(), 1);
    // At an end both indexes are the same, and the chapter must have kept its full size, so this
    // check applies only when the focus moved.
    if (c.focusAfter != focusBefore) {
        EXPECT_DOUBLE_EQ(menu.chapters[focusBefore]->scaleX(), 0.75);
    }
    EXPECT_EQ(plays(*run, "Click"), clicks + 1) << "a press that moves nothing still clicks";
}

INSTANTIATE_TEST_SUITE_P(Ends, ChapterRowEnds,
                         ::testing::Values(EndCase{"prevOnChapter1", 0, false, 0},
                                           EndCase{"nextOnChapter20", 20, true, 19},
                                           EndCase{"prevFromChapter20", 20, false, 18},
                                           EndCase{"nextFromChapter1", 0, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChapterMenu, LockedChapterIsEnteredLikeAnOpenOne) {
    fixture::FixtureRooms rooms(3);
    auto run = menus::startWithChapters(0);
    auto& menu = *run->main->chapters;
    openChapters(*run);
    // The focus starts on chapter 1, so four steps bring it to chapter 5. Each wait lets the slide
    // finish.
    for (int i = 0; i < 4; ++i) {
        run->press(*menu.next);
        run->h().seconds(0.5);
    }
    auto& fifth = chapter(*run, 5);
    // Only the look is locked: the press below enters the room all the same.
    ASSERT_EQ(fifth.currentFrame(), 2) << "chapter 5 shows locked";
    int clicks = plays(*run, "Click");
    run->press(fifth);
    ASSERT_TRUE(run->main->game);
    EXPECT_EQ(run->main->game->currentRoom, 5);
    ASSERT_TRUE(Game::room);
    EXPECT_EQ(Game::room->roomId, 5);
    EXPECT_FALSE(menu.visible());
    EXPECT_FALSE(run->main->menu->visible());
    EXPECT_EQ(plays(*run, "Click"), clicks + 1);
    EXPECT_EQ(run->main->gameInfo()["curChapter"], 0) << "entering changes no progress";
}

TEST(ChapterMenu, ChoosingAgainFromARoomReplacesTheGame) {
    fixture::FixtureRooms rooms(3);
    auto run = menus::startWithChapters(6);
    auto& menu = *run->main->chapters;
    openChapters(*run);
    // Six completed chapters open the list on chapter 7, so two steps back reach chapter 5.
    run->press(*menu.prev);
    run->h().seconds(0.5);
    run->press(*menu.prev);
    run->h().seconds(0.5);
    run->press(chapter(*run, 5));
    // Kept because the second choice is the same chapter: only comparing the objects shows that a
    // new game was made.
    auto first = run->main->game;
    ASSERT_EQ(first->currentRoom, 5);

    // through the options, the list opens on the chapter being played
    run->press(*run->main->game->inventory->options);
    ASSERT_TRUE(run->main->options->visible());
    run->press(*run->main->options->chaptersBtn);
    ASSERT_TRUE(menu.visible());
    // Index 4 is chapter 5. The list follows the room being played here and not the record, which
    // would give index 6.
    EXPECT_EQ(menu.curChapter, 4);
    EXPECT_EQ(menus::topOfRoot(*run), &menu);
    run->press(chapter(*run, 5));
    ASSERT_TRUE(run->main->game);
    EXPECT_NE(run->main->game, first);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(run->main->game->currentRoom, 5);
    EXPECT_EQ(Game::room->roomId, 5);
}

// A solved chapter counts only when it is the one right after the completed ones. With 7
// completed, solving 8 gives 8 and solving 3 changes nothing; with 2 completed, solving 5 leaves 2
// and does not jump ahead.
struct SolveCase {
    const char* name;
    int completed;
    int solved;
    int completedAfter;
    bool saved;
};

class ChapterComplete : public ::testing::TestWithParam<SolveCase> {};

TEST_P(ChapterComplete, CountsOnlyTheFurthestChapter) {
    auto c = GetParam();
    fixture::FixtureRooms rooms(3);
    auto run = menus::startWithChapters(c.completed);
    run->enter(c.solved);
    run->room().roomReady(false);
    auto& info = run->main->gameInfo();
    EXPECT_EQ(info["curChapter"], c.completedAfter);
    // Reads back what was written to the store, since the record in memory could be right without
    // having been saved.
    auto file = run->h().rt().store().readFile(run->main->saveKey());
    if (c.saved) {
        ASSERT_TRUE(file.is_object());
        // The default of -1 matches no expected count, so a missing key fails the check.
        EXPECT_EQ(file.value("curChapter", -1), c.completedAfter);
    } else {
        // Only the chapter count must be absent; a file holding other things passes, and so does
        // having no file.
        EXPECT_FALSE(file.contains("curChapter")) << file.dump();
    }
    // The ticks and locks must already be right here, without the list being opened again or a
    // frame being run.
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("chapter " + std::to_string(n));
        EXPECT_EQ(chapter(*run, n).complete->visible(), n <= c.completedAfter);
        EXPECT_EQ(chapter(*run, n).currentFrame(), n <= c.completedAfter + 1 ? 1 : 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Solving, ChapterComplete,
                         ::testing::Values(SolveCase{"replayedEarlierChapter", 7, 3, 7, false},
                                           SolveCase{"furthestChapter", 7, 8, 8, true},
                                           SolveCase{"firstChapter", 0, 1, 1, true},
                                           SolveCase{"chapterAheadOfTheFurthest", 2, 5, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChapterMenu, BackAndMoreButtons) {
    auto run = menus::startWithChapters(0);
    auto& menu = *run->main->chapters;
    openChapters(*run);
    run->press(*menu.moreBtn);
    EXPECT_TRUE(run->main->more->visible());
    EXPECT_EQ(menus::topOfRoot(*run), run->main->more.get());
    // The More screen lies on top, so it is put away by hand before the back button beneath it can
    // be pressed.
    run->main->more->setVisible(false);

    int clicks = plays(*run, "Click");
    run->press(*menu.backBtn);
    EXPECT_FALSE(menu.visible());
    EXPECT_TRUE(run->main->menu->visible());
    EXPECT_EQ(plays(*run, "Click"), clicks + 1);
}
