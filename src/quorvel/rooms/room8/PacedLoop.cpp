#include "quorvel/rooms/room8/PacedLoop.h"

#include <algorithm>

namespace quorvel::rooms::room8 {

PacedLoop::PacedLoop(runtime::MovieClip& clip, int ticksPerFrame, const runtime::Object* owner)
    : clip_(&clip), every_(std::max(1, ticksPerFrame)) {
    // the clip's own timeline would run at the full frame rate
    clip.stop();
    clip.addEventListener(runtime::Event::ENTER_FRAME, [this](runtime::Event*) { tick(); }, owner);
}

void PacedLoop::stop() {
    playing_ = false;
    // going on again, the frame it stopped on is shown for a full step
    ticks_ = 0;
}

void PacedLoop::tick() {
    if (!playing_ || !clip_->onStage() || clip_->totalFrames() <= 1) return;
    if (++ticks_ < every_) return;
    ticks_ = 0;
    clip_->gotoAndStop(clip_->currentFrame() >= clip_->totalFrames() ? 1 : clip_->currentFrame() + 1);
}

}  // namespace quorvel::rooms::room8
