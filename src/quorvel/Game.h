#pragma once
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Event.h"

namespace quorvel {

class Room;
namespace ui {
class Inventory;
class IntroScreen;
}  // namespace ui

// The play area: fits the layout to the screen, owns the inventory, the
// narrator panel and the current room scene, and moves from room to room.
class Game : public runtime::Container {
public:
    static constexpr int NUMBER_OF_ROOMS = 20;

    Game();
    ~Game() override;

    static Game* _instance;
    // The scenes entered, by room number; kept for the whole run.
    static std::vector<std::shared_ptr<Room>> rooms;
    static std::shared_ptr<Room> room;
    static double scale;
    static double xAdjust;
    static bool smallRatio;
    static double targetScale;
    static int screenW, screenH;

    int currentRoom = 0;
    std::shared_ptr<ui::Inventory> inventory;
    std::shared_ptr<ui::IntroScreen> intro;
    std::shared_ptr<runtime::DisplayObject> transparentBackground;
    bool inited = false;

    void init();
    void calculateScale();
    void gotoRoom(int n = 1);
    void gotoNextRoom();
    void menuOpened();
    void menuClosed();

    // Drops a scene: its back button, its snapshot, its place in the display and
    // everything it and its closeups scheduled.
    static void dropScene(const std::shared_ptr<Room>& scene);
    static void resetStatics();
};

}  // namespace quorvel
