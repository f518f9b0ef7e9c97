#pragma once
#include "quorvel/rooms/Scene.h"

namespace quorvel::rooms {

// Chapter 7, the generator facility: a breaker cabinet with two puzzles, a power
// switch by a tool cabinet, a wall pipe beside the exit door, and the smoking
// pipes of the backup generator in front of the power unit.
class Room7 : public Scene<Room7> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.Room7";
    Room7();

    Clip door_closed{this, "door_closed"}, cabinet_closed{this, "cabinet_closed"}, sparks{this, "sparks"},
        switch_off{this, "switch_off"}, bracket2{this, "bracket2"}, pipe_on{this, "pipe_on"},
        bracket_1{this, "bracket_1"}, bracket_2{this, "bracket_2"}, smoke1{this, "smoke1"},
        sparks_blue{this, "sparks_blue"}, sparks_red{this, "sparks_red"};
    // The hall's three supplies; each later one is drawn over the earlier ones
    // and none is hidden again, so `backup_power` shown means "on backup or off".
    Clip normal_power{this, "normal_power"}, backup_power{this, "backup_power"}, power_off{this, "power_off"};

    // The switch-over's red clips in the scene and in closeup 4.
    void TurnOnBackUp();
    // The target is taken: the exit door opens.
    void OpenDoor();
    // A supply's sign shown over the earlier ones, fading in.
    void fadeInPowerState(runtime::MovieClip& sign, double seconds);

protected:
    void startState() override;
    std::vector<BackLayer> backLayers() override;
};

}  // namespace quorvel::rooms
