/*
 * Checks how rooms are entered, solved and left: the wait for the brief, the single back button,
 * the step to the next room or the end screen, and the stopping of a dropped room's work. All but
 * the last two tests go through RoomRun, which enters a fixture room with its brief still up; the
 * brief has to be dismissed before hot spots open closeups. The last two make a class lookup fail
 * and call gotoRoom directly to catch the error. Game::room, Main::backBtn and the Inventory
 * statics are the shared state read between steps.
 */
#include "GameFixture.h"
#include "quorvel/FXSounds.h"
#include "quorvel/ui/ChapterMenu.h"
#include "quorvel/ui/EndScreen.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/MainMenu.h"
#include "runtime/Tween.h"

using namespace quorvel;
using fixture::GameRun;

namespace {

// Waits 1.1 s after entering, long enough for the brief to come up, and leaves it there until
// dismissBrief. The fixture rooms are a member, so they are built before the constructor body
// calls enter.
struct RoomRun : GameRun {
    explicit RoomRun(int n, int closeups = 3) : rooms(closeups) {
        enter(n);
        h().seconds(1.1);
    }
    void dismissBrief() {
        press(*main->game->intro->introText);
        h().frames(1);
    }
    void pressSpot(const std::string& name) { pressDown(*room().child(name)); }
    // Presses the middle of the object's bounds without checking what lies there, so something on
    // top would take the press instead.
    void pressDown(runtime::DisplayObject& obj) {
        auto b = obj.getBounds(nullptr);
        h().down(b.x + b.width / 2, b.y + b.height / 2);
        h().up(b.x + b.width / 2, b.y + b.height / 2);
    }
    // The 0.9 s cover the exit: afterwards the next room, or the end screen after room 20, has
    // taken over.
    void solve(bool closeFirst = false) {
        room().roomReady(closeFirst);
        h().seconds(0.9);
    }
    fixture::FixtureRooms rooms;
};

}  // namespace

TEST(Room, HotSpotsWaitForTheBrief) {
    RoomRun run(3);
    run.pressSpot("closeup_btn_3");
    // closeups counts from 0 and the hot spots from 1, so closeup_btn_3 belongs to index 2.
    // Without a parent a closeup is closed.
    EXPECT_EQ(run.room().closeups[2]->parent(), nullptr);
    EXPECT_FALSE(Main::backBtn);
    run.dismissBrief();
    int clicks = fixture::plays(run.h(), "Click");
    run.pressSpot("closeup_btn_3");
    EXPECT_EQ(run.room().closeups[2]->parent(), &run.room());
    EXPECT_EQ(run.room().currentCloseup, 2);
    EXPECT_TRUE(Main::backBtn);
    EXPECT_EQ(fixture::plays(run.h(), "Click"), clicks + 1);
}

// closeup_btn_10 must open index 9; reading just the last digit, 0, would miss it.
TEST(Room, TheHotSpotNumberIsReadFromItsName) {
    RoomRun run(10, 10);
    run.dismissBrief();
    run.pressSpot("closeup_btn_10");
    EXPECT_EQ(run.room().closeups[9]->parent(), &run.room());
}

TEST(Room, OneBackButtonAtATime) {
    RoomRun run(3);
    run.dismissBrief();
    run.room().addBackButton();
    run.room().addBackButton();
    int backs = 0;
    for (auto& c : run.main->children()) backs += c->name() == "backBtn";
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(run.room().backBtn, Main::backBtn);
    // the back button closes the closeups
    run.pressSpot("closeup_btn_1");
    run.pressDown(*Main::backBtn);
    EXPECT_EQ(run.room().closeups[0]->parent(), nullptr);
    EXPECT_FALSE(Main::backBtn);
    run.room().removeBackButton();  // none there: no harm
}

TEST(Room, SolvingWithACloseupOpenSnapshotsIt) {
    RoomRun run(3);
    run.dismissBrief();
    run.pressSpot("closeup_btn_1");
    int clicks = fixture::plays(run.h(), "Click");
    // Called directly and not through solve, so no time passes and the checks see the room before
    // its exit has run.
    run.room().roomReady(false);
    EXPECT_FALSE(Main::backBtn);
    EXPECT_EQ(fixture::plays(run.h(), "Click"), clicks);
    EXPECT_EQ(fixture::plays(run.h(), "Success"), 1);
    ASSERT_TRUE(run.room().snapshot());
    EXPECT_EQ(run.room().roomState, "over");
    for (auto& c : run.room().children()) {
        if (c != run.room().snapshot()) {
            EXPECT_FALSE(c->visible());
        }
    }
    EXPECT_EQ(run.room().snapshot()->bitmapData()->width(), 1200);
    EXPECT_EQ(run.room().snapshot()->bitmapData()->height(), 750);
    // taps do nothing any more
    run.room().interactionAvailable = true;
    // interactionAvailable was put back to true first, so it is the missing listener, not the
    // flag, that keeps taps from working.
    EXPECT_FALSE(run.room().child("closeup_btn_2")->hasEventListener(runtime::MouseEvent::MOUSE_DOWN));
}

TEST(Room, OnlyTheFurthestRoomCountsAChapter) {
    // A room counts when it comes right after the chapters completed. With 2 stored, room 3 makes
    // it 3 but room 5 leaves 2, and replaying room 3 with 7 stored leaves 7.
    struct Case {
        int stored, room, after;
    } cases[] = {{0, 1, 1}, {2, 3, 3}, {7, 3, 7}, {2, 5, 2}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "completed " << c.stored << ", solving " << c.room);
        RoomRun run(c.room);
        run.main->gameInfo()["curChapter"] = c.stored;
        run.solve();
        EXPECT_EQ(run.main->gameInfo()["curChapter"], c.after);
        // The fallback of -1 stands for no saved count: an unchanged count must not be written at
        // all.
        EXPECT_EQ(run.h().rt().store().readFile(run.main->saveKey()).value("curChapter", -1),
                  c.after != c.stored ? c.after : -1);
        // the room still leads on
        EXPECT_EQ(run.main->game->currentRoom, c.room + 1);
        EXPECT_EQ(Game::room->roomId, c.room + 1);
    }
}

TEST(Room, AfterTheExitZoomTheNextRoomStartsClean) {
    RoomRun run(4);
    run.dismissBrief();
    ui::Inventory::addItem("TestItemA", 100, 100, true);
    ui::Inventory::addSpecialSlot(49);
    run.solve();
    EXPECT_EQ(Game::room->roomId, 5);
    EXPECT_EQ(ui::Inventory::findFirstFreeSlot(), 0);
    EXPECT_EQ(ui::Inventory::getSelectedType(), "na");
    EXPECT_TRUE(ui::Inventory::enabled);
    EXPECT_FALSE(run.main->game->inventory->bgSpecial->visible());
    EXPECT_EQ(run.main->game->inventory->roomNum->text(), "5");
    // The chapter list's index is one behind the room number, so room 5 gives 4.
    EXPECT_EQ(run.main->chapters->curChapter, 4);
}

TEST(Room, Room20LeadsToTheEndScreen) {
    RoomRun run(20);
    run.main->gameInfo()["curChapter"] = 19;
    ui::Inventory::addItem("TestItemA", 100, 100);
    // Holding the scene keeps it alive, so its snapshot and parent can still be read after the
    // game lets go of it.
    auto scene = Game::room;
    run.solve();
    EXPECT_EQ(run.main->game->currentRoom, 21);
    EXPECT_TRUE(run.main->end->visible());
    EXPECT_FALSE(run.main->game->inventory->visible());
    EXPECT_EQ(ui::Inventory::findFirstFreeSlot(), 0);
    EXPECT_FALSE(run.main->game->intro->visible());
    EXPECT_EQ(run.main->gameInfo()["curChapter"], 20);
    EXPECT_EQ(scene->snapshot(), nullptr);
    // the end screen lies under the game and is reached through it
    auto* hit = run.h().stage().hitTest(480, 300);
    EXPECT_TRUE(run.main->end->contains(hit)) << hit->name();
    // a later chapter choice drops the emptied scene through `room`
    run.enter(1);
    EXPECT_EQ(scene->parent(), nullptr);
    EXPECT_EQ(Game::room->roomId, 1);
}

TEST(Room, ChoosingAChapterWithACloseupOpen) {
    RoomRun run(3);
    run.dismissBrief();
    run.pressSpot("closeup_btn_1");
    ASSERT_TRUE(Main::backBtn);
    auto oldBack = Main::backBtn;
    auto oldScene = Game::room;
    // Choosing the room already entered must build a new scene. As oldScene is still held, the new
    // one cannot reuse its address and pass for it.
    run.enter(3);
    EXPECT_EQ(oldBack->parent(), nullptr);
    EXPECT_FALSE(Main::backBtn);
    EXPECT_EQ(oldScene->parent(), nullptr);
    EXPECT_NE(Game::room, oldScene);
    EXPECT_EQ(run.main->game->currentRoom, 3);
    EXPECT_EQ(ui::Inventory::getSelectedType(), "na");
}

// With `scene` held, nothing stops merely because its object was destroyed; leaving the room has
// to cancel the work. The 0.5 s delays end within the 2 s waited afterwards, so a call left alive
// would show in `calls`.
TEST(Room, ADroppedRoomLeavesNothingRunning) {
    RoomRun run(6);
    run.dismissBrief();
    auto scene = Game::room;
    auto spot = scene->child("closeup_btn_1");
    int calls = 0, frames = 0;
    runtime::Tween::delayedCall(0.5, [&] { ++calls; }, scene.get());
    runtime::Tween::to(spot.get(), 2, {{"x", 900}});
    spot->addEventListener(runtime::Event::ENTER_FRAME, [&](runtime::Event*) { ++frames; }, spot.get());
    // This closeup was not opened, so work tied to something outside the display tree is covered
    // too.
    auto& closeup = *scene->closeups[0];
    runtime::Tween::delayedCall(0.5, [&] { ++calls; }, &closeup);
    run.h().stage().addEventListener(runtime::MouseEvent::MOUSE_MOVE, [&](runtime::Event*) { ++calls; }, &closeup);
    FXSounds::doPlay("LoopHum", 0, 1000);
    auto loop = fixture::lastPlay(run.h(), "LoopHum")->handle;
    FXSounds::delayedPlay(0.5, "Whoosh");
    int whooshes = fixture::plays(run.h(), "Whoosh");
    run.h().frames(2);
    int framesBefore = frames;
    double xBefore = spot->x();
    run.enter(7);  // drops room 6
    run.h().seconds(2);
    run.h().move(10, 10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(frames, framesBefore);
    EXPECT_EQ(spot->x(), xBefore);
    EXPECT_FALSE(run.h().sound().isPlaying(loop));
    EXPECT_EQ(fixture::plays(run.h(), "Whoosh"), whooshes + 1);  // only the new room's brief
    // the new room runs as usual
    EXPECT_TRUE(run.main->game->intro->visible());
}

TEST(Room, ABriefForARoomLeftMeanwhileDoesNothing) {
    RoomRun run(3);
    run.enter(4);
    // The second check falls 70 frames after room 4 was entered but just 40 after room 5. Room 5's
    // own brief has come by its frame 65.
    run.h().frames(30);
    run.enter(5);
    run.h().frames(40);
    // the brief of room 4 would have come now
    EXPECT_FALSE(run.main->game->intro->visible());
    run.h().frames(25);
    EXPECT_TRUE(run.main->game->intro->visible());
    EXPECT_EQ(run.main->game->intro->text1->text(), run.main->game->intro->roomText(5));
}

// A class lookup that finds nothing, whichever rooms the game has by now.
runtime::Library::Override noClass(const std::string& name) {
    return {name, [] { return std::shared_ptr<runtime::DisplayObject>(); }};
}

TEST(Room, AMissingSceneClassStopsOnlyTheEntry) {
    GameRun run;
    auto missing = noClass("quorvel.rooms.Room2");
    run.main->gotoGame();
    EXPECT_THROW(run.main->game->gotoRoom(2), runtime::LibraryError);
    // currentRoom changes before the scene is built, so it reads 2 although the entry failed.
    EXPECT_EQ(run.main->game->currentRoom, 2);
    EXPECT_FALSE(Game::room);
}

TEST(Room, AMissingCloseupClassStopsTheRoomAndLeavesNoSoundTiedToIt) {
    fixture::FixtureRooms rooms(3, {2});
    GameRun run;
    // room 2 asks for a fourth closeup that has no class
    runtime::Library::Override scene("quorvel.rooms.Room2", [] { return std::make_shared<fixture::Scene>(2, 4); });
    auto missing = noClass("quorvel.rooms.room2::CloseupRoom2_4");
    run.main->gotoGame();
    // The scene itself can be made here; the entry fails later, at the fourth closeup, with the
    // scene partly built.
    EXPECT_THROW(run.main->game->gotoRoom(2), runtime::LibraryError);
    EXPECT_FALSE(Game::room);
    // the half-built scene is gone: a delayed sound must not be tied to it
    int clicks = fixture::plays(run.h(), "Click");
    FXSounds::delayedPlay(0.1, "Click");
    run.h().seconds(0.2);
    EXPECT_EQ(fixture::plays(run.h(), "Click"), clicks + 1);
}
