// The whole game in one headless run, as the whole-game script plays it: game
// time simulated per wall second, peak memory, and the most expensive frame
// with the room it fell in.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "playgame/QuorvelBridge.h"
#include "playlib/Player.h"
#include "quorvel/Game.h"
#include "runtime/Runtime.h"

#ifndef QUORVEL_SOURCE_DIR
// Without a path from the build, the default script is found only when started from the top source
// directory.
#define QUORVEL_SOURCE_DIR "."
#endif

namespace {

// The steady clock never goes back, so differences between two calls are not negative.
double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
    std::string path = argc > 1 ? argv[1] : std::string(QUORVEL_SOURCE_DIR) + "/tests/wholegame/whole-game.play";
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "bench_whole_game: cannot read %s\n", path.c_str());
        return 2;
    }
    auto script = play::parseScript(in, std::filesystem::path(path).parent_path());
    auto bridge = makeGameBridge();
    play::PlayOptions options;
    options.headless.placeholderAdverts = true;
    std::ostringstream out;
    // Taken before the player is built, so the wall time includes the game's start.
    double startedAt = now();
    play::Player player(*bridge, options, out);
    auto& rt = player.headless().rt();

    // Set again after the start, which keeps the start out of the first frame's time.
    double last = now(), worst = 0;
    int worstRoom = 0;
    uint64_t worstFrame = 0;
    std::map<int, double> perRoom;
    // Times the span from one tick's end to the next, so the runner's work between ticks counts as
    // part of the frame. Time before a Game instance exists goes to room 0.
    rt.setAfterTick([&] {
        double t = now(), ms = (t - last) * 1000;
        last = t;
        int room = quorvel::Game::_instance ? quorvel::Game::_instance->currentRoom : 0;
        perRoom[room] += ms;
        if (ms > worst) {
            worst = ms;
            worstRoom = room;
            worstFrame = rt.frame();
        }
    });
    int rc = player.run(script);
    double wall = now() - startedAt;
    // The hook refers to locals of main, so it is taken off once the run is over.
    rt.setAfterTick(nullptr);
    // A failed run prints its log and no figures, as a playthrough cut short would give misleading
    // ones.
    if (rc != 0) {
        std::fprintf(stderr, "bench_whole_game: the run did not pass:\n%s", out.str().c_str());
        return 1;
    }
    double game = double(rt.frame()) / runtime::Runtime::kFrameRate;
    std::printf("whole game, headless (%s)\n", path.c_str());
    std::printf("  %-38s %10.1f s in %.2f s of wall time\n", "game time", game, wall);
    std::printf("  %-38s %10.0f x   (goal: at least 200 x)\n", "game time per wall time", game / wall);
    std::printf("  %-38s %10.1f MB  (goal: at most 60 MB)\n", "peak memory", peakMegabytes());
    std::printf("  %-38s %10.2f ms  (frame %llu, room %d)\n", "most expensive frame", worst,
                static_cast<unsigned long long>(worstFrame), worstRoom);
    std::printf("  wall time by room:");
    // The map is ordered by key, so the rooms come out in ascending number.
    for (auto& [room, ms] : perRoom) std::printf(" %d:%.0f ms", room, ms);
    std::printf("\n");
    return 0;
}
