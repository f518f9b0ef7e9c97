#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::ui {
class IntroScreen;
}

namespace quorvel::rooms {

// The London club: the first heist, which carries the tutorial.
class Room1 : public Scene<Room1> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room1";
    Room1();

    // Help is refused in this room until a pass through the tutorial has ended.
    static bool disableHelp;
    bool keyTaken = false;

    Clip carpet{this, "carpet"}, lupa1{this, "lupa1"}, drawer2_open{this, "drawer2_open"},
        drawer1_open{this, "drawer1_open"}, table_open{this, "table_open"}, door_open{this, "door_open"};

    void goBack(runtime::Event* e = nullptr) override;
    void onZoomClick();
    // Reports a tutorial action; it counts only when the tutorial waits at `count`.
    void tutorialAction(int count);
    // The narrator panel of the current game, if any.
    static ui::IntroScreen* intro();
    static void resetStatics();

protected:
    void startState() override;

private:
    void beginTutorial();
};

}  // namespace quorvel::rooms
