/*
 * Checks how a clip moves through its frames, runs the actions attached to them and applies what
 * they say about children and label. Calls such as gotoAndStop take effect at once, while a
 * playing clip moves on with the ticks of the harness h; the clips that play here are put on the
 * stage first. Frame numbers given to a clip count from 1, whereas the FrameArt vector behind them
 * is indexed from 0.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Fixture.h"
#include "runtime/MovieClip.h"
#include "runtime/Trace.h"

using namespace runtime;

namespace {

std::shared_ptr<MovieClip> clipOf(int frames) {
    auto c = std::make_shared<MovieClip>();
    c->setFrames(std::vector<FrameArt>(frames));
    return c;
}

}  // namespace

class Timeline : public rtest::RuntimeTest {};

TEST_F(Timeline, GotoStopPlayAndTheEnds) {
    auto c = clipOf(5);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(c->totalFrames(), 5);
    EXPECT_FALSE(c->isPlaying());
    struct Case {
        int to, at;
    } cases[] = {{3, 3}, {0, 1}, {-4, 1}, {99, 5}};
    // Targets outside 1 to 5 are pulled to the nearer end: 0 and -4 land on 1, 99 on 5. The last
    // case leaves the clip on frame 5 for the nextFrame check below.
    for (auto& k : cases) {
        c->gotoAndStop(k.to);
        EXPECT_EQ(c->currentFrame(), k.at) << k.to;
    }
    c->nextFrame();  // already on the last frame
    EXPECT_EQ(c->currentFrame(), 5);
    c->gotoAndStop(1);
    c->prevFrame();
    EXPECT_EQ(c->currentFrame(), 1);
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 2);
}

TEST_F(Timeline, AdvancesOncePerTickAndLoops) {
    auto c = clipOf(3);
    stage().addChild(c);
    c->gotoAndPlay(2);
    EXPECT_EQ(c->currentFrame(), 2);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // From frame 2 the first tick gives 3, and the next wraps to 1 instead of stopping at the
        // end.
        h.frames(1);
        seen.push_back(c->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2, 3}));
    c->stop();
    h.frames(3);
    EXPECT_EQ(c->currentFrame(), 3);
    c->play();
    h.frames(1);
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(Timeline, FrameActionStopsTheClipAndReplayStartsOver) {
    // an entry animation that stops itself on its last frame
    auto c = clipOf(27);
    stage().addChild(c);
    int runs = 0;
    c->addFrameScript(27, [&] {
        ++runs;
        c->stop();
    });
    c->gotoAndPlay(1);
    // Frame 1 is already showing, so 26 ticks reach frame 27, whose action stops the clip. The ten
    // ticks after that must neither move it nor run the action again.
    h.frames(26);
    EXPECT_EQ(c->currentFrame(), 27);
    EXPECT_FALSE(c->isPlaying());
    h.frames(10);
    EXPECT_EQ(c->currentFrame(), 27);
    EXPECT_EQ(runs, 1);
    c->gotoAndPlay(1);
    h.frames(1);
    EXPECT_EQ(c->currentFrame(), 2);
    h.frames(25);
    EXPECT_EQ(runs, 2);
}

TEST_F(Timeline, FrameActionsRunOnGotoAndAFailingOneIsContained) {
    auto c = clipOf(3);
    std::vector<int> ran;
    c->addFrameScript(2, [&] { ran.push_back(2); });
    c->addFrameScript(3, [&] { throw std::runtime_error("broken frame"); });
    c->gotoAndStop(2);
    // Emptied here so that the single trace line counted below can only come from frame 3's
    // action.
    clearTrace();
    EXPECT_NO_THROW(c->gotoAndStop(3));
    EXPECT_EQ(ran, (std::vector<int>{2}));
    ASSERT_EQ(traceLines().size(), 1u);
    EXPECT_NE(traceLines()[0].find("broken frame"), std::string::npos);
}

TEST_F(Timeline, AOneFrameClipDoesNotReenterItsFrame) {
    auto c = clipOf(1);
    stage().addChild(c);
    int runs = 0;
    c->addFrameScript(1, [&] { ++runs; });
    c->gotoAndPlay(1);
    // Looping from frame 1 back to frame 1 does not count as entering it; the one run comes from
    // gotoAndPlay.
    h.frames(5);
    EXPECT_EQ(runs, 1);
}

TEST_F(Timeline, FramesShowAndHideChildrenAndChangeTheLabel) {
    auto c = std::make_shared<MovieClip>();
    auto lamp = std::make_shared<Shape>();
    lamp->setName("lamp");
    c->addChild(lamp);
    std::vector<FrameArt> frames(3);
    frames[0].hide = {"lamp"};
    frames[0].label = "off";
    frames[1].show = {"lamp"};
    frames[1].label = "on";
    c->setBaseLabel("plain", 0xffffff, 14);
    c->setFrames(frames);
    // setFrames has already applied frame 1, without any goto.
    EXPECT_FALSE(lamp->visible());
    EXPECT_EQ(c->label(), "off");
    c->gotoAndStop(2);
    EXPECT_TRUE(lamp->visible());
    EXPECT_EQ(c->label(), "on");
    c->gotoAndStop(3);  // says nothing of the lamp: it stays as it was
    EXPECT_TRUE(lamp->visible());
    // Frame 3 has no label of its own, so the base label returns, whereas visibility carries over.
    EXPECT_EQ(c->label(), "plain");
}

TEST_F(Timeline, ButtonsTakeTapsAsAWhole) {
    auto b = std::make_shared<Button>();
    EXPECT_FALSE(b->mouseChildren());
    EXPECT_EQ(b->kind(), "button");
}
