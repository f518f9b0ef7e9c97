/*
 * Tracks plays against a clock without making sound, and synthesizes placeholder samples from
 * names. Starting a play works out its end time up front from the synthesized length; update moves
 * the clock that later queries compare with it, so a play runs out without any event. Plays that
 * are over stay in the list until clearHistory drops them.
 */
#include "runtime/Sound.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime {

namespace {
uint32_t hashName(const std::string& s) {
    // FNV-1a over the bytes: the same name gives the same value on each run, so its length and
    // timbre stay fixed.
    uint32_t h = 2166136261u;
    for (unsigned char c : s) { h ^= c; h *= 16777619u; }
    return h;
}
}  // namespace

SoundHandle TrackingSoundService::play(const std::string& name, double startMs, int loops, double volume) {
    Play p;
    p.handle = next_++;
    p.name = name;
    p.startMs = startMs;
    p.loops = std::max(0, loops);
    p.volume = volume;
    p.startedAt = now_;
    // Each pass runs from startMs to the end: "Melo" from 1000 ms with 2 loops is 3 s times 3, so
    // 9 s. A start past the end still gets 0.01 s per pass.
    double len = SoundSynth::durationSeconds(name) - startMs / 1000.0;
    if (len <= 0) len = 0.01;
    double total = len * (double(p.loops) + 1);
    // Very long totals count as endless: "Melo" with 9999999 loops comes to 4e7 s and sounds until
    // it is stopped.
    p.endsAt = total > 1e7 ? std::numeric_limits<double>::infinity() : now_ + total;
    // keep the history bounded, but never forget a play that still sounds (the music)
    if (plays_.size() >= 5000) clearHistory();
    plays_.push_back(p);
    return p.handle;
}

TrackingSoundService::Play* TrackingSoundService::findMutable(SoundHandle h) {
    for (auto it = plays_.rbegin(); it != plays_.rend(); ++it)
        if (it->handle == h) return &*it;
    return nullptr;
}

const TrackingSoundService::Play* TrackingSoundService::find(SoundHandle h) const {
    return const_cast<TrackingSoundService*>(this)->findMutable(h);
}

void TrackingSoundService::setVolume(SoundHandle h, double v) {
    if (Play* p = findMutable(h); p && !p->stopped && now_ < p->endsAt) p->volume = v;
}

double TrackingSoundService::volume(SoundHandle h) const {
    const Play* p = find(h);
    return p && isPlaying(h) ? p->volume : -1;
}

void TrackingSoundService::stop(SoundHandle h) {
    if (Play* p = findMutable(h)) p->stopped = true;
}

bool TrackingSoundService::isPlaying(SoundHandle h) const {
    const Play* p = find(h);
    return p && !p->stopped && now_ < p->endsAt;
}

void TrackingSoundService::stopAll() {
    for (auto& p : plays_) p.stopped = true;
}

void TrackingSoundService::update(double now) { now_ = now; }

void TrackingSoundService::clearHistory() {
    // A handle dropped here is no longer found, which callers see as a play that is over.
    plays_.erase(std::remove_if(plays_.begin(), plays_.end(),
                                [this](const Play& p) { return p.stopped || now_ >= p.endsAt; }),
                 plays_.end());
}

double SoundSynth::durationSeconds(const std::string& name) {
    if (name == "Melo") return 4.0;
    uint32_t h = hashName(name);
    return 0.12 + (h % 9) * 0.07;  // 0.12 .. 0.68 s
}

std::vector<int16_t> SoundSynth::synthesize(const std::string& name) {
    const double dur = durationSeconds(name);
    const size_t n = static_cast<size_t>(dur * kRate);
    std::vector<int16_t> out(n);
    if (name == "Melo") {
        // eight notes of a minor pentatonic phrase over a soft fifth drone
        static const double notes[] = {220.0, 261.63, 293.66, 329.63, 392.0, 329.63, 293.66, 261.63};
        const size_t per = n / 8;
        for (size_t i = 0; i < n; ++i) {
            double t = double(i) / kRate;
            // "Melo" has 176400 samples, so each note gets 22050, half a second. The cap at 7
            // keeps leftover samples in the last note should the length not divide by 8.
            size_t k = std::min<size_t>(i / per, 7);
            double local = double(i - k * per) / kRate;
            double env = std::min(1.0, local * 40) * std::exp(-local * 2.2);
            double v = 0.28 * env * std::sin(2 * M_PI * notes[k] * t) +
                       0.06 * std::sin(2 * M_PI * 110.0 * t) + 0.04 * std::sin(2 * M_PI * 165.0 * t);
            out[i] = static_cast<int16_t>(std::clamp(v, -1.0, 1.0) * 32767);
        }
        return out;
    }
    uint32_t h = hashName(name);
    double f0 = 180 + (h % 700);                 // base pitch
    // The factor runs from 0.5 to 2.48, so the pitch may fall or rise over the sound.
    double f1 = f0 * (0.5 + ((h >> 10) % 100) / 50.0);  // sweep target
    int wave = (h >> 17) % 4;                    // sine, square, saw, noise-ish
    double noiseMix = ((h >> 20) % 4) * 0.12;
    // An xorshift generator that starts at zero stays there; setting the low bit rules that out.
    uint32_t rnd = h | 1;
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate, p = double(i) / n;
        double f = f0 + (f1 - f0) * p;
        // Summing the phase step by step keeps the wave continuous while the frequency glides.
        phase += 2 * M_PI * f / kRate;
        double s;
        switch (wave) {
        case 0: s = std::sin(phase); break;
        case 1: s = std::sin(phase) >= 0 ? 0.6 : -0.6; break;
        case 2: s = std::fmod(phase / (2 * M_PI), 1.0) * 2 - 1; break;
        default: s = std::sin(phase) * std::sin(phase * 0.5); break;
        }
        rnd ^= rnd << 13; rnd ^= rnd >> 17; rnd ^= rnd << 5;
        double noise = (double(rnd % 2001) / 1000.0 - 1.0);
        // Rises over the first 5 ms and fades to zero towards the end, which avoids clicks at the
        // edges.
        double env = std::min(1.0, t * 200) * std::pow(1 - p, 1.5);
        double v = 0.35 * env * ((1 - noiseMix) * s + noiseMix * noise);
        out[i] = static_cast<int16_t>(std::clamp(v, -1.0, 1.0) * 32767);
    }
    return out;
}

}  // namespace runtime
