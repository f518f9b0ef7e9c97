#pragma once
#include <array>
#include <memory>

#include "quorvel/rooms/DialTurn.h"
#include "runtime/MovieClip.h"

namespace quorvel::rooms::room20 {

class CloseupRoom20_3;

// The injector: five pointer dials shift five colour bands into their windows
// and turn the sample bottle into the red sample.
class InjectorPuzzle : public runtime::MovieClip {
public:
    using Bands = std::array<double, 5>;

    explicit InjectorPuzzle(CloseupRoom20_3* owner);

    CloseupRoom20_3* main;
    double rotScale = 0.2;
    std::array<std::shared_ptr<runtime::DisplayObject>, 5> b;  // b1 .. b5, the dials' press areas
    std::array<std::shared_ptr<runtime::MovieClip>, 5> s;      // s1 .. s5, the dials
    std::array<std::shared_ptr<runtime::MovieClip>, 5> c;      // colors.c1 .. c5, the bands
    std::shared_ptr<runtime::MovieClip> colors, bottle, liquid, shadow;
    std::shared_ptr<runtime::DisplayObject> bottle_btn;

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
