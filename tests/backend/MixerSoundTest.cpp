/*
 * Plays named sounds through MixerSound on SDL's dummy device and checks what their handles
 * promise. A handle must speak for its own play only, even after SDL_mixer reuses the channel, and
 * effects must give way before music does. Some checks go to SDL_mixer directly, to end sounds
 * without MixerSound being asked or to count busy channels.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>

#include "backend/MixerSound.h"

using backend::MixerSound;

namespace {

// SDL's dummy audio device: plays in real time into nothing. Every play is
// paused right after it starts, so nothing ends while a test runs.
class Mixer : public ::testing::Test {
protected:
    std::unique_ptr<MixerSound> s;
    void SetUp() override {
        // Set before opening, because SDL picks its audio driver when audio is initialised. A
        // failed open ends the test here, before its body uses s.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        s = MixerSound::open();
        ASSERT_TRUE(s);
    }
    // The order of arguments differs from MixerSound::play, which takes the start time second. A
    // paused channel still counts as playing in SDL_mixer, so the pause does not upset the
    // isPlaying checks.
    runtime::SoundHandle play(const std::string& name, int loops = 0, double volume = 1, double startMs = 0) {
        auto h = s->play(name, startMs, loops, volume);
        Mix_Pause(-1);
        return h;
    }
    // The channel a play is on, found through the mixer itself.
    static int busyChannels() { return Mix_Playing(-1); }
};

}  // namespace

TEST_F(Mixer, EachPlayHasItsOwnHandleAndVolume) {
    auto a = play("Click", 0, 0.5);
    auto b = play("Click", 0, 1);
    ASSERT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(s->isPlaying(a));
    EXPECT_DOUBLE_EQ(s->volume(a), 0.5);
    EXPECT_DOUBLE_EQ(s->volume(b), 1);
    s->setVolume(a, 0.25);
    EXPECT_DOUBLE_EQ(s->volume(a), 0.25);
    EXPECT_DOUBLE_EQ(s->volume(b), 1);
    s->stop(a);
    EXPECT_FALSE(s->isPlaying(a));
    // A handle whose play is over reads as volume -1, which no real volume can be confused with.
    EXPECT_EQ(s->volume(a), -1);
    EXPECT_TRUE(s->isPlaying(b));
    s->stopAll();
    EXPECT_FALSE(s->isPlaying(b));
    EXPECT_EQ(busyChannels(), 0);
}

TEST_F(Mixer, AnEndedPlaysHandleNeverReachesTheNextSoundOnItsChannel) {
    // One way goes through MixerSound, the other halts the channels in the mixer itself, so
    // MixerSound has to notice an end it did not order.
    struct Case {
        const char* how;
        void (*end)(MixerSound&, runtime::SoundHandle);
    } cases[] = {
        {"stopped", [](MixerSound& m, runtime::SoundHandle h) { m.stop(h); }},
        {"ran out", [](MixerSound&, runtime::SoundHandle) { Mix_HaltChannel(-1); }},
    };
    for (auto& c : cases) {
        auto old = play("Door");
        c.end(*s, old);
        auto next = play("Success", 0, 0.8);  // takes the freed channel
        ASSERT_NE(next, 0u) << c.how;
        EXPECT_FALSE(s->isPlaying(old)) << c.how;
        // Calls on the ended handle must do nothing; if they went by channel, they would turn down
        // and stop the new sound.
        s->setVolume(old, 0.1);
        s->stop(old);
        EXPECT_TRUE(s->isPlaying(next)) << c.how;
        EXPECT_DOUBLE_EQ(s->volume(next), 0.8) << c.how;
        s->stopAll();
    }
}

TEST_F(Mixer, BusyChannelsGrowAndEffectsNeverCutTheMusic) {
    EXPECT_GE(s->channels(), MixerSound::kChannels);
    auto music = play("Melo", 999, 0.6);
    std::vector<runtime::SoundHandle> effects;
    for (int i = 0; i < 40; ++i) effects.push_back(play("Step" + std::to_string(i % 5)));
    // 40 effects and the music, all held at once.
    EXPECT_GE(s->channels(), 41);
    for (auto h : effects) EXPECT_TRUE(s->isPlaying(h));
    // far more effects than channels: the oldest effects give way, the music plays on
    for (int i = 0; i < 2 * MixerSound::kMaxChannels; ++i) effects.push_back(play("Step" + std::to_string(i % 5)));
    EXPECT_LE(s->channels(), MixerSound::kMaxChannels);
    EXPECT_TRUE(s->isPlaying(music));
    EXPECT_DOUBLE_EQ(s->volume(music), 0.6);
    EXPECT_FALSE(s->isPlaying(effects.front()));
    EXPECT_TRUE(s->isPlaying(effects.back()));
}

TEST_F(Mixer, AStartPastTheEndPlaysNothing) {
    // The two starts lie on either side of the sound's end: 3900 ms still plays, 4100 ms gives
    // handle 0, the sign that nothing was started.
    EXPECT_NE(play("Melo", 0, 1, 3900), 0u);
    EXPECT_EQ(play("Melo", 0, 1, 4100), 0u);
}

// Does not use the fixture, whose SetUp would choose the dummy driver and open it. The setting
// stays in the process, but SetUp overwrites it for any Mixer test that follows.
TEST(MixerNoDevice, OpeningFailsCleanly) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(MixerSound::open(), nullptr);
}
