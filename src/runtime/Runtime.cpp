/*
 * Drives the game frame by frame and owns the services it uses. Time is the frame count over the
 * frame rate, so it moves in tick alone. Tween and Broadcast keep state outside the runtime, so
 * that state is cleared both when a runtime is built and when it goes. Other threads hand work
 * over through post, and tick runs it.
 */
#include "runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "runtime/Broadcast.h"
#include "runtime/MovieClip.h"
#include "runtime/Trace.h"
#include "runtime/Tween.h"

namespace runtime {

Runtime* Runtime::current_ = nullptr;

Runtime::Runtime(RuntimeConfig cfg) : random_(cfg.seed) {
    Tween::clearAll();
    Tween::resetClock(0);
    Broadcast::clear();
    stage_ = std::make_shared<Stage>(cfg.layoutWidth, cfg.layoutHeight);
    sound_ = std::make_unique<TrackingSoundService>();
    store_ = std::make_unique<LocalStore>(cfg.storeDir);
    http_ = std::make_unique<FakeHttpClient>([this](std::function<void()> f) { post(std::move(f)); });
    urls_ = std::make_unique<RecordingUrlOpener>();
    current_ = this;
}

Runtime::~Runtime() {
    http_.reset();  // joins its worker before anything it could post to goes
    // A newer runtime may have taken over as current; destroying an older one must leave that in
    // place.
    if (current_ == this) current_ = nullptr;
    stage_->removeChildren();
    Tween::clearAll();
    Broadcast::clear();
}

Runtime& Runtime::get() {
    if (!current_) throw std::logic_error("no runtime");
    return *current_;
}

void Runtime::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> l(postMutex_);
    posted_.push_back(std::move(fn));
}

void Runtime::drainPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> l(postMutex_);
        // Swapped out so the lock is free while the callbacks run: one that calls post does not
        // deadlock, and its work waits for the next drain.
        batch.swap(posted_);
    }
    for (auto& f : batch) {
        try {
            f();
        } catch (const std::exception& e) {
            trace(std::string("queued completion failed: ") + e.what());
        } catch (...) {
            trace("queued completion failed");
        }
    }
}

void Runtime::tick() {
    ++frame_;
    // work scheduled anywhere in this tick counts from this tick's time
    Tween::resetClock(now());
    sound_->update(now());
    drainPosted();
    MovieClip::advanceAll();
    Broadcast::send(Event::ENTER_FRAME);
    Tween::stepAll(now());
    if (afterTick_) afterTick_();
}

void Runtime::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) tick();
}

void Runtime::advanceSeconds(double s) {
    // Rounds to the nearest frame: 0.01 s is 0.6 frames and gives 1, 0.005 s is 0.3 and gives
    // none.
    double n = std::floor(s * kFrameRate + 0.5);
    // NaN or negative: no frames; past an int's range: as many as it holds
    advanceFrames(n > 0 ? static_cast<int>(std::min(n, double(std::numeric_limits<int>::max()))) : 0);
}

void Runtime::activate() { Broadcast::send(Event::ACTIVATE); }
void Runtime::deactivate() { Broadcast::send(Event::DEACTIVATE); }

}  // namespace runtime
