#pragma once
#include <string>
#include <vector>

namespace backend {
class Headless;
}
namespace runtime {
class DisplayObject;
}

namespace play {

// What the runner needs of the game; the runner itself knows none of its classes.
class GameBridge {
public:
    virtual ~GameBridge() = default;
    // `start`: puts the game's document class on the stage.
    virtual void start(backend::Headless& headless) = 0;
    // A named root ("@game", "@room", "@closeup", "@closeup3", "@inventory", ...); nullptr when absent.
    // "@stage" is the runner's own and never asked for.
    virtual runtime::DisplayObject* root(const std::string& name) = 0;
    // Inventory items in slot order.
    virtual std::vector<std::string> itemTypes() = 0;
    // The view a player taps to select the item; nullptr when there is none of that type.
    virtual runtime::DisplayObject* itemView(const std::string& type) = 0;
    virtual std::string selectedType() = 0;  // "na" for none
    virtual int currentRoom() = 0;
    virtual int chaptersCompleted() = 0;  // from the save record in memory
    virtual std::string saveKey() = 0;    // store key of the save record
    virtual void setAmazon(bool on) = 0;  // before `start`
};

}  // namespace play
