/*
 * Plays room 11 in one run, from the pick-ups to the arrival in room 12. Each stage supplies what
 * the next one needs: the crawbar frees the hose, the hose fills one bucket and the tap the other,
 * the two mix into the one that clears the panel, and the panel leads through lamps and valves to
 * the life form that opens the exit. The order of the blocks therefore matters. Checks read both
 * the closeups and the main scene, which has to mirror them.
 */
#include "Room11Fixture.h"
#include "quorvel/Game.h"

namespace room11test {

using quorvel::Game;
using quorvel::Main;

// The whole room through the stage, as a player taps it: entered as a chapter
// choice with ten chapters done, left through the exit into room 12.
TEST(Room11Playthrough, FromEntryToTheNextRoom) {
    // The closeup references below stay in use while the closeups are opened and closed, since
    // closing one only detaches it from the scene.
    Room11Run run(10);
    auto& scene = run.scene();
    auto& c1 = run.c1();
    auto& c2 = run.c2();
    auto& c3 = run.c3();
    auto& c4 = run.c4();
    auto& c5 = run.c5();
    EXPECT_FALSE(scene.trunk_open->visible());
    EXPECT_FALSE(scene.hose_on->visible());
    EXPECT_FALSE(scene.bucket_acid->visible());
    EXPECT_TRUE(scene.bucket_water->visible());
    EXPECT_TRUE(scene.door_closed->visible());

    // junk pile
    run.open(3);
    run.press(*c3.crawbar);
    run.press(*c3.bucket_water);
    run.press(*c3.bucket_acid);
    run.h().seconds(0.7);
    EXPECT_EQ(run.items(), (std::vector<std::string>{"Room8Crawbar", "Room8BcktEmpety", "Room8BcktEmpety2"}));
    EXPECT_FALSE(scene.bucket_water->visible());
    run.back();

    // the car's trunk
    run.open(1);
    run.press(*c1.moskvich_btn);
    run.select("Room8Crawbar");
    auto from = run.mark();
    run.press(*c1.trunk_btn);
    EXPECT_TRUE(run.playedSince(from, "SafeOpen"));
    EXPECT_TRUE(scene.trunk_open->visible());
    EXPECT_FALSE(c1.trunk_closed->visible());
    // The first press spent the crawbar on the lid; this second one, on the same spot, takes the
    // hose.
    run.press(*c1.trunk_btn);
    EXPECT_FALSE(c1.hose->visible());
    run.h().seconds(0.7);
    EXPECT_TRUE(run.has("Room8Hose"));
    run.back();
    // One back leaves the car view and the next closes the closeup, which then has no parent.
    run.back();
    EXPECT_EQ(c1.parent(), nullptr);

    // socket and stand
    run.open(2);
    run.select("Room8Hose");
    from = run.mark();
    run.press(*c2.Hose_btn);
    EXPECT_TRUE(run.playedSince(from, "Film"));
    EXPECT_TRUE(scene.hose_on->visible());
    run.select("Room8BcktEmpety2");
    from = run.mark();
    run.press(*c2.Bucket_btn);
    EXPECT_TRUE(run.playedSince(from, "Insert"));
    EXPECT_TRUE(scene.bucket_acid->visible());
    // With the hose fitted, the stand answers three presses in turn: put the bucket down, fill it,
    // take it back as Room8BcktGreen.
    from = run.mark();
    run.press(*c2.Bucket_btn);
    EXPECT_TRUE(run.playedSince(from, "Water"));
    EXPECT_TRUE(c2.bucket_full->visible());
    run.press(*c2.Bucket_btn);
    EXPECT_FALSE(scene.bucket_acid->visible());
    run.h().seconds(0.7);
    EXPECT_TRUE(run.has("Room8BcktGreen"));
    run.back();

    // the tap
    run.open(4);
    run.select("Room8BcktEmpety");
    run.press(*c4.water_btn);
    run.h().seconds(0.7);
    EXPECT_EQ(run.items(), (std::vector<std::string>{"Room8BcktGreen", "Room8BcktBlue"}));
    run.back();

    // green and blue make yellow
    run.select("Room8BcktGreen");
    // Selecting the second bucket while the first is selected mixes them. Both are used up and
    // nothing stays selected.
    run.select("Room8BcktBlue");
    run.h().seconds(0.7);
    EXPECT_EQ(run.items(), std::vector<std::string>{"Room8BcktYellow"});
    EXPECT_EQ(Inventory::getSelectedType(), "na");

    // the panel: cover, lamps, cage, valves, life form
    run.open(1);
    run.press(*c1.panel_btn);
    run.select("Room8BcktYellow");
    from = run.mark();
    run.press(*c1.wire_puzzle_btn);
    EXPECT_TRUE(run.playedSince(from, "Water"));
    EXPECT_FALSE(c1.cover->visible());
    EXPECT_TRUE(run.items().empty());
    // The press that washed the cover away does not open the lamps; that takes another one.
    run.press(*c1.wire_puzzle_btn);
    ASSERT_TRUE(c1.electricPuzzle->visible());
    for (int k : {1, 2, 4, 5, 6, 7}) run.press(*c1.electricPuzzle->buttons[k - 1]);
    run.h().seconds(0.9);
    ASSERT_TRUE(c1.cage_closeup_btn->visible());
    run.press(*c1.cage_closeup_btn);
    run.press(*c1.unlock_cage_btn);
    ASSERT_TRUE(c1.powerPuzzle->visible());
    for (int k : {2, 3, 1, 1}) run.press(*c1.powerPuzzle->valves[k - 1]);
    EXPECT_FALSE(c1.cage_door_closed->visible());
    // Solving the valves only opens the cage. The room counts as complete once the life form is
    // taken.
    EXPECT_FALSE(c1.room11Complete);
    run.press(*c1.object_room11);
    EXPECT_TRUE(c1.room11Complete);
    EXPECT_FALSE(scene.door_closed->visible());
    run.h().seconds(0.7);
    // The yellow bucket was used on the cover, so the inventory is empty and the life form lands
    // in slot 0.
    ASSERT_TRUE(Inventory::items[0]);
    EXPECT_EQ(Inventory::items[0]->type, "objRoom11");
    EXPECT_EQ(Inventory::_instance->bgSpecial->y(), 49);
    run.back();
    run.back();
    run.back();

    // out through the bunker door
    run.open(5);
    from = run.mark();
    run.press(*c5.exit_btn);
    EXPECT_EQ(scene.roomState, "over");
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_FALSE(Main::backBtn);
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Success"});
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 11);
    // The room is over at the press, but the change of room needs some time to run.
    run.h().seconds(0.9);
    EXPECT_EQ(Game::_instance->currentRoom, 12);
    EXPECT_NE(Game::room->roomId, 11);
    EXPECT_TRUE(run.items().empty());
}

}  // namespace room11test
