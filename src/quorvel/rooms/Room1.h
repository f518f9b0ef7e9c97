#pragma once
#include <memory>

#include "quorvel/Room.h"

namespace quorvel::ui {
class IntroScreen;
}

namespace quorvel::rooms {

// The London club: the first heist, which carries the tutorial.
class Room1 : public Room {
public:
    Room1();
    ~Room1() override;

    static Room1* _instance;
    // Help is refused in this room until a pass through the tutorial has ended.
    static bool disableHelp;

    bool keyTaken = false;
    std::shared_ptr<runtime::MovieClip> carpet, lupa1, drawer2_open, drawer1_open, table_open, door_open;

    void init() override;
    void itemClicked(runtime::Event* e) override;
    void goBack(runtime::Event* e = nullptr) override;
    void onZoomClick(runtime::Event* e);

    // Reports a tutorial action; it counts only when the tutorial waits at `count`.
    void tutorialAction(int count);
    // The narrator panel of the current game, if any.
    static ui::IntroScreen* intro();
    static void resetStatics();

private:
    void beginTutorial();
};

}  // namespace quorvel::rooms
