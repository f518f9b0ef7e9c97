/*
 * Keeps collected items in seven slots, lets one be selected and swaps two matching items for what
 * they make. Items, selection and recipes are static, while the clips belong to the instance in
 * _instance, so static calls check that pointer before touching the display. addItem flies an item
 * to the first free slot and lets it take taps on arrival. A tap goes through itemSelected to
 * select, which selects, deselects or combines, and InventoryEvent tells listeners such as the
 * tutorial about selection changes.
 */
#include "quorvel/ui/Inventory.h"

#include <cmath>

#include "quorvel/FXSounds.h"
#include "quorvel/Game.h"
#include "quorvel/Main.h"
#include "quorvel/ui/IntroScreen.h"
#include "quorvel/ui/InventoryEvent.h"
#include "quorvel/ui/InventoryItem.h"
#include "quorvel/ui/MoreMenu.h"
#include "quorvel/ui/OptionsMenu.h"
#include "runtime/Tween.h"

namespace quorvel::ui {

using runtime::Event;
using runtime::MouseEvent;

Inventory* Inventory::_instance = nullptr;
// The size has to agree with the seven entries of highlights() and the loops that count down from
// 6.
std::vector<std::shared_ptr<InventoryItem>> Inventory::items(7);
std::shared_ptr<InventoryItem> Inventory::currentItem;
bool Inventory::enabled = true;
// The cast drops the half, leaving 90, the same spacing addItem writes out as 90.0.
int Inventory::slotHeight = static_cast<int>(90.5);
std::map<std::string, std::map<std::string, std::vector<std::string>>> Inventory::combinations;

Inventory::Inventory() : runtime::MovieClip("quorvel.ui.Inventory") {
    _instance = this;
    bg1 = child<runtime::MovieClip>("bg1");
    bg2 = child<runtime::MovieClip>("bg2");
    bg3 = child<runtime::MovieClip>("bg3");
    bg4 = child<runtime::MovieClip>("bg4");
    bg5 = child<runtime::MovieClip>("bg5");
    bg6 = child<runtime::MovieClip>("bg6");
    bgSpecial = child<runtime::MovieClip>("bgSpecial");
    options = child("options");
    help = child("help");
    moreGames = child("moreGames");
    roomNum = child<runtime::TextField>("roomNum");
    numbg = child("numbg");
    shadow = child("shadow");
    addEventListener(Event::ADDED_TO_STAGE, this, &Inventory::setUp);
}

Inventory::~Inventory() {
    if (_instance == this) _instance = nullptr;
}

void Inventory::resetStatics() {
    _instance = nullptr;
    items.assign(7, nullptr);
    currentItem.reset();
    // addSpecialSlot turns this off, and neither setUp nor clearAll turns it back on.
    enabled = true;
    combinations.clear();
}

// The order is the slot order: select and removeItem index it by slot, so bgSpecial serves slot 6.
std::vector<runtime::MovieClip*> Inventory::highlights() const {
    return {bg1.get(), bg2.get(), bg3.get(), bg4.get(), bg5.get(), bg6.get(), bgSpecial.get()};
}

void Inventory::setUp(Event*) {
    // The listener stays attached, so this flag keeps a second arrival on the stage from emptying
    // the slots.
    if (setUp_) return;
    setUp_ = true;
    options->addEventListener(MouseEvent::CLICK, this, &Inventory::onOptions);
    help->addEventListener(MouseEvent::CLICK, this, &Inventory::onHelp);
    moreGames->addEventListener(MouseEvent::CLICK, this, &Inventory::onMoreGames);
    items.assign(7, nullptr);
    currentItem.reset();
    clearBGs();
    combinations.clear();
    // The three pieces can be joined as 1 + 2 then 3, or 1 + 3 then 2. Pieces 2 and 3 have no
    // recipe together, so tapping one after the other only moves the selection.
    defineCombination("ItemLupa1Room1", "ItemLupa2Room1", {"ItemLupa12Room1"});
    defineCombination("ItemLupa12Room1", "ItemLupa3Room1", {"ItemLupaCompleteRoom1"});
    defineCombination("ItemLupa1Room1", "ItemLupa3Room1", {"ItemLupa13Room1"});
    defineCombination("ItemLupa13Room1", "ItemLupa2Room1", {"ItemLupaCompleteRoom1"});
    defineCombination("ItemKey1Room2", "ItemKey2Room2", {"ItemKeyRoom2"});
    defineCombination("ItemGlueRoom8", "ItemPart1Room8", {"ItemPart1_glueRoom8"});
    defineCombination("ItemPart1_glueRoom8", "ItemPart2Room8", {"ItemKey_gluedRoom8"});
    defineCombination("Room8BcktGreen", "Room8BcktBlue", {"Room8BcktYellow"});
    defineCombination("Room13Tool", "Room13Lense", {"Room13Tool_lense"});
}

void Inventory::removeType(const std::string& type) {
    if (_instance) _instance->removeItemOfType(type);
}

// Stored both ways round because select looks up the item chosen first, which may be either.
void Inventory::defineCombination(const std::string& a, const std::string& b, const std::vector<std::string>& results) {
    combinations[a][b] = results;
    combinations[b][a] = results;
}

void Inventory::addItem(const std::string& type, int x, int y, bool selectAtOnce) {
    FXSounds::doPlay("Collect");
    Inventory* inv = _instance;
    if (!inv) return;
    int s = findFirstFreeSlot();
    // With all seven slots taken, nothing is added.
    if (s < 0) return;
    auto item = std::make_shared<InventoryItem>(type, s);  // throws for a type without a picture
    item->setName("items" + std::to_string(s + 1));
    items[s] = item;
    // Turns the given point into the panel's own coordinates: x 500 with the panel at 1100 becomes
    // -600.
    item->setPosition(std::trunc(x - inv->x()), std::trunc(y - inv->y()));
    // in flight it crosses the room: a tap there is for what lies beneath
    item->setMouseEnabled(false);
    item->setMouseChildren(false);
    // The callback holds the item weakly, so a flight does not keep a removed item alive.
    std::weak_ptr<InventoryItem> weak = item;
    runtime::Tween::to(item.get(), 0.6, {{"x", slotStartX}, {"y", slotStartY + 90.0 * s}},
                       {.ease = runtime::ease::linear, .onComplete = [weak, inv] {
                            if (auto it = weak.lock()) {
                                it->setMouseEnabled(true);
                                it->setMouseChildren(true);
                                it->addEventListener(MouseEvent::MOUSE_DOWN, inv, &Inventory::itemSelected);
                            }
                        },
                        .owner = inv});
    inv->addChild(item);
    if (selectAtOnce) inv->select(item);
}

std::string Inventory::getSelectedType() { return currentItem ? currentItem->type : "na"; }

int Inventory::findFirstFreeSlot() {
    for (int i = 0; i < int(items.size()); ++i)
        if (!items[i]) return i;
    return -1;
}

void Inventory::addSpecialSlot(int y) {
    if (_instance) {
        _instance->bgSpecial->setY(y);
        _instance->bgSpecial->setVisible(true);
    }
    // Makes select return at once, so taps on items no longer select or combine.
    enabled = false;
}

// The type is copied and the selection cleared before the event goes out, so a listener that calls
// getSelectedType already gets "na".
void Inventory::deselectItem() {
    if (currentItem && _instance) {
        std::string t = currentItem->type;
        currentItem.reset();
        _instance->send(InventoryEvent::ITEM_DESELECTED, t);
    }
    currentItem.reset();
    if (_instance) _instance->clearBGs();
}

void Inventory::send(const std::string& type, const std::string& itemType) {
    InventoryEvent e(runtime::Record{{"itemId", itemType}}, type);
    dispatchEvent(e);
}

void Inventory::itemSelected(Event* e) {
    if (!e) return;
    auto* obj = dynamic_cast<InventoryItem*>(e->currentTarget);
    if (!obj) return;
    // Finds the shared pointer behind the raw event target. An item no longer in a slot is
    // ignored.
    for (auto& it : items)
        if (it.get() == obj) { select(it); return; }
}

void Inventory::select(const std::shared_ptr<InventoryItem>& item) {
    if (!enabled) return;
    clearBGs();
    FXSounds::doPlay("Click", 0, 0, 0.5);
    if (currentItem == item) {
        std::string t = item->type;
        currentItem.reset();
        send(InventoryEvent::ITEM_DESELECTED, t);
        return;
    }
    if (currentItem) {
        // find and count are used because operator[] would add empty recipes for pairs that have
        // none.
        auto a = combinations.find(currentItem->type);
        if (a != combinations.end() && a->second.count(item->type)) {
            combine(currentItem, item);
            currentItem.reset();
            return;
        }
    }
    highlights()[item->slot]->setVisible(true);
    currentItem = item;
    send(InventoryEvent::ITEM_SELECTED, item->type);
}

// `a` may be currentItem itself and `b` an entry of items, both by reference, and the removals
// empty them, so position and types are copied first. Removing before adding also frees slots: a
// full set of seven drops to five before the result comes in.
void Inventory::combine(const std::shared_ptr<InventoryItem>& a, const std::shared_ptr<InventoryItem>& b) {
    int sx = static_cast<int>(std::trunc(b->x() + x()));
    int sy = static_cast<int>(std::trunc(b->y() + y()));
    std::string ta = a->type, tb = b->type;
    auto results = combinations[ta][tb];
    removeItemOfType(ta);
    removeItemOfType(tb);
    for (auto& r : results) addItem(r, sx, sy);
    // Lets the tutorial's hint close when the second item tapped is this piece; other combinations
    // send no event from here.
    if (tb == "ItemLupa1Room1") send(InventoryEvent::ITEM_DESELECTED, ta);
}

// Removes every item of the type, not just the first, and drops the selection if it was one of
// them.
void Inventory::removeItemOfType(const std::string& type) {
    for (int s = 6; s >= 0; --s)
        if (items[s] && items[s]->type == type) {
            if (currentItem == items[s]) currentItem.reset();
            removeItem(s);
        }
}

void Inventory::clearAll() {
    for (int s = 6; s >= 0; --s) removeItem(s);
    currentItem.reset();
    bgSpecial->setVisible(false);
}

void Inventory::clearBGs() {
    for (auto* h : highlights()) h->setVisible(false);
}

void Inventory::removeItem(int slot) {
    if (slot < 0 || slot >= int(items.size()) || !items[slot]) return;
    auto item = items[slot];
    // Stops a flight still under way, so its completion cannot hook taps on an item that has left
    // the panel.
    runtime::Tween::killTweensOf(item.get());
    item->removeFromParent();
    items[slot].reset();
    highlights()[slot]->setVisible(false);
}

void Inventory::onOptions(Event*) {
    Main* main = Main::_instance;
    // In room 1 the button does nothing while the intro panel has any alpha left, even during its
    // fade. An exception from this check is swallowed and the options open anyway.
    try {
        if (Game::_instance && Game::_instance->currentRoom == 1 && main->game && main->game->intro &&
            main->game->intro->alpha() > 0)
            return;
    } catch (...) {
    }
    main->options->setVisible(true);
    main->options->bringToFront();
    FXSounds::doPlay("Click");
    try {
        if (Game::_instance) Game::_instance->menuOpened();
    } catch (...) {
    }
}

void Inventory::onHelp(Event*) {
    Main* main = Main::_instance;
    auto intro = main && main->game ? main->game->intro : nullptr;
    // Applies in any room, and asks for visible() as well as alpha, so a panel hidden at full
    // alpha does not block help.
    if (intro && intro->alpha() > 0 && intro->visible()) return;
    if (intro) intro->showHelp();
    FXSounds::doPlay("Click");
}

void Inventory::onMoreGames(Event*) {
    Main* main = Main::_instance;
    main->more->setVisible(true);
    main->more->bringToFront();
    FXSounds::doPlay("Click");
    // The screen is already up at this point, so an exception from menuOpened does not stop it
    // from showing.
    try {
        if (Game::_instance) Game::_instance->menuOpened();
    } catch (...) {
    }
}

}  // namespace quorvel::ui
