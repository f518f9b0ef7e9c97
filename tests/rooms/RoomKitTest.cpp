/*
 * Builds a small room, KitScene with its KitCloseup and KitOverlay, from the kit's templates and
 * plays it as room 3 of a running game. KitClasses puts these classes into the library under room
 * 3's names before KitRun starts the game, so the tests reach them through ordinary presses, back
 * steps and room changes. Frames advance by hand at 60 a second, which lets the timeline test name
 * exact moments. The step dial and the digit wheel are tested on their own, with tables of cases
 * and no room.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/RoomFixture.h"
#include "quorvel/Game.h"
#include "quorvel/rooms/Closeup.h"
#include "quorvel/rooms/DigitWheel.h"
#include "quorvel/rooms/Overlay.h"
#include "quorvel/rooms/RewardAnimation.h"
#include "quorvel/rooms/Scene.h"
#include "quorvel/rooms/StepDial.h"
#include "quorvel/rooms/TargetHandOver.h"

// A small room written on the kit, entered as room 3 in place of the real one.
namespace kittest {

using namespace quorvel::rooms;
using quorvel::ui::Inventory;

// The templates below take the scene and the closeup as type arguments before either is defined,
// so both names have to be declared first.
class KitScene;
class KitCloseup;

// The closeup that makes the overlay passes itself as owner; the set-up test finds it again in
// main.
class KitOverlay : public Overlay<KitOverlay, KitScene, KitCloseup> {
public:
    static constexpr const char* libraryName = "test.KitOverlay";
    explicit KitOverlay(KitCloseup* owner) : Overlay(owner) {}
    Spot go{this, "go"};
};

class KitCloseup : public Closeup<KitCloseup, KitScene> {
public:
    static constexpr const char* libraryName = "test.KitCloseup";
    // The children declared below are already bound when this body runs, so listeners can be put
    // on them at once. overlay is the exception: it is empty until addOverlay fills it here.
    KitCloseup() {
        overlay = addOverlay<KitOverlay>("overlay");
        onPress(coin, &KitCloseup::takeCoin);
        onPress(b[0], &KitCloseup::count);
        onPress(b[0], &KitCloseup::count);  // twice: still one listener
        onPress(b[1], &KitCloseup::seeEvent);
    }
    // A dot in a name steps down one level: note is looked up inside drawer, and kitTarget inside
    // animation.
    Clip coin{this, "coin"}, drawer{this, "drawer"}, note{this, "drawer.note"}, cover{this, "cover"},
        animation{this, "animation"}, kitTarget{this, "animation.kitTarget"};
    Child<runtime::TextField> wheel{this, "wheel"};
    // {n} counts from 1 while the array counts from 0, so b[2] is the child named b3.
    Children<runtime::DisplayObject, 3> b{this, "b{n}"};
    std::shared_ptr<KitOverlay> overlay;
    int counted = 0;
    runtime::Object* seen = nullptr;

    bool takeCoin();
    // Takes its own listener off at the second press, from inside the call, so removal has to work
    // while the event is being delivered.
    void count() {
        if (++counted == 2) offPress(b[0], &KitCloseup::count);
    }
    // The pointer is kept to compare identity and is not followed later.
    void seeEvent(runtime::Event* e) { seen = e->currentTarget; }
};

class KitScene : public Scene<KitScene> {
public:
    static constexpr const char* libraryName = "test.KitRoom3";
    // 2 is the number of closeups. init is called from this body, where lamp is bound and virtual
    // calls reach KitScene's overrides; inside the base constructor neither would be so.
    KitScene() : Scene(2) { init(); }
    Clip lamp{this, "lamp"};
    int resets = 0;

protected:
    void startState() override { lamp->setVisible(true); }
    // The order is the order of hiding: a back press takes the first layer still showing. The
    // drawer's entry also names cover, which goes down with it, and a function to run at that
    // moment. With no layer showing, back closes the closeup.
    std::vector<BackLayer> backLayers() override {
        auto& c = closeup<KitCloseup>(1);
        return {c.overlay, {c.drawer, {c.cover.get()}, [this] { ++resets; }}};
    }
};

// Defined after KitScene because scene().lamp needs the complete class. lamp is the coin's mirror
// in the room and is hidden along with it; the result is false once the coin is hidden.
bool KitCloseup::takeCoin() { return pickUp(*coin, "KitCoin", {scene().lamp.get()}); }

struct KitClasses {
    KitClasses() {
        auto& lib = runtime::Library::get();
        fixture::loadFixtureArt();
        // The library outlives a single test, so the kit's art is loaded just the first time.
        if (!lib.hasSymbol("test.KitRoom3")) lib.loadFile(std::string(TEST_DATA_DIR) + "/kit-art.json");
    }
    runtime::Library::Override scene{"quorvel.rooms.Room3", [] { return std::make_shared<KitScene>(); }};
    // Both closeup names lead to the same class, which gives the scene its two closeups from one
    // definition.
    runtime::Library::Override c1{"quorvel.rooms.room3::CloseupRoom3_1", [] { return std::make_shared<KitCloseup>(); }};
    runtime::Library::Override c2{"quorvel.rooms.room3::CloseupRoom3_2", [] { return std::make_shared<KitCloseup>(); }};
    fixture::FixtureRooms next{3, {4}};
};

// The order of the bases matters: KitClasses is constructed first, so the replaced classes are in
// place before RoomRun starts, and it is destroyed last.
struct KitRun : KitClasses, fixture::RoomRun {
    KitRun() : RoomRun(3, 2) {}
    KitScene& scene() { return *KitScene::_instance; }
    KitCloseup& c1() { return closeup<KitCloseup>(1); }
};

TEST(RoomKit, TheSceneIsSetUpFromItsDeclarations) {
    KitRun run;
    auto& s = run.scene();
    EXPECT_EQ(s.roomId, 3);
    EXPECT_EQ(s.numCloseups, 2);
    ASSERT_EQ(s.clickables.size(), 2u);
    EXPECT_EQ(s.clickables[1]->name(), "closeup_btn_2");
    EXPECT_TRUE(s.lamp->visible());  // its start state
    EXPECT_EQ(&run.c1().scene(), &s);
    // children bound by path and by number
    EXPECT_EQ(run.c1().note->name(), "note");
    EXPECT_EQ(run.c1().b[2]->name(), "b3");
    EXPECT_EQ(run.c1().overlay->name(), "overlay");
    EXPECT_FALSE(run.c1().overlay->visible());
    EXPECT_EQ(run.c1().overlay->main, &run.c1());
    // A wrong type for an existing closeup and a number past the second one both throw, so a
    // caller never gets a reference to the wrong object.
    EXPECT_THROW(s.closeup<KitOverlay>(1), runtime::DisplayError);
    EXPECT_THROW(s.closeup<KitCloseup>(3), runtime::DisplayError);
    // a missing child stops the view's construction, naming it
    try {
        Child<> missing(&s, "door.handle");
        ADD_FAILURE() << "no error";
    } catch (const runtime::DisplayError& e) {
        // The message has to carry the whole path, since that is what tells which child the art
        // lacks.
        EXPECT_NE(std::string(e.what()).find("door.handle"), std::string::npos) << e.what();
    }
}

// _instance is a plain static pointer, so leaving the room has to clear it, or later code would
// reach a scene that is gone.
TEST(RoomKit, TheInstanceGoesWithTheScene) {
    KitRun run;
    ASSERT_NE(KitScene::_instance, nullptr);
    run.main->gotoGame();
    run.main->game->gotoRoom(4);
    run.h().frames(1);
    EXPECT_EQ(KitScene::_instance, nullptr);
}

TEST(RoomKit, ListenersOnOwnMethodsWithAndWithoutTheEvent) {
    KitRun run;
    run.open(1);
    auto& c = run.c1();
    // The third press finds the listener already taken off, so counted stays at 2.
    for (int i = 0; i < 3; ++i) run.press(*c.b[0]);
    EXPECT_EQ(c.counted, 2);  // added twice, heard once a press, taken off at the second
    run.press(*c.b[1]);
    EXPECT_EQ(c.seen, c.b[1].get());
}

TEST(RoomKit, APickUpHidesTheClipAndItsMirrorsOnce) {
    KitRun run;
    run.open(1);
    auto& c = run.c1();
    // Remembers a point in the sound history, so that soundsSince lists what came after it.
    auto from = run.mark();
    run.press(*c.coin);
    EXPECT_FALSE(c.coin->visible());
    EXPECT_FALSE(run.scene().lamp->visible());
    auto* item = run.item("KitCoin");
    ASSERT_NE(item, nullptr);
    // from the clip's own place, cut to whole numbers, in game coordinates
    EXPECT_EQ(item->x(), 401 - Inventory::_instance->x());
    EXPECT_EQ(item->y(), 300 - Inventory::_instance->y());
    EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Collect"});
    // taken: a second pick-up of the same clip does nothing
    c.coin->setVisible(false);
    run.settle();
    // Called directly, as a press would not reach a hidden clip.
    EXPECT_FALSE(c.takeCoin());
    EXPECT_EQ(run.items(), std::vector<std::string>{"KitCoin"});
}

TEST(RoomKit, TheLayeredBackHidesOneLayerAPress) {
    KitRun run;
    run.open(1);
    auto& c = run.c1();
    c.overlay->setVisible(true);
    c.drawer->setVisible(true);
    c.cover->setVisible(true);
    struct Step {
        bool overlay, drawer, cover, open;
        int resets;
    } steps[] = {
        {false, true, true, true, 0},     // the overlay first
        {false, false, false, true, 1},   // then the drawer with its cover, and its reset
        {false, false, false, false, 1},  // then the closeup
    };
    // All three parts are showing at the start, so which one goes first is decided by backLayers
    // alone. resets rises with the drawer and stays at 1 when the closeup goes.
    for (auto& s : steps) {
        auto from = run.mark();
        run.back();
        EXPECT_EQ(run.soundsSince(from), std::vector<std::string>{"Click"});
        EXPECT_EQ(c.overlay->visible(), s.overlay);
        EXPECT_EQ(c.drawer->visible(), s.drawer);
        EXPECT_EQ(c.cover->visible(), s.cover);
        // A closed closeup has no parent but is still read through c, so it has to stay alive
        // while off the stage.
        EXPECT_EQ(c.parent() != nullptr, s.open);
        EXPECT_EQ(run.scene().resets, s.resets);
    }
}

TEST(RoomKit, TheHandOverTakesTheSlotBeforeTheObjectArrives) {
    // The heights fit c plus 90.5 for each item held, with the fraction dropped: 47 + 90.5 gives
    // 137, 48 + 271.5 gives 319 and 47 + 543 gives 590.
    struct Case {
        int itemsBefore, c, y;
    } cases[] = {{0, 46, 46}, {0, 49, 49}, {1, 47, 137}, {3, 48, 319}, {6, 47, 590}};
    for (auto& k : cases) {
        KitRun run;
        // Gives the items different names: TestItemA, TestItemB and so on.
        for (int i = 0; i < k.itemsBefore; ++i) run.give("TestItem" + std::string(1, char('A' + i)));
        TargetHandOver target("objRoom3Kit", k.c);
        EXPECT_EQ(target.slotY(), k.y) << k.itemsBefore << " items, c " << k.c;
        target.addItem(10.9, 20.2);
        EXPECT_TRUE(Inventory::enabled);
        // Adding the object leaves the inventory usable; the freeze is a step of its own.
        target.freezeInventory();
        EXPECT_FALSE(Inventory::enabled);
        // The background has to stand at the height worked out before the object was added.
        // Counting the object itself would put it one slot too low.
        EXPECT_EQ(Inventory::_instance->bgSpecial->y(), k.y);
        EXPECT_TRUE(run.has("objRoom3Kit"));
    }
}

TEST(RoomKit, TheExitEndsTheRoomOnce) {
    for (bool unfreeze : {true, false}) {
        KitRun run;
        run.open(2);
        // Opens a special slot first, so that the exit has a freeze to lift or to leave in place.
        Inventory::addSpecialSlot(100);
        auto from = run.mark();
        EXPECT_TRUE(run.scene().exitRoom(unfreeze));
        EXPECT_EQ(run.scene().roomState, "over");
        EXPECT_EQ(Inventory::enabled, unfreeze);
        EXPECT_FALSE(quorvel::Main::backBtn);
        // The second call is refused, which keeps the success sound at one and the room change
        // from starting again.
        EXPECT_FALSE(run.scene().exitRoom(unfreeze));
        EXPECT_EQ(run.playedSince(from, "Success"), 1);
        run.h().seconds(1);
        EXPECT_EQ(run.main->game->currentRoom, 4);
        EXPECT_TRUE(Inventory::enabled);  // a room entry ends the freeze
    }
}

// Angles are brought into -180 to 180 with both ends allowed: 5 x 36 stays 180, while -90 - 90
// stays -180. 6 x 36 = 216 becomes -144, and 1004 x 36 = 36144 is 100 full turns and 144. steps
// still gives the full count, 1004.
TEST(RoomKit, AStepDialReadsBackItsExactAngle) {
    struct Case {
        double start, step;
        int turns;
        double angle;
    } cases[] = {
        {0, 36, 4, 144},    {0, 36, 5, 180},     {0, 36, 6, -144},   {0, 36, 10, 0},    {0, 36, 1004, 144},
        {-90, -90, 1, -180}, {90, 90, 1, 180},    {10, -45, 3, -125}, {0, 36, -1, -36},
    };
    for (auto& c : cases) {
        runtime::Shape element;
        element.setRotation(c.start);
        StepDial dial(&element, c.step);
        dial.turn(c.turns);
        EXPECT_EQ(dial.angle(), c.angle) << c.start << " + " << c.turns << " x " << c.step;
        EXPECT_EQ(element.rotation(), c.angle);
        EXPECT_EQ(dial.steps(), c.turns);
        dial.reset();
        EXPECT_EQ(element.rotation(), c.start);
    }
    // turned one step at a time, the angle stays exact
    runtime::Shape element;
    StepDial dial(&element, 0.1);
    // Adding 0.1 up 3600 times in doubles would drift. Worked out from the count, 3600 x 0.1 is
    // 360, which reads as exactly 0.
    for (int i = 0; i < 3600; ++i) dial.turn();
    EXPECT_EQ(dial.angle(), 0);
}

// Text that is not a single digit counts as 0, so the next value is 1 for an empty wheel, for x
// and for 12.
TEST(RoomKit, ADigitWheelCountsOnFromNineToZero) {
    struct Case {
        const char* shows;
        const char* next;
    } cases[] = {{"0", "1"}, {"8", "9"}, {"9", "0"}, {"", "1"}, {"x", "1"}, {"12", "1"}};
    for (auto& c : cases) EXPECT_EQ(DigitWheel::next(c.shows), c.next) << c.shows;
}

// The reward animation's timeline, on a clip of the room's art.
TEST(RoomKit, TheRewardAnimationRunsItsTimeline) {
    // The game stays in room 3; the number just picks the variant. 2 and 3 rise at full scale, 4
    // stays in place at full scale, and 5 stays in place at 0.8.
    for (int room : {2, 3, 4, 5}) {
        SCOPED_TRACE(room);
        KitRun run;
        auto& c = run.c1();
        run.open(1);
        // A start other than 0 lets the last check tell a picture that rose to 0 from one that
        // stayed at 30.
        c.kitTarget->setY(30);
        auto& star = *c.animation->child("star");
        auto& bg = *c.animation->child("bg");
        auto& pic = *c.kitTarget;
        auto anim = RewardAnimation::forRoom(room, *c.animation, pic);
        // Counted rather than flagged, so that a second call of onHidden would show.
        int hidden = 0;
        anim->onHidden = [&] { ++hidden; };
        double scale = room <= 4 ? 1 : 0.8;
        bool rises = room <= 3;
        EXPECT_TRUE(c.animation->visible());
        EXPECT_EQ(star.alpha(), 0);
        EXPECT_EQ(bg.scaleX(), 0.01);
        EXPECT_EQ(pic.scaleX(), 0.01);
        EXPECT_EQ(pic.alpha(), 0);
        // The turn is measured from here, so the test does not depend on the rotation the art
        // starts with.
        double turn0 = star.rotation();
        run.h().frames(11);  // just before 0.2 s: nothing has grown yet, the star turns 0.6 a frame
        EXPECT_EQ(star.alpha(), 0);
        EXPECT_EQ(bg.scaleX(), 0.01);
        EXPECT_NEAR(star.rotation() - turn0, 11 * 0.6, 1e-9);
        run.h().frames(30);  // 0.68 s: the background overshoots on its back-out way; the picture waits
        EXPECT_GT(bg.scaleX(), 1);
        EXPECT_EQ(pic.scaleX(), 0.01);
        run.h().frames(19);  // 1.0 s: the background has grown; the star is still fading in
        EXPECT_EQ(bg.scaleX(), 1);
        EXPECT_GT(star.alpha(), 0);
        EXPECT_LT(star.alpha(), 1);
        run.h().frames(30);  // 1.5 s: the picture overshoots too
        EXPECT_GT(pic.scaleX(), scale);
        run.h().frames(12);  // 1.7 s: grown
        EXPECT_EQ(pic.scaleX(), scale);
        EXPECT_EQ(pic.alpha(), 1);
        EXPECT_EQ(star.alpha(), 1);
        run.h().frames(180);  // 4.7 s: the hide has not begun
        EXPECT_EQ(star.alpha(), 1);
        EXPECT_EQ(pic.scaleX(), scale);
        run.h().frames(18);  // 5.0 s: the star fades, the picture first swells on its back-in way
        EXPECT_LT(star.alpha(), 1);
        EXPECT_GT(pic.scaleX(), scale);
        EXPECT_EQ(bg.scaleX(), 1);
        EXPECT_TRUE(c.animation->visible());
        // Frame 353 of the run, one before the end: the clip must still be visible and onHidden
        // not yet called. Frame 354 is 5.9 s.
        run.h().frames(53);  // 5.883 s
        EXPECT_TRUE(c.animation->visible());
        EXPECT_TRUE(anim->running());
        EXPECT_EQ(hidden, 0);
        run.h().frames(1);  // 5.9 s: the picture has shrunk and the whole clip is hidden
        EXPECT_FALSE(c.animation->visible());
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(anim->running());
        EXPECT_EQ(pic.scaleX(), 0.01);
        EXPECT_EQ(pic.alpha(), 0);
        EXPECT_EQ(pic.y(), rises ? 0 : 30);
        // once hidden, the star no longer turns
        double turned = star.rotation();
        // Ten frames would add 6 degrees if the star were still turning.
        run.h().frames(10);
        EXPECT_EQ(star.rotation(), turned);
    }
}

}  // namespace kittest
