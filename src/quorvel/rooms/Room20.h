/*
 * Gives the lab's closeups a common place for shared clips, hoses and state. They can reach it
 * through Scene's _instance, which init() sets before it builds them.
 */
#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

namespace room20 {
// Forward declarations are enough for the accessors below, which return references; code that uses
// a closeup's members must include that closeup's header.
class CloseupRoom20_1;
class CloseupRoom20_2;
class CloseupRoom20_3;
class CloseupRoom20_4;
class CloseupRoom20_5;
}  // namespace room20

// Chapter 20, "Basement Lab": the last room of the game.
class Room20 : public Scene<Room20> {
public:
    // Scene takes the room number from the trailing digits: it walks back over "20", stops at the
    // "m" and stores 20 as roomId.
    static constexpr const char* libraryName = "quorvel.rooms.Room20";
    Room20();

    // Set by the hose sockets once sockets 3 to 7 hold hoses; the injector needs it.
    bool chemicalsConnected = false;

    Clip scissors{this, "scissors"}, door_closed{this, "door_closed"}, door_locked{this, "door_locked"},
        sample_bottle{this, "sample_bottle"}, box_cover{this, "box_cover"}, tablet_hint{this, "tablet_hint"},
        magnifier{this, "magnifier"}, bottles_hanging{this, "bottles_hanging"}, no_bottle{this, "no_bottle"},
        fridge_closed{this, "fridge_closed"}, bottles_fridge{this, "bottles_fridge"},
        machine_closed{this, "machine_closed"}, door_unlocked{this, "door_unlocked"}, sample_in{this, "sample_in"},
        machine_with_sample{this, "machine_with_sample"};
    Children<runtime::MovieClip, 10> hoses{this, "h{n}"};

    // Hoses are numbered from 1 here and from 0 in the container, so k must be 1 to 10.
    runtime::MovieClip& h(int k) { return *hoses.at(k - 1); }

    room20::CloseupRoom20_1& closeup1() const;
    room20::CloseupRoom20_2& closeup2() const;
    room20::CloseupRoom20_3& closeup3() const;
    room20::CloseupRoom20_4& closeup4() const;
    room20::CloseupRoom20_5& closeup5() const;

protected:
    // Runs inside init(), after the closeups are built and before showMe().
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
