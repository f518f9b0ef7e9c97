#pragma once
#include <array>
#include <memory>

#include "quorvel/Room.h"
#include "runtime/MovieClip.h"

namespace quorvel::rooms {

namespace room20 {
class CloseupRoom20_1;
class CloseupRoom20_2;
class CloseupRoom20_3;
class CloseupRoom20_4;
class CloseupRoom20_5;
}  // namespace room20

// Chapter 20, "Basement Lab": the last room of the game.
class Room20 : public Room {
public:
    Room20();
    ~Room20() override;

    static Room20* _instance;

    // Set by the hose sockets once sockets 3 to 7 hold hoses; the injector needs it.
    bool chemicalsConnected = false;

    std::shared_ptr<runtime::MovieClip> scissors, door_closed, door_locked, sample_bottle, box_cover, tablet_hint,
        magnifier, bottles_hanging, no_bottle, fridge_closed, bottles_fridge, machine_closed, door_unlocked, sample_in,
        machine_with_sample;
    std::array<std::shared_ptr<runtime::MovieClip>, 10> hoses;  // h1 .. h10

    runtime::MovieClip& h(int k) { return *hoses.at(k - 1); }

    void init() override;
    void itemClicked(runtime::Event* e) override;
    void goBack(runtime::Event* e = nullptr) override;

    room20::CloseupRoom20_1& closeup1() const;
    room20::CloseupRoom20_2& closeup2() const;
    room20::CloseupRoom20_3& closeup3() const;
    room20::CloseupRoom20_4& closeup4() const;
    room20::CloseupRoom20_5& closeup5() const;
};

}  // namespace quorvel::rooms
