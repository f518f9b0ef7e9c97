#include "backend/MixerSound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

namespace backend {

std::unique_ptr<MixerSound> MixerSound::open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "quorvel: no audio (%s); the game runs silent\n", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(runtime::SoundSynth::kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "quorvel: no audio device (%s); the game runs silent\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    return std::unique_ptr<MixerSound>(new MixerSound(rate, format, channels));
}

MixerSound::MixerSound(int rate, uint16_t format, int outChannels)
    : rate_(rate), format_(format), outChannels_(outChannels) {
    owners_.resize(size_t(Mix_AllocateChannels(kChannels)));
}

MixerSound::~MixerSound() {
    Mix_HaltChannel(-1);
    for (auto& o : owners_)
        if (o.chunk) Mix_FreeChunk(o.chunk);
    for (auto& [n, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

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
        if (owners_[ch].handle == h) return Mix_Playing(ch) ? ch : -1;
    return -1;
}

void MixerSound::release(int ch) {
    Owner& o = owners_[ch];
    if (o.chunk) {
        Mix_HaltChannel(ch);
        Mix_FreeChunk(o.chunk);
    }
    o = Owner{};
}

int MixerSound::freeChannel() {
    for (int ch = 0; ch < int(owners_.size()); ++ch)
        if (!Mix_Playing(ch)) {
            release(ch);
            return ch;
        }
    if (int(owners_.size()) < kMaxChannels) {
        int before = int(owners_.size());
        owners_.resize(size_t(Mix_AllocateChannels(std::min(kMaxChannels, before + 16))));
        if (int(owners_.size()) > before) return before;
    }
    int oldest = -1;
    for (int ch = 0; ch < int(owners_.size()); ++ch)
        if (!owners_[ch].loops && (oldest < 0 || owners_[ch].started < owners_[oldest].started)) oldest = ch;
    if (oldest >= 0) {
        Mix_HaltChannel(oldest);
        release(oldest);
    }
    return oldest;
}

runtime::SoundHandle MixerSound::play(const std::string& name, double startMs, int loops, double volume) {
    const Sample& s = sample(name);
    if (s.pcm.empty()) return 0;
    size_t offset = 0;
    if (startMs > 0) offset = size_t(startMs / 1000.0 * rate_) * size_t(s.frameBytes);
    if (offset >= s.pcm.size()) return 0;
    Mix_Chunk* chunk = nullptr;
    bool own = false;
    if (offset == 0) {
        auto& c = chunks_[name];
        if (!c) c = Mix_QuickLoad_RAW(const_cast<uint8_t*>(s.pcm.data()), Uint32(s.pcm.size()));
        chunk = c;
    } else {
        chunk = Mix_QuickLoad_RAW(const_cast<uint8_t*>(s.pcm.data()) + offset, Uint32(s.pcm.size() - offset));
        own = true;
    }
    if (!chunk) return 0;
    int ch = freeChannel();
    if (ch < 0) {
        if (own) Mix_FreeChunk(chunk);
        return 0;
    }
    Mix_Volume(ch, int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(ch, chunk, std::max(0, loops)) < 0) {
        if (own) Mix_FreeChunk(chunk);
        return 0;
    }
    Owner& o = owners_[ch];
    o.handle = next_++;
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
    Mix_Volume(ch, int(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

double MixerSound::volume(runtime::SoundHandle h) const {
    int ch = channelOf(h);
    return ch < 0 ? -1 : owners_[ch].volume;
}

void MixerSound::stop(runtime::SoundHandle h) {
    int ch = channelOf(h);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    release(ch);
}

bool MixerSound::isPlaying(runtime::SoundHandle h) const { return channelOf(h) >= 0; }

void MixerSound::stopAll() {
    Mix_HaltChannel(-1);
    for (int ch = 0; ch < int(owners_.size()); ++ch) release(ch);
}

}  // namespace backend
