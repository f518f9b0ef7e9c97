#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Event.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace quorvel::ui {

class InventoryItem;

// The slot column on the right with the room number, the more-games, options
// and help buttons. Rooms use its statics to add, select, combine and remove items.
class Inventory : public runtime::MovieClip {
public:
    Inventory();
    ~Inventory() override;

    static Inventory* _instance;
    static std::vector<std::shared_ptr<InventoryItem>> items;  // 7 slots; null = empty
    static std::shared_ptr<InventoryItem> currentItem;
    static bool enabled;
    static constexpr int slotStartX = 910;
    static constexpr int slotStartY = 47;
    static int slotHeight;
    static std::map<std::string, std::map<std::string, std::vector<std::string>>> combinations;

    std::shared_ptr<runtime::MovieClip> bg1, bg2, bg3, bg4, bg5, bg6, bgSpecial;
    std::shared_ptr<runtime::DisplayObject> options, help, moreGames;
    std::shared_ptr<runtime::TextField> roomNum;
    std::shared_ptr<runtime::DisplayObject> numbg, shadow;

    static void addItem(const std::string& type, int x = 0, int y = 0, bool selectAtOnce = false);
    static std::string getSelectedType();
    // An item use's test: the selected item is of that type.
    static bool isSelected(const std::string& type) { return getSelectedType() == type; }
    // removeItemOfType on the inventory there is.
    static void removeType(const std::string& type);
    static int findFirstFreeSlot();
    static void addSpecialSlot(int y);
    static void deselectItem();
    static void defineCombination(const std::string& a, const std::string& b, const std::vector<std::string>& results);

    void itemSelected(runtime::Event* e);
    void removeItemOfType(const std::string& type);
    void clearAll();
    void clearBGs();
    void removeItem(int slot);

    // The slot highlights in slot order (bg1 .. bg6, bgSpecial).
    std::vector<runtime::MovieClip*> highlights() const;
    static void resetStatics();

private:
    void setUp(runtime::Event* e);
    void select(const std::shared_ptr<InventoryItem>& item);
    void combine(const std::shared_ptr<InventoryItem>& a, const std::shared_ptr<InventoryItem>& b);
    void onOptions(runtime::Event* e);
    void onHelp(runtime::Event* e);
    void onMoreGames(runtime::Event* e);
    void send(const std::string& type, const std::string& itemType);
    bool setUp_ = false;
};

}  // namespace quorvel::ui
