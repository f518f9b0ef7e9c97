/*
 * Checks that display objects turned about an axis or moved in depth map, measure and take taps
 * where an eye in front of the stage would see them. The fixture puts a root with its own
 * projection on the stage, holding a large box called back and, over it, a card at the projection
 * centre. Expected positions come from seen(), which works out the projection without the runtime,
 * and are compared with localToGlobal, globalToLocal, getBounds and hitTest. The last tests cover
 * the limits: an object brought back to flat, and one at or behind the eye.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Fixture.h"

using namespace runtime;
using rtest::box;

namespace {

constexpr double kFieldOfView = 84.51821;

// A box centred on its own origin.
Ptr<Container> card(const std::string& name, double w, double h) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    c->graphics().beginFill(0xc08040);
    c->graphics().drawRect(-w / 2, -h / 2, w, h);
    return c;
}

// The stage is told by its kind, so a tap that falls through to it reads clearly in a failed
// comparison. The object must not be null.
std::string nameOf(DisplayObject* o) { return o->kind() == "stage" ? "(stage)" : o->name(); }

void expectNear(Point got, Point want, double tol = 1e-9) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

}  // namespace

// A root with the game's projection over a floor, and a 200 x 100 card at the
// projection centre.
class Perspective : public rtest::RuntimeTest {
protected:
    Ptr<Container> root = std::make_shared<Container>();
    Ptr<Container> turned = card("card", 200, 100);
    // Away from the stage's middle at (480, 360), so a projection that ignored this setting would
    // put points in the wrong place.
    Point centre{424, 200};
    // The eye stands this far in front of the stage; the field of view spans its width.
    double focal = 480 / std::tan(kFieldOfView / 2 * M_PI / 180);

    void SetUp() override {
        PerspectiveProjection p;
        p.fieldOfView = kFieldOfView;
        p.projectionCenter = centre;
        root->setPerspectiveProjection(p);
        stage().addChild(root);
        root->addChild(box("back", 0, 0, 960, 720));
        // The card is drawn around its own origin, so with that origin on the projection centre
        // seen() needs no further offset.
        turned->setPosition(centre.x, centre.y);
        root->addChild(turned);
    }
    // Where the eye sees a point of a card at the centre turned `deg` about y:
    // the point turned in space, then along the line of sight onto the stage.
    Point seen(Point local, double deg) const {
        // Positive z points away from the eye. With focal about 528, the point x = 100 turned by
        // 60 degrees comes to x = 50, z = -86.6, so k is 528.3 / 441.7 = 1.196 and it shows 59.8
        // right of the centre. Its opposite at x = -100 has k = 0.859 and shows only 43.0 to the
        // left.
        double t = deg * M_PI / 180, x = local.x * std::cos(t), z = -local.x * std::sin(t);
        double k = focal / (focal + z);
        return {centre.x + x * k, centre.y + local.y * k};
    }
};

TEST_F(Perspective, ACardTurnedAboutYShowsNarrowerWithItsNearEdgeTaller) {
    turned->setRotationY(60);
    const Point corners[] = {{-100, -50}, {100, -50}, {100, 50}, {-100, 50}};
    // one card turned 60 degrees, however the turn is made up
    struct Case {
        const char* what;
        std::function<Ptr<DisplayObject>()> build;
    } cases[] = {
        {"the card itself", [&] { return turned; }},
        {"30 degrees inside a frame turned 30", [&] {
             // Both origins lie on the projection centre, so the two turns add up to 60 degrees
             // about one axis. That holds only if the inner card stays in space until the end;
             // flattening the frame's turn first would give other corners.
             auto frame = std::make_shared<Container>();
             frame->setPosition(centre.x, centre.y);
             frame->setRotationY(30);
             auto inner = card("inner", 200, 100);
             inner->setRotationY(30);
             frame->addChild(inner);
             root->addChild(frame);
             return Ptr<DisplayObject>(inner);
         }},
        {"a flat sticker on the card", [&] {
             // The sticker has no turn of its own and sits at the card's origin, so its local
             // points are also the card's.
             auto sticker = card("sticker", 10, 10);
             turned->addChild(sticker);
             return Ptr<DisplayObject>(sticker);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto o = c.build();
        for (Point p : corners) {
            expectNear(o->localToGlobal(p), seen(p, 60));
            // The way back has to find the point on the turned plane, which takes more than
            // undoing a flat scale.
            expectNear(o->globalToLocal(seen(p, 60)), p);
        }
    }
    Rect b = turned->getBounds(nullptr);
    EXPECT_NEAR(b.x, seen({-100, 0}, 60).x, 1e-9);
    EXPECT_NEAR(b.right(), seen({100, 0}, 60).x, 1e-9);
    EXPECT_NEAR(b.bottom(), seen({100, 50}, 60).y, 1e-9);
    // narrower than flat, yet wider than the turn alone would make it, and
    // taller than flat where it comes nearer
    EXPECT_LT(b.width, 200 * 0.6);
    // The turn alone gives 200 * cos 60 = 100. In perspective the edges show at -43.0 and 59.8
    // from the centre, a width of about 102.8.
    EXPECT_GT(b.width, 200 * 0.5);
    EXPECT_GT(b.height, 100);
    // The root is neither moved nor scaled, so the width seen from the parent equals the one on
    // the stage.
    EXPECT_NEAR(turned->width(), b.width, 1e-9);
}

TEST_F(Perspective, TapsLandOnlyInsideTheOutlineTheEyeSees) {
    turned->setRotationY(60);
    auto knob = card("knob", 20, 20);
    knob->setX(60);
    turned->addChild(knob);
    // At x = 95 and x = -95 the card's half height of 50 shows as about 59.2 and 43.3. So 53 above
    // the centre still hits near the right edge, while at the far left 47 below misses and 40
    // hits.
    double farX = seen({-95, 0}, 60).x, nearX = seen({95, 0}, 60).x;
    struct Case {
        const char* what;
        Point at;
        const char* hit;
    } cases[] = {
        {"the card's middle", centre, "card"},
        {"the knob on it", seen({60, 0}, 60), "knob"},
        {"inside the flat card, past the turned one's right edge", {centre.x + 80, centre.y}, "back"},
        {"above the flat card, inside the nearer right edge", {nearX, centre.y - 53}, "card"},
        {"within the flat card's height, over the far left edge", {farX, centre.y + 47}, "back"},
        {"just inside the far left edge", {farX, centre.y + 40}, "card"},
    };
    for (auto& c : cases) EXPECT_EQ(nameOf(stage().hitTest(c.at.x, c.at.y)), c.hit) << c.what;

    // the knob hears the tap where it lies on its own plane
    Point local{99, 99};
    knob->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event* e) {
        auto* me = static_cast<MouseEvent*>(e);
        local = {me->localX, me->localY};
    });
    // The knob's origin is at x = 60 on the card, so the card's point (63, 4) is (3, 4) to the
    // knob. The starting (99, 99) would remain if the handler never ran.
    Point onKnob = seen({63, 4}, 60);
    stage().pointerDown(onKnob.x, onKnob.y);
    expectNear(local, {3, 4});
    expectNear({knob->mouseX(), knob->mouseY()}, {3, 4});
}

TEST_F(Perspective, DepthAloneScalesAboutTheProjectionCentre) {
    auto plain = std::make_shared<Container>();  // a root that sets no projection
    stage().addChild(plain);
    // A root without a projection is expected to use a field of view of 55 degrees, which puts the
    // eye about 922 in front of the stage.
    double plainFocal = 480 / std::tan(55.0 / 2 * M_PI / 180);
    struct Case {
        const char* what;
        Container* under;
        Point middle;
        double z, scale;
    } cases[] = {
        {"at depth 0", root.get(), centre, 0, 1},
        {"a focal length away", root.get(), centre, focal, 0.5},
        {"half a focal length nearer", root.get(), centre, -focal / 2, 2},
        {"with no projection set: the stage's middle", plain.get(), {480, 360}, plainFocal, 0.5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The scale is focal / (focal + z): one half at z = focal, two at z = -focal / 2. It
        // applies to the distance from the centre too, so at one half the offset (100, 50) becomes
        // (50, 25) while the box shrinks to 20 x 20.
        auto b = card("b", 40, 40);
        b->setPosition(c.middle.x + 100, c.middle.y + 50);
        b->setZ(c.z);
        c.under->addChild(b);
        Rect r = b->getBounds(nullptr);
        EXPECT_NEAR(r.width, 40 * c.scale, 1e-9);
        EXPECT_NEAR(r.height, 40 * c.scale, 1e-9);
        expectNear({r.x + r.width / 2, r.y + r.height / 2}, {c.middle.x + 100 * c.scale, c.middle.y + 50 * c.scale});
        b->removeFromParent();
    }
}

TEST_F(Perspective, BackToDepthZeroAndNoTurnIsExactlyFlat) {
    // two equal objects, one of them taken into depth and back
    auto make = [&](const char* name) {
        auto o = card(name, 70, 30);
        o->setPosition(321.7, 155.3);
        o->setScale(1.37);
        o->setRotation(17);
        o->addChild(card("inside", 10, 10));
        return o;
    };
    auto twin = make("twin"), back = make("back3d");
    root->addChild(twin);
    root->addChild(back);
    back->setZ(40);
    back->setRotationX(10);
    back->setRotationY(20);
    EXPECT_TRUE(back->is3D());
    back->setZ(0);
    // Whole turns must read back as exactly 0. The comparisons below have no tolerance, so even a
    // tiny rest from the sine of 360 degrees would make them fail.
    back->setRotationX(-360);
    back->setRotationY(360);
    EXPECT_EQ(back->rotationX(), 0);
    EXPECT_EQ(back->rotationY(), 0);
    EXPECT_FALSE(back->is3D());
    EXPECT_EQ(back->getBounds(nullptr), twin->getBounds(nullptr));
    EXPECT_EQ(back->getBounds(root.get()), twin->getBounds(root.get()));
    EXPECT_EQ(back->localToGlobal({12.5, -3}), twin->localToGlobal({12.5, -3}));
    EXPECT_EQ(back->globalToLocal({400, 170}), twin->globalToLocal({400, 170}));
    // The full projective transform must also equal the flat matrix, with no trace of perspective
    // left in it.
    EXPECT_EQ(back->concatenatedTransform(), Projective::from(twin->concatenatedMatrix()));
}

TEST_F(Perspective, WhatTheEyeCannotSeeIsNeverHit) {
    struct Case {
        const char* what;
        double z, turnY;
    } cases[] = {
        {"behind the eye", -2 * focal, 0},
        {"edge on", 0, 90},
        {"nearer than the eye can focus", -focal, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the terms of seen(), focal + z is negative in the first case, which would mirror the
        // card through the centre and put it under the tap again. In the last case it is 0, so
        // there is nothing to divide by, and edge on the card has no width. Each time the tap must
        // go through to the box.
        turned->setZ(c.z);
        turned->setRotationY(c.turnY);
        EXPECT_EQ(nameOf(stage().hitTest(centre.x, centre.y)), "back");
        EXPECT_EQ(nameOf(stage().hitTest(centre.x + 30, centre.y + 20)), "back");
    }
    // half of it behind the eye: the half in front still takes taps
    turned->setZ(-focal + 30);
    // A point at x on the card now lies 30 + 0.866 * x in front of the eye: x = 60 is about 82 in
    // front, while points left of about -34.6 are behind. The bounds must stay finite although the
    // card crosses distance 0.
    turned->setRotationY(-60);
    Point inFront = turned->localToGlobal({60, 0});
    EXPECT_EQ(nameOf(stage().hitTest(inFront.x, inFront.y)), "card");
    EXPECT_TRUE(std::isfinite(turned->getBounds(nullptr).width));
}
