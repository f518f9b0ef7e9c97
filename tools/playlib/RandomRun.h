#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "playlib/GameBridge.h"
#include "playlib/Player.h"

namespace play {

struct RandomRunOptions {
    PlayOptions play;
    int actions = 200;
    uint64_t seed = 1;
    // Trace lines holding one of these are no finding (a failure known and left for now).
    std::vector<std::string> tolerated;
};

struct RandomRunResult {
    bool ok = true;
    std::string finding;  // what went wrong, when not ok
    std::string script;   // the commands that were run, a script that plays the run again
    int actions = 0;      // random actions run
};

// Plays `entry` (a script that brings the game to where the run starts), then
// random taps, pokes, presses and releases at points, drags and waits on what
// the screen shows, as script commands, seeded. A finding is a failure the game
// threw or wrote to the trace from a listener, a tween, a delayed call or a
// frame script; a save record in the store that cannot be read back, or one in
// memory that counts chapters outside 0 to 21; or an entry that did not play.
// Taps that miss are no findings: random taps often do.
RandomRunResult randomRun(GameBridge& bridge, const RandomRunOptions& options, const std::string& entry);

}  // namespace play
