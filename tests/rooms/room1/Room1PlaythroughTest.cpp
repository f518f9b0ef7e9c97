/*
 * Plays room 1 from the new game to room 2 as one long test, so each step starts from the
 * inventory, the open closeup and the tutorial stage that the steps before it left. Presses go to
 * a named view with tap, or to pressPointer, which is given no target, so the checks after it show
 * where it landed. The clock moves only through the harness's seconds calls, and the waits between
 * presses are part of what is tested.
 */
#include "rooms/room1/Room1Fixture.h"
#include "runtime/Runtime.h"

using namespace quorvel;
using ui::Inventory;

// The whole room as a player meets it, every press through the stage's hit
// testing: the tutorial from its first line to its end, the road to the cigars,
// and out through the door into room 2.
TEST(Room1Playthrough, FromTheChapterChoiceThroughTheTutorialIntoRoomTwo) {
    fixture::FixtureRooms room2(3, {2});
    fixture::Room1Run run;  // the chapter choice: a new game, then room 1
    auto& intro = run.intro();
    auto line = [&](int n) { return ui::IntroScreen::tutorialLine(n); };

    run.h().seconds(0.7);
    ASSERT_TRUE(intro.visible());
    EXPECT_EQ(intro.parent(), run.main->game.get());
    EXPECT_EQ(intro.text1->text(), line(1));
    EXPECT_FALSE(run.tap(run.hotSpot(1))) << "the tap guard keeps the rug's hot spot from presses at first";

    run.h().seconds(1.5);
    ASSERT_TRUE(run.tap(*intro.introText));
    EXPECT_EQ(intro.text1->text(), line(2));
    EXPECT_TRUE(intro.roomPostCard->visible());
    EXPECT_EQ(intro.pictureFrame->currentFrame(), 1);
    run.tap(*intro.introText);
    EXPECT_EQ(intro.text1->text(), line(2)) << "the panel re-arms half a second later";
    run.h().seconds(0.6);
    ASSERT_TRUE(run.tap(*intro.introText));
    EXPECT_EQ(intro.text1->text(), line(3));
    EXPECT_TRUE(run.room1().interactionAvailable);
    run.h().seconds(0.5);
    EXPECT_EQ(intro.tutorialStage, 1);
    EXPECT_DOUBLE_EQ(intro.y(), -180);

    run.pressPointer();  // the rug's hot spot
    ASSERT_EQ(run.rug().parent(), &run.room1());
    EXPECT_EQ(intro.tutorialStage, 2);
    EXPECT_EQ(intro.text1->text(), line(4));
    EXPECT_EQ(intro.parent(), run.main.get()) << "above the back arrow the closeup brought";
    EXPECT_FALSE(run.tap(*Main::backBtn));

    run.pressPointer();  // the rug
    EXPECT_FALSE(run.rug().carpet->visible());
    EXPECT_EQ(intro.text1->text(), line(5));
    run.pressPointer();  // lens piece 1
    EXPECT_NE(run.item("ItemLupa1Room1"), nullptr);
    EXPECT_EQ(intro.text1->text(), line(6));
    run.h().seconds(0.5);
    run.pressPointer();  // the back arrow, now above the panel
    EXPECT_EQ(run.rug().parent(), nullptr);
    EXPECT_EQ(intro.tutorialStage, 5);
    run.h().seconds(1.4);
    EXPECT_FALSE(intro.visible()) << "the panel leaves the player to look around";

    ASSERT_TRUE(run.open(2));
    ASSERT_TRUE(run.tap(*run.drawers().lupe_handle));
    EXPECT_EQ(intro.tutorialStage, 6);
    EXPECT_EQ(intro.text1->text(), line(7));
    EXPECT_FALSE(run.tap(*run.drawers().btn_drawer)) << "only the new piece's slot takes taps";
    run.h().seconds(0.7);
    run.pressPointer();  // select the handle in slot 2
    EXPECT_EQ(Inventory::getSelectedType(), "ItemLupa2Room1");
    EXPECT_EQ(intro.text1->text(), line(8));
    run.pressPointer();  // lens piece 1: the two join
    EXPECT_NE(run.item("ItemLupa12Room1"), nullptr);
    run.h().seconds(1.1);
    EXPECT_FALSE(intro.visible());

    // One button serves both drawers. This press opens drawer 2; once lens piece 3 is taken the
    // button stands for drawer 1, which the key opens further down.
    ASSERT_TRUE(run.tap(*run.drawers().btn_drawer));
    ASSERT_TRUE(run.tap(*run.drawers().lupa));
    ASSERT_TRUE(run.select("ItemLupa3Room1"));
    EXPECT_FALSE(intro.visible()) << "the hint comes only once";
    // Selecting an item while another is selected tries to join the two. Piece 3 was selected just
    // before, so this tap completes the glass.
    ASSERT_TRUE(run.select("ItemLupa12Room1"));
    ASSERT_NE(run.item("ItemLupaCompleteRoom1"), nullptr);

    ASSERT_TRUE(run.back());
    ASSERT_TRUE(run.open(3));
    ASSERT_TRUE(run.select("ItemLupaCompleteRoom1"));
    ASSERT_TRUE(run.tap(*run.table().btn_table));
    EXPECT_TRUE(run.table().hint_closeup->visible());
    // The first back only hides the hint, and the closeup stays open until the second. The reward
    // animation further down differs: there one back closes both.
    ASSERT_TRUE(run.back());
    EXPECT_FALSE(run.table().hint_closeup->visible());
    ASSERT_TRUE(run.back());

    ASSERT_TRUE(run.open(5));
    auto& locks = run.locks();
    ASSERT_TRUE(run.tap(*locks.lock1));
    ASSERT_TRUE(run.tap(*locks.lock2));
    run.setWheel(*locks.code1n1, "9");
    run.setWheel(*locks.code1n2, "1");
    run.setWheel(*locks.code2n1, "3");
    run.setWheel(*locks.code2n2, "5");
    // Stops the test here if the code did not open the locks, because the key stays covered until
    // then and the tap below would fail for a less clear reason.
    ASSERT_TRUE(locks.unlocked);
    ASSERT_TRUE(run.tap(*locks.key));
    EXPECT_EQ(intro.tutorialStage, 7);
    EXPECT_EQ(intro.text1->text(), line(9));
    run.h().seconds(4.1);
    EXPECT_FALSE(intro.visible());

    ASSERT_TRUE(run.back());
    ASSERT_TRUE(run.open(2));
    ASSERT_TRUE(run.select("ItemKeyRoom1"));
    ASSERT_TRUE(run.tap(*run.drawers().btn_drawer));
    ASSERT_TRUE(run.tap(*run.drawers().cigarrets));
    EXPECT_NE(run.item("objRoom1"), nullptr);
    EXPECT_TRUE(run.room1().door_open->visible());

    ASSERT_TRUE(run.back());  // the reward animation and the closeup go at once
    EXPECT_EQ(run.drawers().parent(), nullptr);
    EXPECT_EQ(intro.tutorialStage, 8);
    EXPECT_TRUE(intro.visible());
    EXPECT_TRUE(intro.selectorBlock->visible()) << "the faded panel comes back with its guard";
    EXPECT_EQ(intro.text1->text(), line(10));
    ASSERT_TRUE(run.tap(*intro.introText));
    EXPECT_FALSE(rooms::Room1::disableHelp);
    run.h().seconds(1.1);

    ASSERT_TRUE(run.open(4));
    // Taken before the press, so playedSince looks only at sounds from the door onward.
    size_t mark = run.mark();
    ASSERT_TRUE(run.tap(*run.door().door_open));
    EXPECT_TRUE(run.playedSince(mark, "Success"));
    // Taking the cigars had switched the inventory off; going through the door must switch it on
    // again.
    EXPECT_TRUE(Inventory::enabled);
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 1);
    // Reads the save back from the store, so the progress is checked both in memory and as
    // written.
    auto saved = runtime::Runtime::get().store().readFile(run.main->saveKey());
    EXPECT_EQ(saved["curChapter"], 1);

    run.h().seconds(0.9);
    EXPECT_EQ(run.main->game->currentRoom, 2);
    ASSERT_TRUE(Game::room);
    EXPECT_EQ(Game::room->roomId, 2);
    EXPECT_EQ(rooms::Room1::_instance, nullptr);
    EXPECT_EQ(Inventory::findFirstFreeSlot(), 0) << "the next room starts with an empty inventory";
    run.h().seconds(1.1);
    EXPECT_TRUE(intro.visible()) << "room 2's brief";
    EXPECT_EQ(intro.text1->text(), intro.roomText(2));
}
