/*
 * Tests the machine of closeup 5, from the lid and the loading to the needles, the bar and the
 * drug. The buttons work only with the lid down and both sample and plant in. Held buttons raise
 * their needles frame by frame, and otherwise the needles sink. The bar gains while both needles
 * are in their windows, and once a run has started, a needle leaving resets it. Completion frees
 * the lid and lets the drug be taken, so the tests follow that order of states.
 */
#include "Room20Driver.h"

using namespace room20test;
using quorvel::rooms::room20::CloseupRoom20_5;

// Opens closeup 5 before each test. The member m refers into run, so run must be declared before
// it.
struct Machine : ::testing::Test {
    Room20Run run;
    CloseupRoom20_5& m = run.c5();
    void SetUp() override { run.open(5); }
    // Drags the lid so that it is let go at y.
    void lidTo(double y) { run.dragBy(*m.cover, 0, y - m.cover->y()); }
    // Shows the two parts directly, which is enough for the buttons to accept the machine as
    // loaded and skips the inventory and the lid.
    void loaded() {
        m.sample->setVisible(true);
        m.plant->setVisible(true);
    }
    double n1() { return m.arrow1->rotation(); }
    double n2() { return m.arrow2->rotation(); }
};

// The lid travels between -50 and 325, and a release above 290 in value drops it to 325. A release
// at exactly 290 leaves it there. The cases run on one machine, each drag starting where the case
// before left the lid, so their order matters.
TEST_F(Machine, TheLidDropsShutBelow290AndStaysOpenAbove) {
    struct Case {
        double letGo, rests;
        bool closed;
    } cases[] = {{291, 325, true}, {290, 290, false}, {100, 100, false}, {-400, -50, false}, {500, 325, true}};
    for (auto& c : cases) {
        lidTo(c.letGo);
        EXPECT_EQ(m.cover->y(), c.rests) << c.letGo;
        EXPECT_EQ(m.coverClosed, c.closed) << c.letGo;
        EXPECT_EQ(run.scene().machine_closed->visible(), c.closed) << c.letGo;
    }
}

TEST_F(Machine, ALidDragEndsOnceByReleaseLeaveOrDeactivation) {
    for (int ender = 0; ender < 3; ++ender) {
        lidTo(325);
        auto from = run.mark();
        run.downAt(598, 325);
        run.moveAt(598, 100);
        if (ender == 0) run.upAt(598, 100);
        if (ender == 1) run.h().stage().pointerLeave();
        if (ender == 2) run.h().rt().deactivate();
        // The drag is already over here, so this move and release must neither shift the lid from
        // 100 nor play a second Padlock.
        run.moveAt(598, 200);
        run.upAt(598, 200);
        EXPECT_EQ(m.cover->y(), 100) << ender;
        EXPECT_EQ(run.playedSince(from, "Padlock"), 1) << ender;
    }
}

TEST_F(Machine, LoadingNeedsTheLidWellUpAndTheSlotsStayPressableWithTheLidDown) {
    // The lid is still down at this point, and the hit test has to find the slots and not the
    // cover.
    for (auto* slot : {m.sample_btn.get(), m.plant_btn.get()}) {
        auto b = slot->getBounds(nullptr);
        EXPECT_EQ(run.h().stage().hitTest(b.x + b.width / 2, b.y + b.height / 2), slot) << slot->name();
    }
    Inventory::addItem("objRoom20Red");
    Inventory::addItem("Room20plant");
    run.settle();
    // A lid at 100 is open but not far enough for loading, so both items are refused; at 39 they
    // are accepted.
    lidTo(100);
    auto from = run.mark();
    run.select("objRoom20Red");
    run.press(*m.sample_btn);
    run.select("Room20plant");
    run.press(*m.plant_btn);
    EXPECT_FALSE(m.sample->visible() || m.plant->visible());
    EXPECT_EQ(run.playedSince(from, "Film"), 0);
    lidTo(39);
    run.press(*m.plant_btn);
    run.select("objRoom20Red");
    run.press(*m.sample_btn);
    EXPECT_TRUE(m.sample->visible() && m.liquid->visible() && m.shading->visible() && m.black_matter->visible());
    EXPECT_TRUE(m.plant->visible());
    EXPECT_EQ(run.playedSince(from, "Film"), 2);
    EXPECT_FALSE(run.has("objRoom20Red") || run.has("Room20plant"));
}

// Each case breaks one of the three conditions and keeps the other two, so a button that ignored
// one of them would show up by its sound or its needle.
TEST_F(Machine, ButtonsNeedTheLidDownAndBothLoaded) {
    struct Case {
        bool lidDown, sample, plant;
    } cases[] = {{false, true, true}, {true, true, false}, {true, false, true}};
    for (auto& c : cases) {
        lidTo(c.lidDown ? 325 : 200);
        m.sample->setVisible(c.sample);
        m.plant->setVisible(c.plant);
        auto from = run.mark();
        holdButton(run, *m.b1, 3);
        holdButton(run, *m.b2, 3);
        EXPECT_EQ(run.playedSince(from, "Buttons"), 0);
        EXPECT_EQ(n1(), -135);
        EXPECT_EQ(n2(), -135);
    }
}

// A held button gains 4.7 a frame: ten frames lift the needle from -135 to -88. Let go, it sinks
// 0.3 a frame, so ten more frames bring it to -91.
TEST_F(Machine, NeedlesRiseAndSinkPerFrameAndTheLidLocks) {
    loaded();
    holdButton(run, *m.b1, 10);
    EXPECT_NEAR(n1(), -135 + 47, 1e-9);
    run.h().frames(10);
    EXPECT_NEAR(n1(), -88 - 3, 1e-9);
    lidTo(100);
    EXPECT_EQ(m.cover->y(), 325);  // locked once a run started
    // The needle has 44 degrees to sink, about 147 frames at 0.3, so 400 frames are ample. The
    // last step may overshoot -135 by less than one step, which is why the bounds below allow down
    // to -135.3.
    run.h().frames(400);
    double rest = n1();  // sank back to -135 or just past it, and stays there
    EXPECT_LE(rest, -135);
    EXPECT_GT(rest, -135.3);
    run.h().frames(10);
    EXPECT_EQ(n1(), rest);
    EXPECT_FALSE(m.puzzleStarted);
    // held: the needle climbs to 143 at most and hovers
    holdButton(run, *m.b1, 80);
    // Eighty frames at 4.7 would be 376 degrees, far more than the 278 from -135 to 143, so the
    // needle has reached its ceiling by now.
    EXPECT_GT(n1(), 138);
    EXPECT_LE(n1(), 143);
}

TEST_F(Machine, AReleaseOverTheInventoryDoesNotEndARaise) {
    loaded();
    Inventory::addItem("Room20plant");
    run.settle();
    auto b = m.b1->getBounds(nullptr);
    run.h().down(b.x + b.width / 2, b.y + b.height / 2);
    run.h().frames(5);
    auto ib = run.item("Room20plant")->getBounds(nullptr);
    run.h().up(ib.x + ib.width / 2, ib.y + ib.height / 2);
    double at = n1();
    run.h().frames(5);
    // Five frames still add 23.5 with the pointer already up, as the machine never saw that
    // release.
    EXPECT_NEAR(n1(), at + 5 * 4.7, 1e-9);
    run.press(*m.b2);  // a release over the machine ends every raise
    double now = n1();
    run.h().frames(5);
    EXPECT_NEAR(n1(), now - 1.5, 1e-9);
}

// Needle 1 must be strictly between 0 and 49 and needle 2 strictly between 66 and 115. Both have
// to be in at once.
TEST_F(Machine, WindowsExcludeTheirBounds) {
    struct Case {
        double n1, n2;
        bool in;
    } cases[] = {{25, 90, true},  {0, 90, false},  {49, 90, false}, {25, 66, false},
                 {25, 115, false}, {0.1, 114.9, true}, {48.9, 66.1, true}, {-135, 90, false}};
    for (auto& c : cases) EXPECT_EQ(CloseupRoom20_5::inWindows(c.n1, c.n2), c.in) << c.n1 << " " << c.n2;
}

TEST_F(Machine, TheBarGainsWithBothNeedlesInAndResetsWhenOneLeaves) {
    loaded();
    m.arrow1->setRotation(20);
    auto from = run.mark();
    // One held frame and twenty sinking frames move needle 1 from 20 to about 18.7, so it stays in
    // its window all along while needle 2 is far outside.
    holdButton(run, *m.b1, 1);  // needle 1 alone in its window: no gain, no reset
    run.h().frames(20);
    EXPECT_EQ(m.progressBar->x(), -150);
    EXPECT_FALSE(m.puzzleStarted);
    m.arrow1->setRotation(30);
    m.arrow2->setRotation(90);
    holdButton(run, *m.b2, 1);
    run.h().frames(10);
    EXPECT_TRUE(m.puzzleStarted);
    EXPECT_EQ(run.playedSince(from, "PowerOn"), 1);
    // The held frame and the ten after it make 11 frames. With two checks of 0.5 each, the bar
    // moves 11 and stands at -139.
    EXPECT_NEAR(m.progressBar->x(), -150 + 11 * 2 * 0.5, 1e-9);  // two checks a frame for 11 frames
    // From 0.2, one frame of sinking takes the needle to about -0.1, just out of its window. That
    // single frame is enough to stop the run and send both needles and the bar back to their
    // start.
    m.arrow1->setRotation(0.2);
    run.h().frames(1);
    EXPECT_EQ(run.playedSince(from, "PowerOff"), 1);
    EXPECT_EQ(n1(), -135);
    EXPECT_EQ(n2(), -135);
    EXPECT_EQ(m.progressBar->x(), -150);
    // The buttons stay dead for a short while after a reset, and puzzleStarted holds until then.
    // After 0.6 seconds a press is accepted again.
    auto dead = run.mark();
    holdButton(run, *m.b1, 1);
    EXPECT_EQ(run.playedSince(dead, "Buttons"), 0);
    run.h().seconds(0.6);
    EXPECT_FALSE(m.puzzleStarted);
    holdButton(run, *m.b1, 1);
    EXPECT_EQ(run.playedSince(dead, "Buttons"), 1);
}

TEST_F(Machine, CompletionFreesTheLidAndTheDrugCanBeTakenOnce) {
    lidTo(39);
    Inventory::addItem("objRoom20Red");
    Inventory::addItem("Room20plant");
    Inventory::addItem("Room20bottles");
    run.settle();
    run.select("objRoom20Red");
    run.press(*m.sample_btn);
    run.select("Room20plant");
    run.press(*m.plant_btn);
    Inventory::addItem("Room20magnifier");  // back into slot 0: slot 1 is the first free one
    lidTo(325);
    auto from = run.mark();
    int frames = runMachine(run);
    // At 4.7 a frame the first raises alone take about 88 frames, from -135 to 40 and to 100. The
    // rest is time spent filling the bar.
    EXPECT_GE(frames, 488);
    EXPECT_TRUE(m.completed());
    EXPECT_EQ(run.playedSince(from, "PressureBalance"), 1);
    run.h().seconds(0.6);
    EXPECT_DOUBLE_EQ(m.liquid2->alpha(), 1);
    double a1 = n1();
    run.h().frames(30);
    EXPECT_EQ(n1(), a1);  // the leaks stopped
    auto after = run.mark();
    holdButton(run, *m.b1, 2);
    EXPECT_EQ(run.playedSince(after, "Buttons"), 0);
    lidTo(100);  // the lid is free again; the drug comes out with the lid up too
    EXPECT_EQ(m.cover->y(), 100);
    EXPECT_FALSE(m.room20Complete);
    run.press(*m.sample_btn);
    EXPECT_EQ(run.playedSince(after, "succ"), 1);
    EXPECT_TRUE(m.room20Complete);
    EXPECT_FALSE(Inventory::enabled);
    // The item lands in slot 1, so the highlight goes to 90.5 + 49 = 139.5, cut to 139 by the
    // cast.
    EXPECT_EQ(Inventory::_instance->bgSpecial->y(), int(1 * 90.5 + 49));
    EXPECT_TRUE(m.animation->visible());
    run.settle();
    EXPECT_TRUE(run.has("objRoom20"));
    run.press(*m.sample_btn);
    // After the drug is taken the lid no longer follows a drag, so it stays at 100.
    lidTo(325);
    EXPECT_EQ(run.playedSince(after, "succ"), 1);
    EXPECT_EQ(m.cover->y(), 100);
    run.h().seconds(6);
    EXPECT_FALSE(m.animation->visible());
}
