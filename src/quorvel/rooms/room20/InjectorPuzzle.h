#pragma once
#include <array>
#include <memory>

#include "quorvel/rooms/DialTurn.h"
#include "quorvel/rooms/Overlay.h"

namespace quorvel::rooms {
class Room20;
}

namespace quorvel::rooms::room20 {

class CloseupRoom20_3;

// The injector: five pointer dials shift five colour bands into their windows
// and turn the sample bottle into the red sample.
class InjectorPuzzle : public Overlay<InjectorPuzzle, Room20, CloseupRoom20_3> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room20::InjectorPuzzle";
    using Bands = std::array<double, 5>;

    explicit InjectorPuzzle(CloseupRoom20_3* owner);

    double rotScale = 0.2;
    Children<runtime::DisplayObject, 5> b{this, "b{n}"};  // the dials' press areas
    Children<runtime::MovieClip, 5> s{this, "s{n}"};       // the dials
    Children<runtime::MovieClip, 5> c{this, "colors.c{n}"};  // the bands
    Clip colors{this, "colors"}, bottle{this, "bottle"}, liquid{this, "liquid"}, shadow{this, "shadow"};
    Spot bottle_btn{this, "bottle_btn"};

    bool bottleIn = false;
    bool solved = false;
    bool emptied = false;

    // Dial 1..5 turned by d moves bands dial..5, unless a limit holds them.
    static void moveBands(Bands& x, int dial, double d);
    static bool bandsInWindows(const Bands& x);

private:
    void onDialDown(runtime::Event* e);
    void onDialMove();
    void onBottle(runtime::Event* e);
    void solvedTest();

    DialTurn turn_{this};
};

}  // namespace quorvel::rooms::room20
