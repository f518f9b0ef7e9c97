/*
 * Goes once from the menu through a room's brief to an open closeup, checking that interaction
 * stays off until the brief is dismissed.
 */
#include "GameFixture.h"

#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/MainMenu.h"

using namespace quorvel;

TEST(ShellSmoke, EntersAFixtureRoomAndDismissesTheBrief) {
    fixture::FixtureRooms rooms(3);
    fixture::GameRun run;
    EXPECT_TRUE(run.main->menu->visible());
    run.enter(2);
    run.h().seconds(1.1);
    auto intro = run.main->game->intro;
    ASSERT_TRUE(intro->visible());
    EXPECT_FALSE(run.room().interactionAvailable);
    run.press(*intro->introText);
    run.h().frames(1);
    EXPECT_TRUE(run.room().interactionAvailable);
    run.press(*run.room().child("closeup_btn_2"));
    // closeups counts from 0, so hot spot 2 opens index 1.
    EXPECT_EQ(run.room().closeups[1]->parent(), &run.room());
    ASSERT_TRUE(Main::backBtn);
}
