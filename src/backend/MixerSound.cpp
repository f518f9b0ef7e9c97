/*
 * Plays synthesized sounds on SDL_mixer channels. play has the sound converted once to the
 * device's format, wraps its bytes in a chunk, finds a channel and records the play in owners_,
 * where the other calls look it up by handle. owners_ has one entry per mixer channel and must
 * grow together with them. A chunk does not copy the samples but points into samples_, so their
 * buffers must stay unchanged while chunks exist. Plays from the beginning share one chunk per
 * name, while a play from a later point has its own, freed when its channel is released.
 */
#include "backend/MixerSound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include <SDL.h>
#include <SDL_mixer.h>

namespace backend {

namespace {

// SDL_mixer and the codec libraries it brings are a good part of what a start
// loads; they are opened with sound, so that a program without it (the
// headless runner) never loads them.
struct Mixer {
    int (*OpenAudio)(int, Uint16, int, int) = nullptr;
    int (*QuerySpec)(int*, Uint16*, int*) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int) = nullptr;
    int (*HaltChannel)(int) = nullptr;
    void (*FreeChunk)(Mix_Chunk*) = nullptr;
    int (*Playing)(int) = nullptr;
    Mix_Chunk* (*QuickLoad_RAW)(Uint8*, Uint32) = nullptr;
    int (*Volume)(int, int) = nullptr;
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    // True only when every function above was found; open gives up otherwise, so the rest of the
    // class can call them unchecked.
    bool ok = false;
};

const Mixer& mixer() {
    // Set up by the first call and only once, even when threads meet here. The library is not
    // unloaded, so the pointers stay good.
    static const Mixer m = [] {
        Mixer m;
#if defined(_WIN32)
        void* lib = SDL_LoadObject("SDL2_mixer.dll");
#elif defined(__APPLE__)
        void* lib = SDL_LoadObject("libSDL2_mixer-2.0.0.dylib");
#else
        void* lib = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
#endif
        if (!lib) return m;
        auto load = [lib](auto& f, const char* name) {
            // decltype(f) is a reference; decay strips that and leaves the function pointer type
            // to cast to.
            f = reinterpret_cast<std::decay_t<decltype(f)>>(SDL_LoadFunction(lib, name));
        };
        load(m.OpenAudio, "Mix_OpenAudio");
        load(m.QuerySpec, "Mix_QuerySpec");
        load(m.CloseAudio, "Mix_CloseAudio");
        load(m.AllocateChannels, "Mix_AllocateChannels");
        load(m.HaltChannel, "Mix_HaltChannel");
        load(m.FreeChunk, "Mix_FreeChunk");
        load(m.Playing, "Mix_Playing");
        load(m.QuickLoad_RAW, "Mix_QuickLoad_RAW");
        load(m.Volume, "Mix_Volume");
        load(m.PlayChannelTimed, "Mix_PlayChannelTimed");
        m.ok = m.OpenAudio && m.QuerySpec && m.CloseAudio && m.AllocateChannels && m.HaltChannel && m.FreeChunk &&
               m.Playing && m.QuickLoad_RAW && m.Volume && m.PlayChannelTimed;
        return m;
    }();
    return m;
}

}  // namespace

std::unique_ptr<MixerSound> MixerSound::open() {
    if (!mixer().ok) {
        std::fprintf(stderr, "quorvel: no sound library (%s); the game runs silent\n", SDL_GetError());
        return nullptr;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "quorvel: no audio (%s); the game runs silent\n", SDL_GetError());
        return nullptr;
    }
    if (mixer().OpenAudio(runtime::SoundSynth::kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "quorvel: no audio device (%s); the game runs silent\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may have been opened with other values than those asked for, so sounds are
    // converted to what is reported here.
    mixer().QuerySpec(&rate, &format, &channels);
    return std::unique_ptr<MixerSound>(new MixerSound(rate, format, channels));
}

MixerSound::MixerSound(int rate, uint16_t format, int outChannels)
    : rate_(rate), format_(format), outChannels_(outChannels) {
    // Sized by the count the mixer returns, which need not be the one asked for.
    owners_.resize(size_t(mixer().AllocateChannels(kChannels)));
}

MixerSound::~MixerSound() {
    // Playback ends before the chunks go. The samples they point into are members, and so outlive
    // this body.
    mixer().HaltChannel(-1);
    for (auto& o : owners_)
        if (o.chunk) mixer().FreeChunk(o.chunk);
    for (auto& [n, c] : chunks_) mixer().FreeChunk(c);
    mixer().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A sound that cannot be converted is kept as an empty sample: it is not tried again, and play
// returns 0 for it.
const MixerSound::Sample& MixerSound::sample(const std::string& name) {
    auto it = samples_.find(name);
    if (it != samples_.end()) return it->second;
    std::vector<int16_t> mono = runtime::SoundSynth::synthesize(name);
    Sample s;
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, runtime::SoundSynth::kRate, format_, uint8_t(outChannels_), rate_);
    size_t inBytes = mono.size() * 2;
    if (built >= 0) {
        cvt.len = int(inBytes);
        // SDL converts in place, so the buffer needs room for the largest stage of the work and is
        // cut to the final length afterwards. 1000 mono samples take 2000 bytes, and 4000 once
        // they are 16-bit stereo at the same rate. A built of 0 means that no conversion is
        // needed.
        s.pcm.resize(inBytes * size_t(std::max(1, cvt.len_mult)));
        std::memcpy(s.pcm.data(), mono.data(), inBytes);
        cvt.buf = s.pcm.data();
        if (built == 0 || SDL_ConvertAudio(&cvt) == 0) s.pcm.resize(size_t(built == 0 ? inBytes : cvt.len_cvt));
        else s.pcm.clear();
    }
    s.frameBytes = int(SDL_AUDIO_BITSIZE(format_) / 8) * outChannels_;
    return samples_[name] = std::move(s);
}

int MixerSound::channelOf(runtime::SoundHandle h) const {
    if (h == 0) return -1;
    for (int ch = 0; ch < int(owners_.size()); ++ch)
        if (owners_[ch].handle == h) return mixer().Playing(ch) ? ch : -1;
    return -1;
}

// Halts the channel only if the play has a chunk of its own, which must not be freed while it
// sounds. Callers that want a shared chunk silenced halt the channel first.
void MixerSound::release(int ch) {
    Owner& o = owners_[ch];
    if (o.chunk) {
        mixer().HaltChannel(ch);
        mixer().FreeChunk(o.chunk);
    }
    o = Owner{};
}

// Tries an idle channel first, then more channels, and last the oldest play that does not loop.
// Looping plays are not cut off, so with nothing but those the result is -1.
int MixerSound::freeChannel() {
    for (int ch = 0; ch < int(owners_.size()); ++ch)
        if (!mixer().Playing(ch)) {
            release(ch);
            return ch;
        }
    if (int(owners_.size()) < kMaxChannels) {
        int before = int(owners_.size());
        owners_.resize(size_t(mixer().AllocateChannels(std::min(kMaxChannels, before + 16))));
        // The old count is the index of the first new channel: growing from 32 to 48 returns 32.
        if (int(owners_.size()) > before) return before;
    }
    int oldest = -1;
    for (int ch = 0; ch < int(owners_.size()); ++ch)
        if (!owners_[ch].loops && (oldest < 0 || owners_[ch].started < owners_[oldest].started)) oldest = ch;
    if (oldest >= 0) {
        mixer().HaltChannel(oldest);
        release(oldest);
    }
    return oldest;
}

runtime::SoundHandle MixerSound::play(const std::string& name, double startMs, int loops, double volume) {
    const Sample& s = sample(name);
    if (s.pcm.empty()) return 0;
    size_t offset = 0;
    // Cut to whole frames before the multiplication, so that playback cannot start inside a frame.
    // At 44100 Hz and 4 bytes a frame, 500 ms gives 22050 frames, or 88200 bytes.
    if (startMs > 0) offset = size_t(startMs / 1000.0 * rate_) * size_t(s.frameBytes);
    if (offset >= s.pcm.size()) return 0;
    Mix_Chunk* chunk = nullptr;
    bool own = false;
    if (offset == 0) {
        auto& c = chunks_[name];
        if (!c) c = mixer().QuickLoad_RAW(const_cast<uint8_t*>(s.pcm.data()), Uint32(s.pcm.size()));
        chunk = c;
    } else {
        chunk = mixer().QuickLoad_RAW(const_cast<uint8_t*>(s.pcm.data()) + offset, Uint32(s.pcm.size() - offset));
        own = true;
    }
    if (!chunk) return 0;
    int ch = freeChannel();
    if (ch < 0) {
        if (own) mixer().FreeChunk(chunk);
        return 0;
    }
    // Set before the play starts, as the channel may still have the volume of its last one. A
    // volume of 0.5 becomes 64 of 128.
    mixer().Volume(ch, int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    // loops counts the repeats after the first pass. The mixer would take -1 as endless, so
    // negative values become 0; the final -1 sets no time limit.
    if (mixer().PlayChannelTimed(ch, chunk, std::max(0, loops), -1) < 0) {
        if (own) mixer().FreeChunk(chunk);
        return 0;
    }
    Owner& o = owners_[ch];
    o.handle = next_++;
    // Kept as given, not clamped, and volume() returns it so.
    o.volume = volume;
    o.loops = loops > 0;
    o.started = ++order_;
    o.chunk = own ? chunk : nullptr;
    return o.handle;
}

void MixerSound::setVolume(runtime::SoundHandle h, double v) {
    int ch = channelOf(h);
    if (ch < 0) return;
    owners_[ch].volume = v;
    mixer().Volume(ch, int(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

double MixerSound::volume(runtime::SoundHandle h) const {
    int ch = channelOf(h);
    return ch < 0 ? -1 : owners_[ch].volume;
}

void MixerSound::stop(runtime::SoundHandle h) {
    int ch = channelOf(h);
    if (ch < 0) return;
    // Needed before release, which leaves a channel playing a shared chunk running.
    mixer().HaltChannel(ch);
    release(ch);
}

bool MixerSound::isPlaying(runtime::SoundHandle h) const { return channelOf(h) >= 0; }

void MixerSound::stopAll() {
    mixer().HaltChannel(-1);
    for (int ch = 0; ch < int(owners_.size()); ++ch) release(ch);
}

}  // namespace backend
