#pragma once
#include "quorvel/rooms/Closeup.h"

namespace quorvel::rooms {
class Room10;
}

namespace quorvel::rooms::room10 {

// The machine: its door held by three talisman slots, the lever leaning
// beside it, and the socket the lever goes into once the door is open.
class CloseupRoom10_2 : public Closeup<CloseupRoom10_2, Room10> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room10::CloseupRoom10_2";
    CloseupRoom10_2();

    Clip lever{this, "lever"}, doorClosed{this, "doorClosed"}, lever1{this, "lever1"}, lever2{this, "lever2"};
    Children<runtime::MovieClip, 3> talisman{this, "talisman{n}"};
    Spot btn9{this, "btn9"}, leverBtn{this, "leverBtn"};

    // 0 no lever in the socket, 1 set in, 2 pulled
    int leverState = 0;

    void collectLever();
    void showSlots();
    void onLeverBtn();
    // the slots are solved: the machine's door opens on the socket
    void puzzleComplete();

private:
    bool open_ = false;
};

}  // namespace quorvel::rooms::room10
