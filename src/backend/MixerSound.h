#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Sound.h"

struct Mix_Chunk;

namespace backend {

// Sound through SDL_mixer. Every play gets its own handle; a channel remembers
// which handle holds it, so a finished play's handle never reaches the next
// sound on that channel. Channels grow when all are busy; past the limit the
// oldest play that does not loop gives up its channel, so looping music is
// never cut off by effects.
class MixerSound : public runtime::SoundService {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMaxChannels = 128;

    // Opens the audio device; nullptr (and a line on standard error) when there is none.
    static std::unique_ptr<MixerSound> open();
    ~MixerSound() override;

    runtime::SoundHandle play(const std::string& name, double startMs, int loops, double volume) override;
    void setVolume(runtime::SoundHandle h, double volume) override;
    double volume(runtime::SoundHandle h) const override;
    void stop(runtime::SoundHandle h) override;
    bool isPlaying(runtime::SoundHandle h) const override;
    void stopAll() override;

    int channels() const { return int(owners_.size()); }

private:
    MixerSound(int rate, uint16_t format, int outChannels);
    struct Sample {
        std::vector<uint8_t> pcm;  // in the device's format
        int frameBytes = 4;
    };
    struct Owner {
        runtime::SoundHandle handle = 0;
        double volume = 0;
        bool loops = false;
        uint64_t started = 0;
        Mix_Chunk* chunk = nullptr;  // a chunk made for a start offset, freed with the play
    };
    const Sample& sample(const std::string& name);
    int channelOf(runtime::SoundHandle h) const;
    int freeChannel();
    void release(int ch);

    int rate_;
    uint16_t format_;
    int outChannels_;
    std::map<std::string, Sample> samples_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<Owner> owners_;
    runtime::SoundHandle next_ = 1;
    uint64_t order_ = 0;
};

}  // namespace backend
