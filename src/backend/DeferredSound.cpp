/*
 * Sends sound calls to one of two services: a tracking one that only keeps account of plays, and
 * the device once it has opened. The constructor runs the opener on a thread of its own; update
 * polls for its result, while waitForDevice blocks for it. Callers keep the same handles
 * throughout, and handles_ translates them to the device's after the takeover.
 */
#include "backend/DeferredSound.h"

#include <chrono>

namespace backend {

using runtime::SoundHandle;

namespace {
constexpr size_t kPruneAbove = 256;  // handles kept before those of ended plays are let go
}

DeferredSound::DeferredSound(Opener open) : opening_(std::async(std::launch::async, std::move(open))) {}

DeferredSound::~DeferredSound() = default;

void DeferredSound::takeOver(std::unique_ptr<runtime::SoundService> device) {
    if (!device) return;
    device_ = std::move(device);
    device_->update(now_);
    // Handles given out earlier stay good: a play still sounding is started on the device and
    // entered under its old handle. One the device refuses gets no entry and counts as ended.
    for (const auto& p : tracked_.plays())
        if (tracked_.isPlaying(p.handle))
            if (SoundHandle d = device_->play(p.name, p.startMs, p.loops, p.volume)) handles_[p.handle] = d;
    tracked_.stopAll();
}

void DeferredSound::waitForDevice() {
    if (opening_.valid()) takeOver(opening_.get());
}

void DeferredSound::update(double now) {
    now_ = now;
    // A wait of zero only polls. get() leaves the future invalid, so the takeover is tried once; a
    // null device leaves tracked_ in charge.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        takeOver(opening_.get());
    if (!device_) {
        tracked_.update(now);
        return;
    }
    device_->update(now);
    if (handles_.size() > kPruneAbove)
        for (auto it = handles_.begin(); it != handles_.end();)
            it = device_->isPlaying(it->second) ? std::next(it) : handles_.erase(it);
}

SoundHandle DeferredSound::deviceHandle(SoundHandle h) const {
    auto it = handles_.find(h);
    return it == handles_.end() ? 0 : it->second;
}

SoundHandle DeferredSound::play(const std::string& name, double startMs, int loops, double volume) {
    if (!device_) return last_ = tracked_.play(name, startMs, loops, volume);
    SoundHandle d = device_->play(name, startMs, loops, volume);
    if (!d) return 0;
    // Numbering goes on from the last handle tracked_ returned.
    handles_[++last_] = d;
    return last_;
}

void DeferredSound::setVolume(SoundHandle h, double volume) {
    if (!device_) return tracked_.setVolume(h, volume);
    if (SoundHandle d = deviceHandle(h)) device_->setVolume(d, volume);
}

double DeferredSound::volume(SoundHandle h) const {
    if (!device_) return tracked_.volume(h);
    SoundHandle d = deviceHandle(h);
    return d ? device_->volume(d) : -1;
}

void DeferredSound::stop(SoundHandle h) {
    if (!device_) return tracked_.stop(h);
    if (SoundHandle d = deviceHandle(h)) device_->stop(d);
    handles_.erase(h);
}

bool DeferredSound::isPlaying(SoundHandle h) const {
    if (!device_) return tracked_.isPlaying(h);
    SoundHandle d = deviceHandle(h);
    return d && device_->isPlaying(d);
}

void DeferredSound::stopAll() {
    if (!device_) return tracked_.stopAll();
    device_->stopAll();
    handles_.clear();
}

}  // namespace backend
