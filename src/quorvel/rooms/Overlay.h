#pragma once
#include "quorvel/rooms/View.h"

namespace quorvel::rooms {

// A puzzle overlay or sub-view that a closeup (its owner, `main`) creates and
// that calls its owner when solved:
//
//     class GemPuzzle : public Overlay<GemPuzzle, Room2, CloseupRoom2_1> { ... };
template <class Self, class SceneT, class Owner>
class Overlay : public View<Self, SceneT> {
public:
    Owner* main;

protected:
    explicit Overlay(Owner* owner) : main(owner) {}
};

}  // namespace quorvel::rooms
