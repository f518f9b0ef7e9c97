/*
 * Checks the sound service by what it tracks: which plays are running and at what volume. Each
 * play gets a handle of its own, through which it is asked about, changed or stopped, and time
 * passes through the harness's ticks. The last test leaves the service aside and looks at the
 * synthesized samples.
 */
#include <gtest/gtest.h>

#include <set>

#include "Fixture.h"
#include "runtime/Sound.h"

using namespace runtime;

class Sounds : public rtest::RuntimeTest {
protected:
    TrackingSoundService& sound() { return h.sound(); }
};

TEST_F(Sounds, EachPlayHasItsOwnHandleVolumeAndStop) {
    SoundHandle first = sound().play("Whoosh", 0, 0, 1);
    SoundHandle second = sound().play("Whoosh", 0, 0, 0.6);
    EXPECT_NE(first, second);
    sound().setVolume(first, 0.3);
    EXPECT_EQ(sound().volume(first), 0.3);
    EXPECT_EQ(sound().volume(second), 0.6);
    sound().stop(second);
    EXPECT_TRUE(sound().isPlaying(first));
    EXPECT_FALSE(sound().isPlaying(second));
    // -1 marks a handle with no running play, unlike 0, which is a playing but silent sound.
    EXPECT_EQ(sound().volume(second), -1);
    sound().setVolume(second, 1);  // a stopped play stays stopped and silent
    EXPECT_EQ(sound().volume(second), -1);
    EXPECT_FALSE(sound().isPlaying(0));
}

TEST_F(Sounds, PlaysEndAfterTheirLengthAndTheirRepeats) {
    double len = SoundSynth::durationSeconds("Click");
    // Enough ticks to outlast one play: a length of 0.1 s, for example, gives 6 + 1 = 7.
    int frames = int(len * 60) + 1;
    SoundHandle once = sound().play("Click", 0, 0, 1);
    // Two repeats after the first run make three runs in all.
    SoundHandle thrice = sound().play("Click", 0, 2, 1);
    // The start offset is in milliseconds, the length in seconds.
    SoundHandle late = sound().play("Click", len * 1000 / 2, 0, 1);  // from half way
    // With a length of 0.1 s the checks would fall after 4, 11 and 25 ticks, while the plays end
    // after 3, 6 and 18.
    h.frames(frames / 2 + 1);
    EXPECT_FALSE(sound().isPlaying(late));
    EXPECT_TRUE(sound().isPlaying(once));
    h.frames(frames);
    EXPECT_FALSE(sound().isPlaying(once));
    EXPECT_TRUE(sound().isPlaying(thrice));
    h.frames(2 * frames);
    EXPECT_FALSE(sound().isPlaying(thrice));
}

TEST_F(Sounds, HandlesOfEndedPlaysNeverReachLaterOnes) {
    SoundHandle old = sound().play("Click", 0, 0, 1);
    // A click lasts less than a second, so the old handle is stale before the fresh play begins.
    h.seconds(2);
    SoundHandle fresh = sound().play("Click", 0, 0, 0.5);
    sound().stop(old);
    sound().setVolume(old, 1);
    EXPECT_TRUE(sound().isPlaying(fresh));
    EXPECT_EQ(sound().volume(fresh), 0.5);
}

TEST_F(Sounds, TheMusicSurvivesALongHistoryOfEffects) {
    SoundHandle music = sound().play("Melo", 0, 10000, 0.6);
    for (int i = 0; i < 12000; ++i) {
        sound().play("Click", 0, 0, 1);
        // One second passes per 100 clicks, so earlier ones end while new handles keep coming,
        // over two minutes in all. The melody's 10000 repeats far outlast that.
        if (i % 100 == 0) h.frames(60);
    }
    EXPECT_TRUE(sound().isPlaying(music));
    sound().setVolume(music, 0);
    EXPECT_EQ(sound().volume(music), 0);
    sound().stopAll();
    EXPECT_FALSE(sound().isPlaying(music));
}

TEST(SoundSynth, EveryNameSoundsDifferentAndTheMusicIsATune) {
    std::set<std::vector<int16_t>> seen;
    for (auto* name : {"Click", "Collect", "Success", "Whoosh", "succ", "Insert", "Padlock", "carStart"}) {
        auto samples = SoundSynth::synthesize(name);
        EXPECT_EQ(samples.size(), size_t(SoundSynth::durationSeconds(name) * SoundSynth::kRate)) << name;
        EXPECT_LT(SoundSynth::durationSeconds(name), 1) << name;
        // insert reports false if equal samples are already in the set, so two names with the same
        // sound would fail.
        EXPECT_TRUE(seen.insert(samples).second) << name;
        EXPECT_EQ(SoundSynth::synthesize(name), samples) << name;  // the same every time
    }
    auto melo = SoundSynth::synthesize("Melo");
    EXPECT_GT(SoundSynth::durationSeconds("Melo"), 2);
    EXPECT_LE(SoundSynth::durationSeconds("Melo"), 8);
    int16_t loudest = 0;
    for (auto s : melo) loudest = std::max<int16_t>(loudest, s);
    EXPECT_GT(loudest, 3000);
}
