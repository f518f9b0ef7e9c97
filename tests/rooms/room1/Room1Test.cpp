/*
 * Tests the rules of room 1 one at a time, each on a fresh room whose tutorial is skipped, except
 * in the first test. Helpers bring the room to the state a test needs through the same taps a
 * player makes, with items put straight into the inventory where the way to them is not the point.
 * The checks then compare three places that must agree: the closeup, the scene behind it and the
 * static Inventory. Sounds are checked from a mark taken just before the press.
 */
#include <functional>
#include <vector>

#include "rooms/room1/Room1Fixture.h"

using namespace quorvel;
using fixture::Room1Run;
using ui::Inventory;

namespace {

// Room 1 with the tutorial out of the way, ready to be played.
struct Room1Play : Room1Run {
    // Runs after the Room1Run base has entered the room, so a test body starts with the tutorial
    // already out of the way.
    Room1Play() { playWithoutTutorial(); }
    // Closeup 2 with drawer 2 opened and lens piece 3 taken: drawer 1 waits for the key.
    void openDrawer2AndTakePiece3() {
        open(2);
        tap(*drawers().btn_drawer);
        tap(*drawers().lupa);
    }
    // Selecting is a tap on the slot, and a tap with another item selected joins the two if a rule
    // exists. Call this when nothing that combines with the new item is selected, or the new item
    // is used up instead of selected.
    void giveAndSelect(const std::string& type) {
        Inventory::addItem(type);
        select(type);
    }
    // Leaves both panels showing in closeup 5, which the wheels need before they can be tapped.
    void showBothCodePanels() {
        open(5);
        tap(*locks().lock1);
        tap(*locks().lock2);
    }
};

}  // namespace

// Uses Room1Run and clears the other obstacles by hand, hiding the tutorial panel and setting
// interactionAvailable, so that only the time since entry can refuse the closeup. The first try
// comes at 1.5 s and the second at 1.5 + 0.6 = 2.1 s.
TEST(Room1, NoCloseupOpensInTheFirstTwoSeconds) {
    Room1Run run;
    run.h().seconds(1.5);
    run.intro().setVisible(false);
    run.room1().interactionAvailable = true;
    run.open(3);
    EXPECT_EQ(run.table().parent(), nullptr);
    run.h().seconds(0.6);
    run.open(3);
    EXPECT_EQ(run.table().parent(), &run.room1());
    EXPECT_TRUE(Main::backBtn);
}

TEST(Room1, TheRugHidesLensPieceOne) {
    Room1Play run;
    run.open(1);
    // Presses go through hit testing, so the carpet on top takes this one. After the carpet is
    // hidden the same tap reaches the piece.
    EXPECT_FALSE(run.tap(*run.rug().lupa)) << "the piece lies under the rug";
    size_t mark = run.mark();
    ASSERT_TRUE(run.tap(*run.rug().carpet));
    EXPECT_TRUE(run.playedSince(mark, "Fabric"));
    EXPECT_FALSE(run.rug().carpet->visible());
    EXPECT_FALSE(run.room1().carpet->visible());
    ASSERT_TRUE(run.tap(*run.rug().lupa));
    EXPECT_FALSE(run.rug().lupa->visible());
    // The scene has its own pictures of the rug and the piece, apart from those in the closeup.
    // Both have to be hidden, or the scene would still show what was already taken.
    EXPECT_FALSE(run.room1().lupa1->visible());
    EXPECT_NE(run.item("ItemLupa1Room1"), nullptr);
}

TEST(Room1, DrawerTwoOpensFreelyDrawerOneOnlyWithTheKey) {
    Room1Play run;
    run.open(2);
    auto& c = run.drawers();
    size_t mark = run.mark();
    ASSERT_TRUE(run.tap(*c.btn_drawer));
    EXPECT_TRUE(run.playedSince(mark, "Unlock"));
    EXPECT_TRUE(c.drawer2_open->visible());
    EXPECT_TRUE(run.room1().drawer2_open->visible());
    EXPECT_FALSE(c.btn_drawer->visible()) << "drawer 1 waits until lens piece 3 is taken";
    ASSERT_TRUE(run.tap(*c.lupa));
    EXPECT_NE(run.item("ItemLupa3Room1"), nullptr);
    ASSERT_TRUE(c.btn_drawer->visible());

    // without the key selected (nothing, or another item) the drawer stays shut
    for (const char* selected : {"", "ItemLupa3Room1"}) {
        // Lens piece 3 is in the inventory from the tap above, so it can be selected here without
        // being given.
        if (*selected) run.select(selected);
        run.tap(*c.btn_drawer);
        EXPECT_FALSE(c.drawer1_open->visible()) << selected;
    }
    // Piece 3 is still selected from the loop, but it has no rule with the key, so the key simply
    // becomes the selection.
    run.giveAndSelect("ItemKeyRoom1");
    mark = run.mark();
    ASSERT_TRUE(run.tap(*c.btn_drawer));
    EXPECT_TRUE(run.playedSince(mark, "Unlock"));
    EXPECT_EQ(run.item("ItemKeyRoom1"), nullptr);
    EXPECT_TRUE(c.drawer1_open->visible());
    EXPECT_TRUE(run.room1().drawer1_open->visible());
    EXPECT_TRUE(c.cigarrets->visible());
    EXPECT_FALSE(c.btn_drawer->visible());
}

// The incomplete glass is the case that matters: it must behave like no glass at all, with neither
// hint nor sound. Each case gets its own room, so a hint shown in one cannot leak into the next.
TEST(Room1, TheTableShowsTheCodeOnlyThroughTheWholeGlass) {
    struct Case {
        const char* selected;
        bool hint;
    };
    for (Case k : {Case{"", false}, Case{"ItemLupa12Room1", false}, Case{"ItemLupaCompleteRoom1", true}}) {
        Room1Play run;
        if (*k.selected) run.giveAndSelect(k.selected);
        run.open(3);
        size_t mark = run.mark();
        ASSERT_TRUE(run.tap(*run.table().btn_table));
        EXPECT_EQ(run.table().hint_closeup->visible(), k.hint) << k.selected;
        EXPECT_EQ(run.playedSince(mark, "WhooshShort"), k.hint) << k.selected;
        if (*k.selected) {
            EXPECT_NE(run.item(k.selected), nullptr) << "the glass is not used up at the table";
        }
    }
}

// Each press adds one and wraps after 9. Wheel 0 starts at 4, so six presses give 10, shown as 0;
// wheel 2 starts at 8, so twelve give 20, again 0; wheel 3 comes back to its own 2 after ten.
TEST(Room1, WheelsStepOnAndWrapEachOnItsOwn) {
    struct Case {
        int wheel;  // 0..3: code1.n1, code1.n2, code2.n1, code2.n2
        int presses;
        std::vector<std::string> digits;  // the art starts at 4 7 / 8 2
    };
    const std::vector<Case> cases = {
        {0, 1, {"5", "7", "8", "2"}},
        {0, 6, {"0", "7", "8", "2"}},  // 9 goes to 0
        {1, 3, {"4", "0", "8", "2"}},
        {2, 12, {"4", "7", "0", "2"}},  // round the dial and on
        {3, 10, {"4", "7", "8", "2"}},
    };
    for (auto& k : cases) {
        Room1Play run;
        run.showBothCodePanels();
        auto& l = run.locks();
        // The order has to match both Case::wheel and the order of Case::digits, as one index is
        // used for all three.
        std::vector<runtime::TextField*> wheels = {l.code1n1.get(), l.code1n2.get(), l.code2n1.get(), l.code2n2.get()};
        size_t mark = run.mark();
        for (int i = 0; i < k.presses; ++i) ASSERT_TRUE(run.tap(*wheels[k.wheel]));
        EXPECT_TRUE(run.playedSince(mark, "Click"));
        // Looks at all four wheels and not just the pressed one, so a press that also turned a
        // neighbour would fail.
        for (int w = 0; w < 4; ++w) EXPECT_EQ(wheels[w]->text(), k.digits[w]) << "wheel " << w << " after " << k.presses;
    }
}

// Runs once for each wheel as the last one set, so the check for the full code has to work from
// every wheel and not only from the final one in reading order.
TEST(Room1, LocksOpenOnThePressThatCompletesTheCode) {
    const std::vector<std::string> code = {"9", "1", "3", "5"};
    for (int last = 0; last < 4; ++last) {
        Room1Play run;
        run.giveAndSelect("ItemLupaCompleteRoom1");
        run.showBothCodePanels();
        auto& l = run.locks();
        std::vector<runtime::TextField*> wheels = {l.code1n1.get(), l.code1n2.get(), l.code2n1.get(), l.code2n2.get()};
        for (int w = 0; w < 4; ++w)
            if (w != last) run.setWheel(*wheels[w], code[w]);
        // The digit one press short of the right one; adding 9 modulo 10 steps back without going
        // negative. For the code 9 1 3 5 this gives 8, 0, 2 and 4.
        std::string before = std::to_string((code[last][0] - '0' + 9) % 10);
        // Turning upward from the starting digits 4 7 8 2 to these values never passes the right
        // digit: wheel 1, for example, goes 7, 8, 9, 0 and stops before 1. The locks therefore
        // cannot open early.
        run.setWheel(*wheels[last], before);
        ASSERT_FALSE(l.unlocked) << "last wheel " << last;
        EXPECT_FALSE(run.tap(*l.key)) << "the key lies under its cover";

        size_t mark = run.mark();
        // A single press completes the code, and the locks must open during it, with no wait or
        // further tap.
        ASSERT_TRUE(run.tap(*wheels[last]));
        ASSERT_TRUE(l.unlocked) << "last wheel " << last;
        EXPECT_TRUE(run.playedSince(mark, "Unlock"));
        for (auto* hidden : {l.code1.get(), l.code2.get(), l.lock1.get(), l.lock2.get(), l.closed.get(),
                             l.code1_start.get(), l.code2_start.get()})
            EXPECT_FALSE(hidden->visible()) << hidden->name();
        EXPECT_TRUE(l.code1_end->visible());
        EXPECT_TRUE(l.code2_end->visible());
        EXPECT_TRUE(run.room1().table_open->visible());
        EXPECT_EQ(run.item("ItemLupaCompleteRoom1"), nullptr) << "the glass is used up when the locks open";

        ASSERT_TRUE(run.tap(*l.key));
        EXPECT_FALSE(l.key->visible());
        EXPECT_TRUE(run.room1().keyTaken);
        EXPECT_NE(run.item("ItemKeyRoom1"), nullptr);
    }
}

// Piece 1 has to be part of the first join. Pieces 2 and 3 have no rule together, so tapping one
// with the other selected only moves the selection.
TEST(Room1, LensPiecesCombineFromPieceOneInEitherOrder) {
    struct Step {
        const char* selected;
        const char* tapped;
        const char* result;  // nullptr: no rule, the tapped piece becomes the selection
    };
    // The steps of a road run in the same room, so the second uses the result of the first: 1 and
    // 2 give 12, then 12 and 3 give the complete glass.
    const std::vector<std::vector<Step>> roads = {
        {{"ItemLupa1Room1", "ItemLupa2Room1", "ItemLupa12Room1"}, {"ItemLupa12Room1", "ItemLupa3Room1", "ItemLupaCompleteRoom1"}},
        {{"ItemLupa2Room1", "ItemLupa1Room1", "ItemLupa12Room1"}, {"ItemLupa3Room1", "ItemLupa12Room1", "ItemLupaCompleteRoom1"}},
        {{"ItemLupa1Room1", "ItemLupa3Room1", "ItemLupa13Room1"}, {"ItemLupa13Room1", "ItemLupa2Room1", "ItemLupaCompleteRoom1"}},
        {{"ItemLupa3Room1", "ItemLupa1Room1", "ItemLupa13Room1"}, {"ItemLupa2Room1", "ItemLupa13Room1", "ItemLupaCompleteRoom1"}},
        {{"ItemLupa2Room1", "ItemLupa3Room1", nullptr}},
    };
    for (auto& road : roads) {
        Room1Play run;
        // the three pieces, taken where they lie
        run.open(1);
        run.tap(*run.rug().carpet);
        run.tap(*run.rug().lupa);
        // Closeup 1 is closed first, since the next pieces are reached from the scene through
        // closeup 2.
        run.back();
        run.open(2);
        run.tap(*run.drawers().lupe_handle);
        run.tap(*run.drawers().btn_drawer);
        run.tap(*run.drawers().lupa);
        for (auto& s : road) {
            ASSERT_TRUE(run.select(s.selected)) << s.selected;
            ASSERT_TRUE(run.select(s.tapped)) << s.tapped;
            if (s.result) {
                EXPECT_NE(run.item(s.result), nullptr) << s.selected << " + " << s.tapped;
                EXPECT_EQ(run.item(s.selected), nullptr);
                EXPECT_EQ(run.item(s.tapped), nullptr);
                // A join leaves nothing selected, which is why the first select of the next step
                // picks an item up instead of trying another join.
                EXPECT_EQ(Inventory::getSelectedType(), "na");
            } else {
                EXPECT_NE(run.item(s.selected), nullptr);
                EXPECT_EQ(Inventory::getSelectedType(), s.tapped);
            }
        }
    }
}

// The three heights are 90 and 91 apart, so they are listed here one by one and not worked out
// from a fixed step.
TEST(Room1, TheSpecialSlotGoesOverTheSlotThatTakesTheCigars) {
    struct Case {
        int freeSlot;
        int y;
    };
    for (Case k : {Case{0, 47}, Case{1, 137}, Case{2, 228}}) {
        Room1Play run;
        run.openDrawer2AndTakePiece3();
        run.giveAndSelect("ItemKeyRoom1");
        run.tap(*run.drawers().btn_drawer);
        // Empties the slots of what opening the drawers left behind, such as lens piece 3, so that
        // the loop below alone decides which slot is the first free one.
        Inventory::_instance->clearAll();
        for (int i = 0; i < k.freeSlot; ++i) Inventory::addItem("ItemLupa1Room1");
        size_t mark = run.mark();
        ASSERT_TRUE(run.tap(*run.drawers().cigarrets));
        EXPECT_TRUE(run.playedSince(mark, "succ"));
        // An empty slot gives a failed comparison here and not a null dereference.
        EXPECT_EQ(Inventory::items[k.freeSlot] ? Inventory::items[k.freeSlot]->type : "", "objRoom1");
        EXPECT_EQ(Inventory::_instance->bgSpecial->y(), k.y) << "first free slot " << k.freeSlot;
        EXPECT_TRUE(Inventory::_instance->bgSpecial->visible());
        EXPECT_FALSE(Inventory::enabled);
        EXPECT_FALSE(run.drawers().cigarrets->visible());
        EXPECT_TRUE(run.drawers().animation->visible());
        EXPECT_TRUE(run.room1().door_open->visible());
        EXPECT_TRUE(run.door().door_open->visible());
        run.h().seconds(6);
        EXPECT_FALSE(run.drawers().animation->visible()) << "the reward animation hides itself";
    }
}

TEST(Room1, BackClosesTheInnerViewsFirst) {
    struct Case {
        const char* what;
        std::function<void(Room1Play&)> setUp;
        // Number of the closeup as the player opens it, counted from 1; the closeups array is
        // counted from 0.
        int openCloseup;
        // after each back: the views that must be hidden, and whether the closeup is still open
        std::vector<std::pair<std::vector<std::string>, bool>> afterBack;
    };
    const std::vector<Case> cases = {
        {"reward animation", [](Room1Play& r) {
             r.openDrawer2AndTakePiece3();
             r.giveAndSelect("ItemKeyRoom1");
             r.tap(*r.drawers().btn_drawer);
             r.tap(*r.drawers().cigarrets);
         }, 2, {{{"animation"}, false}}},
        {"code hint", [](Room1Play& r) {
             // The glass is selected before the table is tapped because only then does the hint
             // appear. Two backs follow: one for the hint, one for the closeup.
             r.giveAndSelect("ItemLupaCompleteRoom1");
             r.open(3);
             r.tap(*r.table().btn_table);
         }, 3, {{{"hint_closeup"}, true}, {{}, false}}},
        {"code panels", [](Room1Play& r) { r.showBothCodePanels(); }, 5,
         {{{"code1"}, true}, {{"code1", "code2"}, true}, {{}, false}}},
    };
    for (auto& k : cases) {
        Room1Play run;
        k.setUp(run);
        // The views are looked up by name, which needs a Container. A closeup of another type
        // would make this reference cast throw and end the test.
        auto& view = dynamic_cast<runtime::Container&>(*run.room1().closeups[k.openCloseup - 1]);
        ASSERT_EQ(view.parent(), &run.room1()) << k.what;
        for (size_t i = 0; i < k.afterBack.size(); ++i) {
            size_t mark = run.mark();
            // The button exists only while a closeup is open, so it is checked before it is
            // dereferenced.
            ASSERT_TRUE(Main::backBtn) << k.what;
            ASSERT_TRUE(run.tap(*Main::backBtn)) << k.what;
            EXPECT_TRUE(run.playedSince(mark, "Click"));
            // Names only what must be hidden by now. For the code panels that is code1 after the
            // first back and both after the second; the third closes the closeup.
            for (auto& name : k.afterBack[i].first)
                EXPECT_FALSE(view.child(name)->visible()) << k.what << ", back " << i + 1 << ": " << name;
            bool open = k.afterBack[i].second;
            EXPECT_EQ(view.parent() == &run.room1(), open) << k.what << ", back " << i + 1;
            EXPECT_EQ(bool(Main::backBtn), open) << k.what << ", back " << i + 1;
        }
    }
}

TEST(Room1, LeavingMidwayLeavesNothingRunning) {
    fixture::FixtureRooms room2(3, {2});
    Room1Play run;
    run.openDrawer2AndTakePiece3();
    run.giveAndSelect("ItemKeyRoom1");
    run.tap(*run.drawers().btn_drawer);
    run.tap(*run.drawers().cigarrets);  // the reward animation starts
    ASSERT_TRUE(run.drawers().animation->visible());
    // Weak pointers let the test watch the scene and closeup 2 without keeping them alive. They
    // expire only when the last owner lets go, so a timer or animation still holding one would
    // show up here.
    std::weak_ptr<runtime::DisplayObject> scene = Game::room, drawers = run.room1().closeups[1];
    run.enter(2);
    run.h().frames(1);
    EXPECT_TRUE(scene.expired()) << "nothing holds on to the old scene";
    EXPECT_TRUE(drawers.expired());
    // Longer than the 6 s in which the reward animation hides itself, so anything it had left
    // scheduled would come due while room 2 is shown.
    run.h().seconds(7);
    EXPECT_EQ(Game::room->roomId, 2);
}
