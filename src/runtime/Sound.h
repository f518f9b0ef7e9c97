#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

using SoundHandle = uint64_t;  // 0: no play

// Plays sounds by library name. Each play has its own handle; a handle whose
// play has ended never reaches a later play, whatever channel it used.
class SoundService {
public:
    virtual ~SoundService() = default;
    // Starts `name` at `startMs`, then loops back to that point `loops` more times.
    virtual SoundHandle play(const std::string& name, double startMs, int loops, double volume) = 0;
    virtual void setVolume(SoundHandle h, double volume) = 0;
    virtual double volume(SoundHandle h) const = 0;  // -1 when the play is over
    virtual void stop(SoundHandle h) = 0;
    virtual bool isPlaying(SoundHandle h) const = 0;
    virtual void stopAll() = 0;
    // Called once per frame tick with the runtime's clock.
    virtual void update(double /*now*/) {}
};

// Silent, but keeps track of plays the way a mixer would; the base of the
// headless service and the fallback when there is no audio device.
class TrackingSoundService : public SoundService {
public:
    struct Play {
        SoundHandle handle = 0;
        std::string name;
        double startMs = 0;
        int loops = 0;
        double volume = 1;
        double startedAt = 0;
        double endsAt = 0;
        bool stopped = false;
    };
    SoundHandle play(const std::string& name, double startMs, int loops, double volume) override;
    void setVolume(SoundHandle h, double volume) override;
    double volume(SoundHandle h) const override;
    void stop(SoundHandle h) override;
    bool isPlaying(SoundHandle h) const override;
    void stopAll() override;
    void update(double now) override;

    // Every play started so far, oldest first.
    const std::vector<Play>& plays() const { return plays_; }
    const Play* find(SoundHandle h) const;
    void clearHistory();

protected:
    Play* findMutable(SoundHandle h);
    double now_ = 0;

private:
    std::vector<Play> plays_;
    SoundHandle next_ = 1;
};

// Placeholder sounds made from their names: every name sounds different, and
// "Melo" is a short tune that loops.
struct SoundSynth {
    static constexpr int kRate = 44100;
    // Mono 16-bit samples.
    static std::vector<int16_t> synthesize(const std::string& name);
    static double durationSeconds(const std::string& name);
};

}  // namespace runtime
