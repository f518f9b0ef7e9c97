/*
 * Exercises slots, flight, selection, combining, the freeze and the buttons of the inventory by
 * tapping items on the stage. InvRun enters a fixture room, dismisses its brief and records
 * selection events as "+id" and "-id", so that one comparison covers both their order and their
 * number. Items and selection are static members of Inventory, and the tests read them there after
 * acting through the stage. Since an item ignores taps in flight, the tests normally add items
 * through InvRun's add, which waits for the landing.
 */
#include "GameFixture.h"
#include "quorvel/ui/InventoryEvent.h"
#include "quorvel/ui/InventoryItem.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/OptionsMenu.h"

using namespace quorvel;
using quorvel::ui::Inventory;

namespace {

// A game in a fixture room with the inventory listened to.
struct InvRun : fixture::GameRun {
    // The rooms member is built after the GameRun base but before this body runs, so the fixture
    // rooms exist when enter(2) asks for one.
    InvRun() : rooms(3, {2, 3}) {
        enter(2);
        h().seconds(1.1);
        press(*main->game->intro->introText);  // the brief is modal
        h().seconds(1.1);
        inv = main->game->inventory.get();
        // The listeners capture this, so an InvRun must not be moved or copied while they are
        // attached; the tests keep it as a local.
        inv->addEventListener(ui::InventoryEvent::ITEM_SELECTED, [this](runtime::Event* e) {
            events.push_back("+" + e->data["itemId"].get<std::string>());
        });
        inv->addEventListener(ui::InventoryEvent::ITEM_DESELECTED, [this](runtime::Event* e) {
            events.push_back("-" + e->data["itemId"].get<std::string>());
        });
    }
    // Adds and lets the item land.
    void add(const std::string& type) {
        // The start point is arbitrary, and 0.6 s covers the flight of 36 frames.
        Inventory::addItem(type, 300, 300);
        h().seconds(0.6);
    }
    // Taps the item's present position, in flight or landed, and takes the lowest slot when the
    // type occurs twice.
    void tapItem(const std::string& type) {
        for (auto& it : Inventory::items)
            if (it && it->type == type) {
                auto p = it->localToGlobal({0, 0});
                h().down(p.x, p.y);
                h().up(p.x, p.y);
                return;
            }
        FAIL() << "no item " << type;
    }
    // An empty slot gives "", so the list keeps slot positions and can be compared as a whole.
    std::vector<std::string> types() {
        std::vector<std::string> v;
        for (auto& it : Inventory::items) v.push_back(it ? it->type : "");
        return v;
    }
    fixture::FixtureRooms rooms;
    Inventory* inv = nullptr;
    std::vector<std::string> events;
};

}  // namespace

// Removing B frees the second slot, so D goes there and not behind C.
TEST(Inventory, ItemsGoToTheLowestFreeSlot) {
    InvRun run;
    run.add("TestItemA");
    run.add("TestItemB");
    run.add("TestItemC");
    run.inv->removeItemOfType("TestItemB");
    run.add("TestItemD");
    EXPECT_EQ(run.types(), (std::vector<std::string>{"TestItemA", "TestItemD", "TestItemC", "", "", "", ""}));
    auto& d = *Inventory::items[1];
    EXPECT_EQ(d.x(), 910);
    // Slots are 90 apart, starting at 47, so the second is at 47 + 90 = 137. Its name counts from
    // 1, although its index is 1 as well: index 1 is "items2".
    EXPECT_EQ(d.y(), 137);
    EXPECT_EQ(d.name(), "items2");
}

// With all seven slots taken the search gives -1, and an eighth item is dropped after its sound.
TEST(Inventory, AFullInventoryOnlyPlaysTheSound) {
    InvRun run;
    for (auto t : {"TestItemA", "TestItemB", "TestItemC", "TestItemD", "TestItemE", "TestItemF", "TestItemG"})
        run.add(t);
    EXPECT_EQ(Inventory::findFirstFreeSlot(), -1);
    // The seven adds have already played the sound, so only the difference counts.
    int collects = fixture::plays(run.h(), "Collect");
    Inventory::addItem("TestItemH", 100, 100);
    EXPECT_EQ(fixture::plays(run.h(), "Collect"), collects + 1);
    for (auto& t : run.types()) EXPECT_NE(t, "TestItemH");
}

// addItem takes game coordinates, while the item lives in the inventory's: x 1250 becomes 1250 -
// 160 = 1090, and y stays 100. The last argument selects the item while it is still in flight,
// with the event and the slot's highlight.
TEST(Inventory, FlyInFromGameCoordinatesAndSelectAtOnce) {
    InvRun run;  // 1280x720: the inventory stands at x 160
    ASSERT_EQ(run.inv->x(), 160);
    Inventory::addItem("ItemKnifeRoom8", 1250, 100, true);
    auto& knife = *Inventory::items[0];
    EXPECT_EQ(knife.x(), 1090);
    EXPECT_EQ(knife.y(), 100);
    EXPECT_EQ(Inventory::getSelectedType(), "ItemKnifeRoom8");
    EXPECT_TRUE(run.inv->bg1->visible());
    EXPECT_EQ(run.events, std::vector<std::string>{"+ItemKnifeRoom8"});
    // After 35 of the 36 frames the item is still short of its slot; one more puts it exactly
    // there.
    run.h().frames(35);
    EXPECT_LT(knife.x(), 1090);
    EXPECT_GT(knife.x(), 910);
    run.h().frames(1);
    EXPECT_EQ(knife.x(), 910);
    EXPECT_EQ(knife.y(), 47);
}

// The first tap comes at frame 18, halfway, and must leave no event. By frame 18 + 20 = 38 the
// item has landed, and taps then select and deselect it in turn.
TEST(Inventory, ATapDuringTheFlightDoesNothing) {
    InvRun run;
    Inventory::addItem("TestItemA", 300, 300);
    run.h().frames(18);
    run.tapItem("TestItemA");
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    run.h().frames(20);
    run.tapItem("TestItemA");
    EXPECT_EQ(Inventory::getSelectedType(), "TestItemA");
    run.tapItem("TestItemA");
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_EQ(run.events, (std::vector<std::string>{"+TestItemA", "-TestItemA"}));
}

// An item on its way to its slot lets taps through to what it crosses.
TEST(Inventory, AFlyingItemLeavesTheRoomItCrossesTappable) {
    InvRun run;
    auto& spot = *run.room().child("closeup_btn_2");
    auto at = spot.localToGlobal({50, 50});
    auto there = run.inv->globalToLocal(at);
    // Adding the inventory's offset turns its local point back into game coordinates, so the item
    // starts right on top of the hot spot.
    Inventory::addItem("TestItemA", int(there.x + run.inv->x()), int(there.y + run.inv->y()));
    run.h().frames(1);
    auto* hit = run.h().stage().hitTest(at.x, at.y);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, &spot);
    run.h().down(at.x, at.y);
    run.h().up(at.x, at.y);
    EXPECT_EQ(run.room().closeups[1]->parent(), &run.room()) << "the hot spot beneath took the tap";
    run.h().seconds(0.7);
    auto landed = Inventory::items[0]->localToGlobal({0, 0});
    bool takesTaps = false;
    // The hit may be a child of the item, so its parents are searched too.
    for (auto* o = run.h().stage().hitTest(landed.x, landed.y); o; o = o->parent())
        takesTaps = takesTaps || o == Inventory::items[0].get();
    EXPECT_TRUE(takesTaps) << "once landed it is tappable again";
}

// Both orders make the same item, but not the same events: with piece 2 selected the join sends a
// deselect, with piece 1 selected it sends none. The new item starts where the tapped piece stood,
// so that place differs as well.
TEST(Inventory, LensCombinationsInBothOrders) {
    struct Case {
        const char* selected;
        const char* tapped;
        std::vector<std::string> events;
    } cases[] = {
        {"ItemLupa2Room1", "ItemLupa1Room1", {"+ItemLupa2Room1", "-ItemLupa2Room1"}},
        {"ItemLupa1Room1", "ItemLupa2Room1", {"+ItemLupa1Room1"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.selected);
        InvRun run;
        run.add("ItemLupa1Room1");
        run.add("ItemLupa2Room1");
        run.add("ItemLupa3Room1");
        run.tapItem(c.selected);
        // Worked out before the tap, because the join takes the tapped item away. The lambda is
        // called on the spot.
        auto tappedPlace = [&] {
            for (auto& it : Inventory::items)
                if (it && it->type == c.tapped) return it->localTo(run.main->game.get(), {0, 0});
            return runtime::Point{};
        }();
        int collects = fixture::plays(run.h(), "Collect");
        run.tapItem(c.tapped);
        EXPECT_EQ(run.events, c.events);
        EXPECT_EQ(Inventory::getSelectedType(), "na");
        EXPECT_EQ(fixture::plays(run.h(), "Collect"), collects + 1);
        // Both pieces are gone and the product has the lowest slot, index 0, while piece 3 keeps
        // index 2.
        EXPECT_EQ(run.types(), (std::vector<std::string>{"ItemLupa12Room1", "", "ItemLupa3Room1", "", "", "", ""}));
        auto& made = *Inventory::items[0];
        EXPECT_NEAR(made.localTo(run.main->game.get(), {0, 0}).x, tappedPlace.x, 1);
        EXPECT_NEAR(made.localTo(run.main->game.get(), {0, 0}).y, tappedPlace.y, 1);
        // and on to the whole lens
        run.h().seconds(0.6);
        run.tapItem("ItemLupa3Room1");
        run.tapItem("ItemLupa12Room1");
        EXPECT_EQ(run.types()[0], "ItemLupaCompleteRoom1");
    }
}

// Pieces 2 and 3 do not join, so the tap moves the selection. No "-" comes for piece 2: a listener
// learns of the change only from the new "+".
TEST(Inventory, NoRuleMeansANewSelection) {
    InvRun run;
    run.add("ItemLupa2Room1");
    run.add("ItemLupa3Room1");
    run.tapItem("ItemLupa2Room1");
    run.tapItem("ItemLupa3Room1");
    EXPECT_EQ(Inventory::getSelectedType(), "ItemLupa3Room1");
    EXPECT_FALSE(run.inv->bg1->visible());
    EXPECT_TRUE(run.inv->bg2->visible());
    EXPECT_EQ(run.events, (std::vector<std::string>{"+ItemLupa2Room1", "+ItemLupa3Room1"}));
}

// The special slot turns the inventory off and shows its own highlight at the given height.
// Neither another item nor the selected one may then react.
TEST(Inventory, TheFreezeKeepsTheSelection) {
    InvRun run;
    run.add("TestItemA");
    run.add("TestItemB");
    run.tapItem("TestItemA");
    Inventory::addSpecialSlot(229);
    EXPECT_FALSE(Inventory::enabled);
    EXPECT_TRUE(run.inv->bgSpecial->visible());
    EXPECT_EQ(run.inv->bgSpecial->y(), 229);
    run.tapItem("TestItemB");
    run.tapItem("TestItemA");
    EXPECT_EQ(Inventory::getSelectedType(), "TestItemA");
    EXPECT_TRUE(run.inv->bgSpecial->visible());
}

// A room left frozen (room 17's exit leaves the freeze on) thaws when the
// next room is entered, by the chapter list as by the next-room step.
TEST(Inventory, ARoomEntryEndsTheFreeze) {
    InvRun run;
    Inventory::addSpecialSlot(229);
    ASSERT_FALSE(Inventory::enabled);
    run.main->game->gotoRoom(3);
    EXPECT_TRUE(Inventory::enabled);
    // The flag alone would not prove the thaw; a tap has to select again.
    run.add("TestItemA");
    run.tapItem("TestItemA");
    EXPECT_EQ(Inventory::getSelectedType(), "TestItemA");
}

// One call removes both copies, the selected one included. Unlike a tap or deselectItem it sends
// no event, so code that follows the selection through events hears nothing of it.
TEST(Inventory, RemovingTheSelectedTypeClearsTheSelectionSilently) {
    InvRun run;
    run.add("TestItemA");
    run.add("TestItemA");
    run.tapItem("TestItemA");
    // Drops the "+" of the tap, so that the list shows only what the removal sends.
    run.events.clear();
    run.inv->removeItemOfType("TestItemA");
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_TRUE(run.events.empty());
    EXPECT_EQ(Inventory::findFirstFreeSlot(), 0);
    EXPECT_FALSE(run.inv->bg1->visible());
    run.inv->removeItemOfType("TestItemA");  // none left: nothing happens
}

// With nothing selected the call just hides the special highlight; with an item selected it also
// sends the deselect event.
TEST(Inventory, DeselectItem) {
    InvRun run;
    Inventory::addSpecialSlot(49);
    Inventory::deselectItem();
    EXPECT_FALSE(run.inv->bgSpecial->visible());
    EXPECT_TRUE(run.events.empty());
    // Set by hand, so that the tap below does not depend on whether deselectItem ends the freeze.
    Inventory::enabled = true;
    run.add("TestItemA");
    run.tapItem("TestItemA");
    Inventory::deselectItem();
    EXPECT_EQ(run.events, (std::vector<std::string>{"+TestItemA", "-TestItemA"}));
    EXPECT_EQ(Inventory::getSelectedType(), "na");
}

// The sound comes before the lookup of the picture, which throws. No slot is taken by then, so a
// failed add leaves the inventory as it was.
TEST(Inventory, AMissingPictureStopsAddItemAfterTheSound) {
    InvRun run;
    EXPECT_THROW(Inventory::addItem("NoSuchItem", 1, 1), runtime::LibraryError);
    EXPECT_EQ(fixture::plays(run.h(), "Collect"), 1);
    EXPECT_EQ(Inventory::findFirstFreeSlot(), 0);
}

// Being static, items and selection would outlive the old game unless entering a chapter cleared
// them.
TEST(Inventory, ANewChapterStartsWithNothingSelected) {
    InvRun run;
    run.add("TestItemA");
    run.tapItem("TestItemA");
    run.enter(3);
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_EQ(Inventory::findFirstFreeSlot(), 0);
}

// One panel serves as brief and as help, told apart by the watch button. The screens are hidden by
// hand between steps, so that none of them covers the next button.
TEST(Inventory, OptionsHelpAndMoreButtons) {
    InvRun run;
    run.main->game->intro->showLevelStartText();
    run.press(*run.inv->help);  // the panel is up: the help button does nothing
    EXPECT_FALSE(run.main->game->intro->watchBtn->visible());
    run.main->game->intro->setVisible(false);
    run.press(*run.inv->help);
    EXPECT_TRUE(run.main->game->intro->watchBtn->visible());
    run.main->game->intro->setVisible(false);
    run.press(*run.inv->options);
    EXPECT_TRUE(run.main->options->visible());
    // The last child of the root is drawn over the others, so being visible is not enough.
    EXPECT_EQ(run.main->children().back(), run.main->options);
    run.main->options->setVisible(false);
    run.press(*run.inv->moreGames);
    EXPECT_TRUE(run.main->more->visible());
}
