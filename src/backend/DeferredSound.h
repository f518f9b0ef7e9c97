#pragma once
#include <functional>
#include <future>
#include <map>
#include <memory>

#include "runtime/Sound.h"

namespace backend {

// The game's sound while the audio device opens on a thread of its own: the
// start does not wait for it, since probing a machine's audio can take longer
// than the whole of the rest. Until the device answers, plays are kept track
// of silently; once it does, those still sounding start on it from their
// beginning (the title music starts a moment late rather than the window) and
// every call goes to it. Without a device the game stays silent, as it would.
class DeferredSound : public runtime::SoundService {
public:
    using Opener = std::function<std::unique_ptr<runtime::SoundService>()>;
    explicit DeferredSound(Opener open);
    ~DeferredSound() override;

    runtime::SoundHandle play(const std::string& name, double startMs, int loops, double volume) override;
    void setVolume(runtime::SoundHandle h, double volume) override;
    double volume(runtime::SoundHandle h) const override;
    void stop(runtime::SoundHandle h) override;
    bool isPlaying(runtime::SoundHandle h) const override;
    void stopAll() override;
    // Takes the device over once it has answered.
    void update(double now) override;

    // Waits for the device to open or fail, and takes it over.
    void waitForDevice();
    bool onDevice() const { return device_ != nullptr; }

private:
    void takeOver(std::unique_ptr<runtime::SoundService> device);
    runtime::SoundHandle deviceHandle(runtime::SoundHandle h) const;

    runtime::TrackingSoundService tracked_;
    std::unique_ptr<runtime::SoundService> device_;
    std::map<runtime::SoundHandle, runtime::SoundHandle> handles_;  // ours to the device's, once on it
    runtime::SoundHandle last_ = 0;
    double now_ = 0;
    std::future<std::unique_ptr<runtime::SoundService>> opening_;  // last: waited for before the rest goes
};

}  // namespace backend
