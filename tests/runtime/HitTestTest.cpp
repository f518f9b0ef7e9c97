/*
 * Checks how pointer input finds its object and what follows from it: hit testing, press and click
 * events, dragging, and the mapping between screen and stage. HitTest lays out one scene in which
 * each object stands for a rule and probes it by points. Drag moves a piece inside a shifted
 * parent, so that stage and parent coordinates differ. The Viewport test needs no runtime and sets
 * window sizes on a bare Stage.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Fixture.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

using namespace runtime;
using rtest::box;

namespace {

// The stage is recognized by its kind because this fixture gives it no name.
std::string nameOf(DisplayObject* o) { return o == nullptr ? "(none)" : o->kind() == "stage" ? "(stage)" : o->name(); }

}  // namespace

class HitTest : public rtest::RuntimeTest {
protected:
    void SetUp() override {
        // Added first, so it lies below the rest and catches whatever the others let through. It
        // ends at y = 700, which leaves the strip below for hitting the bare stage.
        stage().addChild(box("back", 0, 0, 960, 700));

        auto panel = std::make_shared<Container>();  // its drawing is a shape child
        panel->setName("panel");
        panel->setPosition(100, 100);
        // Left without a name: a Shape is never reported as the target, its container is.
        auto art = std::make_shared<Shape>();
        art->graphics().beginFill(0x777777);
        art->graphics().drawRect(0, 0, 200, 200);
        panel->addChild(art);
        panel->addChild(box("hot", 50, 50, 40, 40));
        auto label = std::make_shared<TextField>();
        label->setName("label");
        // Puts the label at (100, 250) on the stage, so the probe at (110, 260) falls 10, 10 into
        // its area.
        label->setPosition(0, 150);
        label->setMouseEnabled(false);
        panel->addChild(label);
        stage().addChild(panel);

        auto seeThrough = box("seeThrough", 300, 100, 100, 100);
        seeThrough->setMouseEnabled(false);
        seeThrough->addChild(box("seeChild", 0, 0, 20, 20));
        stage().addChild(seeThrough);

        auto ring = std::make_shared<Container>();
        ring->setName("ring");
        ring->setPosition(600, 300);
        ring->graphics().beginFill(0xff0000);
        // Probes along the centre line show the ring's extent: the centre itself misses, 40 to the
        // right hits. The point 40 right and 40 down is about 56.6 away, beyond the radius of 50
        // but within the square around it.
        ring->graphics().drawRing(0, 0, 50, 30);
        stage().addChild(ring);

        auto frame = std::make_shared<Container>();
        frame->setName("frameBox");
        frame->setPosition(600, 500);
        frame->graphics().beginFill(0x00ff00);
        frame->graphics().drawFrame(0, 0, 100, 100, 10);
        stage().addChild(frame);

        auto ghost = box("ghost", 300, 500, 50, 50);
        // Transparency and visibility are separate matters for input: this box can't be seen but
        // is hit, the next one is switched off and isn't.
        ghost->setAlpha(0);
        stage().addChild(ghost);

        auto hidden = box("hidden", 400, 500, 50, 50);
        hidden->setVisible(false);
        stage().addChild(hidden);

        auto flat = box("flat", 450, 300, 50, 50);
        // A scale of 0 can't be inverted, so no point on the stage has a matching point inside the
        // box.
        flat->setScaleY(0);
        stage().addChild(flat);

        auto strip = box("strip", 0, 600, 960, 50);  // lies over everything, takes nothing
        strip->setMouseEnabled(false);
        stage().addChild(strip);

        auto btn = std::make_shared<Button>();
        btn->setName("btn");
        btn->setPosition(800, 50);
        btn->addChild(box("btnPart", 0, 0, 60, 30));
        stage().addChild(btn);

        auto shadow = box("shadow", 800, 400, 100, 100);  // neither it nor its children take taps
        shadow->setMouseEnabled(false);
        // Needed besides the flag above: seeThrough has only that one switched off, and its child
        // still takes taps.
        shadow->setMouseChildren(false);
        shadow->addChild(box("shadowPart", 0, 0, 50, 50));
        stage().addChild(shadow);

        auto spread = std::make_shared<Container>();  // empty space between its children
        spread->setName("spread");
        // The container's bounds run from 20 to 910, but it draws nothing itself. The probe at
        // (480, 655) is inside those bounds and must still fall through to back.
        spread->addChild(box("left", 20, 650, 10, 10));
        spread->addChild(box("right", 900, 650, 10, 10));
        stage().addChild(spread);
    }
};

TEST_F(HitTest, TopmostDrawnObjectThatTakesTheTap) {
    struct Case {
        double x, y;
        const char* target;
        const char* why;
    } cases[] = {
        {10, 10, "back", "plain box"},
        {160, 160, "hot", "innermost object hit"},
        {110, 110, "panel", "a shape's hit belongs to its parent"},
        {110, 260, "panel", "a text that takes no taps lets it through to the drawing below"},
        {305, 105, "seeChild", "the children of a see-through object still take taps"},
        {350, 150, "back", "a see-through object's own drawing lets the tap through"},
        {600, 300, "back", "the hole of a ring"},
        {640, 300, "ring", "the ring itself"},
        {640, 340, "back", "outside the ring but inside its bounding box"},
        {650, 550, "back", "the inside of a frame"},
        {605, 550, "frameBox", "the frame's edge"},
        {310, 510, "ghost", "alpha 0 still hits"},
        {410, 510, "back", "a hidden object does not"},
        {460, 300, "back", "an object scaled flat does not"},
        {480, 620, "back", "the see-through strip on top"},
        {810, 60, "btn", "a button's children never are targets"},
        {810, 410, "back", "an object taking nothing, children included"},
        {480, 655, "back", "empty space in a container"},
        {25, 655, "left", "a child of that container"},
        {500, 710, "(stage)", "nothing at all"},
    };
    for (auto& c : cases) EXPECT_EQ(nameOf(stage().hitTest(c.x, c.y)), c.target) << c.why;
}

TEST_F(HitTest, PressReleaseAndClick) {
    for (auto* name : {"hot", "back"}) {
        // The names are plain character pointers, so one side is made a std::string to compare the
        // text and not the addresses.
        DisplayObject* o = name == std::string("hot") ? stage().child("panel.hot").get() : stage().child("back").get();
        for (auto* type : {MouseEvent::MOUSE_DOWN.c_str(), MouseEvent::MOUSE_UP.c_str(), MouseEvent::CLICK.c_str(),
                           MouseEvent::RELEASE_OUTSIDE.c_str()})
            o->addEventListener(type, [this, name, type](Event*) { log(std::string(name) + " " + type); });
    }
    h.down(160, 160);
    // Still within hot, which covers 150 to 190 both ways, so a small shift between press and
    // release doesn't prevent the click.
    h.up(165, 165);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"hot mouseDown", "hot mouseUp", "hot click"}));

    log.lines.clear();
    h.down(160, 160);
    h.move(20, 20);
    h.up(20, 20);  // released elsewhere: no click
    // The release is reported to the object under the pointer, and the pressed object learns
    // separately that it happened elsewhere.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"hot mouseDown", "back mouseUp", "hot releaseOutside"}));

    log.lines.clear();
    h.down(160, 160);
    // With hot gone, the release lands on panel, which has no listener here, so nothing but the
    // press is logged.
    stage().child<Container>("panel")->removeChild(stage().child("panel.hot").get());
    h.up(160, 160);  // the pressed object left the stage: no click, no release outside
    EXPECT_EQ(log.lines, (std::vector<std::string>{"hot mouseDown"}));
}

TEST_F(HitTest, MovesReachTheStageAndLeavingIsAnnounced) {
    int moves = 0, leaves = 0;
    stage().addEventListener(MouseEvent::MOUSE_MOVE, [&](Event*) { ++moves; });
    stage().addEventListener(Event::MOUSE_LEAVE, [&](Event*) { ++leaves; });
    h.move(160, 160);  // over an object: bubbles up
    h.move(500, 710);  // over nothing: the stage itself
    stage().pointerLeave();
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(leaves, 1);
}

// ---------------------------------------------------------------- dragging

class Drag : public rtest::RuntimeTest {
protected:
    void SetUp() override {
        parent = std::make_shared<Container>();
        // Shifts the parent so that piece, at x = 200 in it, stands at x = 300 on the stage. A
        // drag that mixed up the two spaces would be off by 100.
        parent->setX(100);
        stage().addChild(parent);
        piece = box("piece", 200, 238, 40, 40);
        parent->addChild(piece);
    }
    std::shared_ptr<Container> parent, piece;
};

TEST_F(Drag, KeepsTheGrabOffsetInsideBoundsThatRunLeftAndUp) {
    // The drag starts inside the press, so the grab offset is taken from where the pointer went
    // down. The negative size makes the bounds run from the corner to the left and up: x from 50
    // to 200, y from 183 to 238.
    piece->addEventListener(MouseEvent::MOUSE_DOWN,
                            [this](Event*) { piece->startDrag(false, Rect{200, 238, -150, -55}); });
    h.down(310, 248);  // 10, 10 into the piece
    struct Step {
        double px, py, x, y;
    } steps[] = {
        {250, 230, 140, 220},  // follows with the offset
        {0, 0, 50, 183},       // held at the left and top edges
        {1000, 1000, 200, 238} // and at the corner it started from
    };
    for (auto& s : steps) {
        h.move(s.px, s.py);
        EXPECT_EQ(piece->x(), s.x) << s.px << "," << s.py;
        EXPECT_EQ(piece->y(), s.y) << s.px << "," << s.py;
    }
    piece->stopDrag();
    h.move(250, 230);
    // The last step left the piece at 200; with the drag still on, this move would have taken it
    // to 140.
    EXPECT_EQ(piece->x(), 200);
}

TEST_F(Drag, ZeroWidthIsAVerticalTrackAndLockCentreJumpsToThePointer) {
    // No button is pressed: startDrag measures from the pointer's last known position, so that has
    // to be set first.
    h.move(150, 300);
    piece->startDrag(false, Rect{200, 100, 0, 300});
    h.move(400, 250);  // 250 right, 50 up
    EXPECT_EQ(piece->x(), 200);
    // 238 - 50 = 188, inside the track from 100 to 400. A width of 0 leaves 200 as the only
    // allowed x; it doesn't mean that there is no limit.
    EXPECT_EQ(piece->y(), 188);
    piece->stopDrag();

    h.move(150, 300);
    piece->startDrag(true);
    // The jump comes with startDrag itself, without waiting for a move. Pointer x = 150 is 50 in
    // the shifted parent, and no grab offset is kept.
    EXPECT_EQ(piece->x(), 50);
    EXPECT_EQ(piece->y(), 300);
}

TEST_F(Drag, EndsWhenThePieceLeavesTheStage) {
    auto offStage = std::make_shared<Container>();
    // Two ways off the stage: plain removal, and a new parent that isn't on the stage. Each must
    // end the drag, or the stage would go on moving an object it no longer shows.
    std::function<void()> leave[] = {[&] { piece->removeFromParent(); }, [&] { offStage->addChild(piece); }};
    for (auto& how : leave) {
        // Brings the piece back from wherever the previous round left it, so both rounds start
        // from the same state.
        parent->addChild(piece);
        piece->setPosition(200, 238);
        h.move(310, 248);
        piece->startDrag();
        EXPECT_EQ(stage().dragging(), piece.get());
        how();
        EXPECT_EQ(stage().dragging(), nullptr);
        h.move(0, 0);
        EXPECT_EQ(piece->x(), 200);
    }
}

// ---------------------------------------------------------------- screen

TEST(Viewport, ShowAllFromTheTopEdgeCentredAcross) {
    struct Case {
        int w, h;
        double scale, offsetX;
        Rect visible;
    } cases[] = {
        {960, 720, 1, 0, {0, 0, 960, 720}},
        {1920, 1080, 1.5, 240, {-160, 0, 1280, 720}},   // wider: extra width on both sides
        {1024, 768, 1024.0 / 960, 0, {0, 0, 960, 720}},  // 4 : 3
        {1280, 1024, 1280.0 / 960, 0, {0, 0, 960, 768}}, // 5 : 4: fills the width, extra below
    };
    for (auto& c : cases) {
        Stage s;
        s.setViewport(c.w, c.h);
        Matrix m = s.viewMatrix();
        EXPECT_DOUBLE_EQ(m.a, c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(m.tx, c.offsetX) << c.w << "x" << c.h;
        // Spare height is never split: the stage stays at the top edge, and 1024 pixels at 4/3
        // show 768 units, 48 of them below the stage.
        EXPECT_EQ(m.ty, 0);
        Rect v = s.visibleArea();
        EXPECT_NEAR(v.x, c.visible.x, 1e-9);
        EXPECT_NEAR(v.width, c.visible.width, 1e-9);
        EXPECT_NEAR(v.height, c.visible.height, 1e-9);
        // The middle of the stage is mapped to the screen by hand and must come back unchanged;
        // for 1920 x 1080 that is pixel (960, 540).
        Point p = s.screenToStage(c.offsetX + 480 * c.scale, 360 * c.scale);
        EXPECT_NEAR(p.x, 480, 1e-9);
        EXPECT_NEAR(p.y, 360, 1e-9);
    }
}
