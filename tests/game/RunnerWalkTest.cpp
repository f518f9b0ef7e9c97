/*
 * Runs one script of taps, waits and expectations against the game and passes when the runner
 * returns 0, printing its output otherwise.
 */
#include <sstream>

#include "GameFixture.h"
#include "playgame/QuorvelBridge.h"
#include "playlib/Player.h"

// The script runner, through the game's own bridge, walks a fixture room from
// the chapter list into the next room.
TEST(RunnerWalk, AFixtureRoomFromEntryToTheNextRoom) {
    fixture::loadFixtureArt();
    quorvel::Main::resetStatics();
    quorvel::ui::Inventory::resetStatics();
    fixture::FixtureRooms rooms(3, {2, 3});
    auto bridge = makeGameBridge();
    std::ostringstream out;
    play::Player player(*bridge, {}, out);
    // The waits let the brief come up, the item land and the exit finish. The chapter count stays
    // 0 at the end because room 2 was solved with room 1 not yet completed.
    int rc = player.run(R"(
start
tap @menu.playBtn
tap @chapters.next
tap @chapters.**chapters2
expect room 2
expect hidden @chapters
wait 1.1
expect visible @intro
tap @intro
wait 1
tap @room.closeup_btn_1
expect visible @closeup1
expect visible @back
tap @closeup1.pickup
wait 0.7
expect item TestItemA
select TestItemA
expect selected TestItemA
tap @back
expect absent @closeup
tap @room.closeup_btn_2
tap @closeup.exit
expect played Success
expect absent @back
wait 0.9
expect room 3
expect noitem TestItemA
expect selected na
expect chapter 0
)");
    EXPECT_EQ(rc, 0) << out.str();
    quorvel::Main::resetStatics();
    quorvel::ui::Inventory::resetStatics();
}
