#pragma once
#include "runtime/MovieClip.h"
#include "runtime/Object.h"

namespace quorvel::rooms::room8 {

// Runs a clip round and round through its frames at a pace of its own, a
// frame every few ticks, while the clip is on the stage. stop() holds it on
// the frame it shows; play() goes on from there.
class PacedLoop {
public:
    // owner bounds the loop's life (the view that holds the clip and the loop)
    PacedLoop(runtime::MovieClip& clip, int ticksPerFrame, const runtime::Object* owner);
    PacedLoop(const PacedLoop&) = delete;
    PacedLoop& operator=(const PacedLoop&) = delete;

    void play() { playing_ = true; }
    void stop();
    bool playing() const { return playing_; }

private:
    void tick();

    runtime::MovieClip* clip_;
    int every_;
    int ticks_ = 0;
    bool playing_ = true;
};

}  // namespace quorvel::rooms::room8
