/*
 * Checks how sounds start, stop and change level in a started game. The tests act through the
 * static calls of FXSounds and read the outcome from the headless sound service, which lists plays
 * by name, handle and loop count. FXSounds keeps static state, so a test builds its own GameRun
 * before it touches a sound.
 */
#include "GameFixture.h"
#include "quorvel/FXSounds.h"
#include "runtime/Trace.h"

using namespace quorvel;
using fixture::GameRun;
using fixture::heard;

TEST(FXSounds, EntriesAreMadeOnFirstPlayAndReused) {
    GameRun run;
    EXPECT_EQ(FXSounds::$sounds.count("Whoosh"), 0u);
    FXSounds::doPlay("Whoosh");
    ASSERT_EQ(FXSounds::$sounds.count("Whoosh"), 1u);
    FXSounds::doPlay("Whoosh");
    EXPECT_EQ(FXSounds::$sounds.count("Whoosh"), 1u);
    EXPECT_EQ(fixture::plays(run.h(), "Whoosh"), 2);
}

TEST(FXSounds, StopReachesOnlyTheLatestPlay) {
    GameRun run;
    FXSounds::doPlay("Whoosh");
    // Saved before the second play, after which lastPlay would find only the newer one.
    auto first = fixture::lastPlay(run.h(), "Whoosh")->handle;
    FXSounds::doPlay("Whoosh");
    auto second = fixture::lastPlay(run.h(), "Whoosh")->handle;
    FXSounds::doStop("Whoosh");
    EXPECT_TRUE(run.h().sound().isPlaying(first));
    EXPECT_FALSE(run.h().sound().isPlaying(second));
}

TEST(FXSounds, MasterVolumeAndMusicLevels) {
    GameRun run;
    FXSounds::setMasterVolume(0);
    FXSounds::doPlay("Click");
    EXPECT_EQ(heard(run.h(), "Click"), 0);
    FXSounds::setMasterVolume(1);
    FXSounds::doPlay("Click");
    EXPECT_EQ(heard(run.h(), "Click"), 1);

    // The 0.6 is a starting level, not a lasting factor: setMasterVolume(1) below lifts this play
    // to 1.
    FXSounds::doPlay("CarEngine", 0, 1000, 0.6);
    EXPECT_NEAR(heard(run.h(), "CarEngine"), 0.6, 1e-9);
    FXSounds::setMasterVolume(1);
    EXPECT_EQ(heard(run.h(), "CarEngine"), 1);

    // The 0 does not last: setMasterVolume(1) brings the music back to 0.36, which is 0.6 times
    // the musicLevel of 0.6.
    FXSounds::setVol("Melo", 0);
    FXSounds::setMasterVolume(1);
    EXPECT_NEAR(heard(run.h(), "Melo"), 0.36, 1e-9);
    EXPECT_NEAR(FXSounds::musicLevel, 0.6, 1e-9);
}

TEST(FXSounds, PauseSilencesEveryPlayStillSounding) {
    GameRun run;
    FXSounds::doPlay("CarEngine", 0, 1000);
    auto first = fixture::lastPlay(run.h(), "CarEngine")->handle;
    FXSounds::doPlay("CarEngine", 0, 1000);
    run.h().rt().deactivate();
    EXPECT_EQ(run.h().sound().volume(first), 0);
    EXPECT_EQ(heard(run.h(), "CarEngine"), 0);
}

TEST(FXSounds, DelayedPlayStartsLaterAtItsLevel) {
    GameRun run;
    FXSounds::delayedPlay(0.5, "CarEngine", 0, 1000, 0.6);
    // At 60 frames a second 0.5 s is 30 frames, so the 29th must still be silent.
    run.h().frames(29);
    EXPECT_EQ(fixture::plays(run.h(), "CarEngine"), 0);
    run.h().frames(1);
    ASSERT_EQ(fixture::plays(run.h(), "CarEngine"), 1);
    EXPECT_NEAR(heard(run.h(), "CarEngine"), 0.6, 1e-9);
    EXPECT_EQ(fixture::lastPlay(run.h(), "CarEngine")->loops, 1000);
}

TEST(FXSounds, NamesMissingFromTheLibraryAreSilent) {
    GameRun run;
    // Drops the start-up lines, so that a line found at the end comes from the missing name.
    runtime::clearTrace();
    FXSounds::doPlay("NoSuchSound");
    FXSounds::doPlay("NoSuchSound");
    FXSounds::doStop("NoSuchSound");
    FXSounds::setVol("NoSuchSound", 1);
    EXPECT_EQ(fixture::plays(run.h(), "NoSuchSound"), 0);
    EXPECT_EQ(FXSounds::$sounds.count("NoSuchSound"), 0u);
    EXPECT_FALSE(runtime::traceLines().empty());
}
