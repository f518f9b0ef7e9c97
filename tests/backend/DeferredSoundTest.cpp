/*
 * Tests a sound service whose real device opens on another thread, with promises fixing the moment
 * the device answers. Sounds are played before that moment, and the tests check what reaches the
 * device, what the handles report, and what happens on failure or early destruction.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "backend/DeferredSound.h"

using backend::DeferredSound;
using runtime::TrackingSoundService;

namespace {

// A device that answers when the test lets it.
struct SlowDevice {
    // "answer" releases the waiting opener, and "answered" tells the test that "device" has been
    // set. Each can be fulfilled only once, so one SlowDevice serves one test.
    std::promise<void> answer, answered;
    // Only observes: ownership goes to whoever called the opener. Stays null when opening fails.
    TrackingSoundService* device = nullptr;
    bool fails = false;
    DeferredSound::Opener opener() {
        // get_future may be called only once per promise, so opener() may be too. The shared
        // future lets the lambda be copied.
        return [this, gate = answer.get_future().share()]() -> std::unique_ptr<runtime::SoundService> {
            gate.wait();
            std::unique_ptr<TrackingSoundService> d;
            if (!fails) d = std::make_unique<TrackingSoundService>();
            device = d.get();
            answered.set_value();
            return d;
        };
    }
    void open(DeferredSound& s) {
        answer.set_value();
        s.waitForDevice();
    }
};

}  // namespace

TEST(DeferredSound, WhatStillSoundsWhenTheDeviceAnswersStartsOnItAndItsHandleFollows) {
    // Declared before the sound service and so destroyed after it, because the opener uses this
    // object from its own thread.
    SlowDevice slow;
    DeferredSound s(slow.opener());
    auto music = s.play("Melo", 250, 99, 0.5);
    auto blip = s.play("Click", 0, 0, 1);
    auto stopped = s.play("Door", 0, 0, 1);
    s.stop(stopped);
    s.update(2);  // the click is over by now; the device has not answered
    EXPECT_FALSE(s.onDevice());
    EXPECT_TRUE(s.isPlaying(music));
    EXPECT_FALSE(s.isPlaying(blip));

    slow.open(s);
    ASSERT_TRUE(s.onDevice());
    // Of three sounds only "Melo" gets here: "Door" was stopped, and "Click", with no loops, ran
    // out during the update.
    ASSERT_EQ(slow.device->plays().size(), 1u);
    const auto& p = slow.device->plays()[0];
    EXPECT_EQ(p.name, "Melo");
    // The start position arrives as it was given, not moved on by the time spent waiting.
    EXPECT_EQ(p.startMs, 250);
    EXPECT_EQ(p.loops, 99);
    EXPECT_EQ(p.volume, 0.5);

    EXPECT_TRUE(s.isPlaying(music));
    s.setVolume(music, 0.2);
    EXPECT_DOUBLE_EQ(s.volume(music), 0.2);
    EXPECT_FALSE(s.isPlaying(blip));
    // A sound that is over reports -1 as its volume, even though it never reached the device.
    EXPECT_EQ(s.volume(blip), -1);

    auto later = s.play("Click", 0, 0, 1);
    EXPECT_NE(later, music);
    EXPECT_NE(later, blip);
    EXPECT_EQ(slow.device->plays().size(), 2u);
    s.stop(music);
    EXPECT_FALSE(s.isPlaying(music));
    EXPECT_TRUE(s.isPlaying(later));
    s.stopAll();
    EXPECT_FALSE(s.isPlaying(later));
}

TEST(DeferredSound, TheDeviceIsTakenOverAtATickOnceItHasAnswered) {
    SlowDevice slow;
    DeferredSound s(slow.opener());
    auto music = s.play("Melo", 0, 99, 1);
    s.update(1.0 / 60);
    EXPECT_FALSE(s.onDevice());
    slow.answer.set_value();
    // The opener signals just before it returns, so its result may not be ready yet when this wait
    // ends. That gap is why the loop below keeps ticking, with a limit so that a failure ends the
    // test.
    slow.answered.get_future().wait();
    // ticks go on, as frames would, until the opening thread has handed its answer back
    for (int frame = 2; !s.onDevice() && frame < 10000000; ++frame) {
        s.update(frame / 60.0);
        std::this_thread::yield();
    }
    ASSERT_TRUE(s.onDevice());
    EXPECT_TRUE(s.isPlaying(music));
}

TEST(DeferredSound, WithoutADeviceTheGameStaysSilentButKeepsTrack) {
    SlowDevice slow;
    slow.fails = true;
    DeferredSound s(slow.opener());
    auto music = s.play("Melo", 0, 99, 1);
    slow.open(s);
    EXPECT_FALSE(s.onDevice());
    s.update(1);
    // No device took over, yet the 99 loops still count as playing until stop is called.
    EXPECT_TRUE(s.isPlaying(music));
    s.stop(music);
    EXPECT_FALSE(s.isPlaying(music));
}

TEST(DeferredSound, LeavingWhileTheDeviceOpensWaitsForIt) {
    SlowDevice slow;
    auto s = std::make_unique<DeferredSound>(slow.opener());
    s->play("Melo", 0, 99, 1);
    slow.answer.set_value();
    s.reset();  // the opening thread has finished and what it opened is closed
    // Only compares the pointer, as the object behind it is gone. Had the destructor not waited,
    // it could still be null here.
    EXPECT_NE(slow.device, nullptr);
}
