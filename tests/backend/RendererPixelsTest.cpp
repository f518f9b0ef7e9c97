#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "backend/Headless.h"
#include "backend/Images.h"
#include "backend/Tessellator.h"
#include "backend/TextCache.h"
#include "runtime/Bitmap.h"
#include "runtime/Library.h"
#include "runtime/Raster.h"
#include "runtime/TextField.h"

using namespace runtime;

namespace {

backend::HeadlessOptions screen(int w, int h) {
    backend::HeadlessOptions o;
    o.screenWidth = w;
    o.screenHeight = h;
    o.loadArt = false;
    return o;
}

uint32_t rgb(uint32_t argb) { return argb & 0xffffff; }

// Colour distance, channel by channel.
int distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
    return d;
}

Ptr<Container> box(uint32_t color, double w, double h, double alpha = 1) {
    auto c = std::make_shared<Container>();
    c->graphics().beginFill(color, alpha);
    c->graphics().drawRect(-w / 2, -h / 2, w, h);
    return c;
}

// A 960 x 720 screen, so stage units are pixels, over a grey floor.
class Pixels : public ::testing::Test {
protected:
    backend::Headless h{screen(960, 720)};
    void SetUp() override {
        auto floor = std::make_shared<Shape>();
        floor->graphics().beginFill(0x404040);
        floor->graphics().drawRect(0, 0, 960, 720);
        h.stage().addChild(floor);
    }
    uint32_t at(int x, int y) {
        auto px = h.screenPixels();
        return px ? rgb(px->getPixel32(x, y)) : 0xdeadbeef;
    }
    // How many pixels of the box differ from the floor.
    int inked(Rect r) {
        auto px = h.screenPixels();
        int n = 0;
        for (int y = int(r.y); y < int(r.bottom()); ++y)
            for (int x = int(r.x); x < int(r.right()); ++x) n += rgb(px->getPixel32(x, y)) != 0x404040;
        return n;
    }
};

}  // namespace

TEST_F(Pixels, ShapesColoursRotationAndAlpha) {
    auto red = box(0xff0000, 100, 60);
    red->setPosition(150, 150);
    h.stage().addChild(red);
    // a 100 x 20 bar turned upright
    auto bar = box(0x00ff00, 100, 20);
    bar->setPosition(400, 150);
    bar->setRotation(90);
    h.stage().addChild(bar);
    auto half = box(0x0000ff, 100, 100, 0.5);
    half->setPosition(650, 150);
    h.stage().addChild(half);
    auto ghost = box(0xffffff, 50, 50);
    ghost->setPosition(800, 150);
    ghost->setAlpha(0.5);
    auto inner = box(0xffffff, 20, 20);
    ghost->addChild(inner);
    inner->setAlpha(0.5);  // alpha multiplies down the tree
    h.stage().addChild(ghost);

    EXPECT_EQ(at(150, 150), 0xff0000u);
    EXPECT_EQ(at(105, 125), 0xff0000u);
    EXPECT_EQ(at(95, 150), 0x404040u);
    // upright: tall, not wide
    EXPECT_EQ(at(400, 110), 0x00ff00u);
    EXPECT_EQ(at(400, 190), 0x00ff00u);
    EXPECT_EQ(at(440, 150), 0x404040u);
    // half blue over grey
    EXPECT_LE(distance(at(650, 150), 0x20209f), 2);
    // 0.5 over grey, then 0.25 on top of that
    uint32_t outer = at(785, 150), centre = at(800, 150);
    EXPECT_LE(distance(outer, 0xa0a0a0), 2);
    EXPECT_LE(distance(centre, 0xb8b8b8), 3);
}

TEST_F(Pixels, HiddenAndNegativeAlphaDrawNothing) {
    struct Case {
        const char* what;
        void (*setup)(Container&);
    } cases[] = {
        {"invisible", [](Container& c) { c.setVisible(false); }},
        {"negative alpha", [](Container& c) { c.setAlpha(-0.5); }},
        {"zero alpha", [](Container& c) { c.setAlpha(0); }},
        {"scaled flat", [](Container& c) { c.setScaleX(0); }},
    };
    for (auto& c : cases) {
        auto parent = box(0xff0000, 80, 80);
        parent->setPosition(480, 360);
        parent->addChild(box(0x00ff00, 20, 20));
        c.setup(*parent);
        h.stage().addChild(parent);
        EXPECT_EQ(at(480, 360), 0x404040u) << c.what;
        EXPECT_EQ(at(450, 340), 0x404040u) << c.what;
        h.stage().removeChild(parent.get());
    }
}

TEST_F(Pixels, LabelIsDrawnCentredOverItsShape) {
    auto b = box(0x202080, 200, 60);
    b->setPosition(480, 360);
    b->setLabel("HELLO", 0xffffff, 30);
    h.stage().addChild(b);
    auto px = h.screenPixels();
    int white = 0;
    double sx = 0, sy = 0;
    for (int y = 330; y < 390; ++y)
        for (int x = 380; x < 580; ++x)
            if (distance(rgb(px->getPixel32(x, y)), 0xffffff) < 40) { ++white; sx += x; sy += y; }
    ASSERT_GT(white, 100);
    EXPECT_NEAR(sx / white, 480, 4);
    EXPECT_NEAR(sy / white, 360, 5);
    // the label turns with its object
    b->setRotation(90);
    px = h.screenPixels();
    int tall = 0, wide = 0;
    for (int y = 250; y < 470; ++y)
        for (int x = 370; x < 590; ++x)
            if (distance(rgb(px->getPixel32(x, y)), 0xffffff) < 40) {
                tall += std::abs(y - 360) > 30;
                wide += std::abs(x - 480) > 30;
            }
    EXPECT_GT(tall, 20);
    EXPECT_EQ(wide, 0);
}

TEST_F(Pixels, TintsAndColourTransformsReachShapesAndLabels) {
    auto b = box(0x808080, 100, 100);
    b->setPosition(200, 200);
    b->setTint(0x00ff00);
    h.stage().addChild(b);
    auto c = box(0x808080, 100, 100);
    c->setPosition(400, 200);
    ColorTransform ct;
    ct.redMultiplier = 0.5;
    ct.blueOffset = 100;
    c->setColorTransform(ct);
    h.stage().addChild(c);
    // a parent's transform applies over its child's
    auto parent = std::make_shared<Container>();
    parent->setTint(0xff0000);
    auto child = box(0xffffff, 60, 60);
    child->setPosition(600, 200);
    child->setLabel("X", 0x000000, 40);
    parent->addChild(child);
    h.stage().addChild(parent);

    EXPECT_EQ(at(200, 200), 0x00ff00u);
    EXPECT_LE(distance(at(400, 220), 0x4080e4), 1);
    // the label takes the tint too: the whole child is solid red
    EXPECT_EQ(inked({570, 170, 60, 60}), 60 * 60);
    auto px = h.screenPixels();
    for (int y = 175; y < 225; y += 5)
        for (int x = 575; x < 625; x += 5) EXPECT_EQ(rgb(px->getPixel32(x, y)), 0xff0000u);
}

TEST_F(Pixels, FiguresFillWhatTheirHitTestsHold) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(0xffcc00);
    g.drawPolygon({100, 100, 300, 100, 200, 150, 300, 200, 100, 200});  // notched on the right
    g.drawRing(500, 150, 60, 40);
    g.drawFrame(650, 100, 200, 100, 10);
    g.drawRoundRect(100, 300, 200, 100, 30);
    g.endFill();
    g.lineStyle(6, 0xff00ff);
    g.moveTo(400, 300);
    g.lineTo(600, 300);
    g.lineTo(600, 400);
    // the figures' holder takes the taps the figures hold
    auto holder = std::make_shared<Container>();
    holder->setPosition(480, 250);
    s->setPosition(-480, -250);
    holder->addChild(s);
    h.stage().addChild(holder);
    struct Case {
        const char* what;
        double turnX, turnY;
        int least;
    } cases[] = {{"flat", 0, 0, 20000}, {"turned in 3D", -25, 40, 8000}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        holder->setRotationX(c.turnX);
        holder->setRotationY(c.turnY);
        auto px = h.screenPixels();
        auto hit = [&](double x, double y) { return h.stage().hitTest(x, y) == holder.get(); };
        // sample a grid: a drawn pixel where the figures hold the point, floor
        // elsewhere, except within a pixel of an edge
        int wrong = 0, checked = 0;
        for (int y = 3; y < 720; y += 3)
            for (int x = 3; x < 960; x += 3) {
                bool edge = false;
                bool inside = hit(x + 0.5, y + 0.5);
                for (double dx : {-1.5, 1.5})
                    for (double dy : {-1.5, 1.5}) edge |= hit(x + 0.5 + dx, y + 0.5 + dy) != inside;
                if (edge) continue;
                ++checked;
                bool drawn = rgb(px->getPixel32(x, y)) != 0x404040;
                if (drawn != inside && ++wrong < 10)
                    ADD_FAILURE() << "at " << x << "," << y << (inside ? " not drawn" : " drawn");
            }
        EXPECT_GT(checked, c.least);
        EXPECT_EQ(wrong, 0);
    }
}

// A 200 x 100 picture of eight upright stripes, red and blue, turned in 3D
// under a root with the game's projection: every pixel shows the stripe the
// eye sees there, so no line bends where the picture is cut into triangles.
TEST_F(Pixels, TurnedPicturesShowWhatTheEyeSeesWithStraightLines) {
    auto data = std::make_shared<BitmapData>(200, 100, false, 0xff2040d0);
    for (int i = 0; i < 8; i += 2) data->fillRect({i * 25.0, 0, 25, 100}, 0xffd02020);
    auto bm = std::make_shared<Bitmap>(data);
    bm->setPosition(-100, -50);
    auto card = std::make_shared<Container>();
    card->addChild(bm);
    card->setPosition(424, 300);
    auto root = std::make_shared<Container>();
    PerspectiveProjection p;
    p.fieldOfView = 84.51821;
    p.projectionCenter = {424, 200};
    root->setPerspectiveProjection(p);
    root->addChild(card);
    h.stage().addChild(root);
    struct Case {
        double z, turnX, turnY;
    } cases[] = {{0, 0, 60}, {0, -50, 25}, {300, 10, -70}, {-250, 0, 35}, {-500, 0, -60}};  // the last: half behind the eye
    for (auto& c : cases) {
        SCOPED_TRACE("z " + std::to_string(c.z) + " x " + std::to_string(c.turnX) + " y " + std::to_string(c.turnY));
        card->setZ(c.z);
        card->setRotationX(c.turnX);
        card->setRotationY(c.turnY);
        auto px = h.screenPixels();
        Projective toScreen = bm->concatenatedTransform();
        // what the eye sees at a stage point: floor, red or blue (0: behind the eye)
        auto colourAt = [](Point l) -> uint32_t {
            if (l.x < 0 || l.y < 0 || l.x >= 200 || l.y >= 100) return 0x404040;
            return int(l.x / 25) % 2 ? 0x2040d0 : 0xd02020;
        };
        auto expected = [&](double x, double y) -> uint32_t {
            Point l = bm->globalToLocal({x, y});
            return toScreen.inFront(l) ? colourAt(l) : 0;
        };
        Rect seen = card->getBounds(nullptr);
        int wrong = 0, checked = 0;
        for (int y = std::max(0, int(seen.y) - 3); y < std::min(720, int(seen.bottom()) + 3); ++y)
            for (int x = std::max(0, int(seen.x) - 3); x < std::min(960, int(seen.right()) + 3); ++x) {
                uint32_t want = expected(x + 0.5, y + 0.5);
                // clear of every edge by a pixel and a half and by a texel, which
                // the software renderer's sampling may miss by
                bool edge = want == 0;
                for (double dx : {-1.5, 1.5})
                    for (double dy : {-1.5, 1.5}) edge |= expected(x + 0.5 + dx, y + 0.5 + dy) != want;
                Point l = bm->globalToLocal({x + 0.5, y + 0.5});
                for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}})
                    edge |= colourAt({l.x + d.x, l.y + d.y}) != want;
                if (edge) continue;
                ++checked;
                uint32_t got = rgb(px->getPixel32(x, y));
                if (got != want && ++wrong < 10) ADD_FAILURE() << "at " << x << "," << y << " " << std::hex << got;
            }
        EXPECT_GT(checked, 2000);
        EXPECT_EQ(wrong, 0);
    }
}

// Objects taken into depth and back, and turned in 3D and back, draw exactly
// as objects never taken there.
TEST_F(Pixels, BackAtDepthZeroWithoutTurnsEveryPixelIsAsFlat) {
    auto scene = std::make_shared<Container>();
    auto plate = box(0x2080c0, 300, 160);
    plate->setPosition(300, 250);
    plate->setRotation(12);
    plate->setLabel("plate", 0xffffff, 15);
    scene->addChild(plate);
    auto text = std::make_shared<TextField>();
    text->setBox(220, 50);
    text->setPosition(560, 120);
    text->setScale(1.3);
    text->setBackground(true, 0x203020);
    text->setText("The lens turns.");
    scene->addChild(text);
    auto pic = std::make_shared<Bitmap>(std::make_shared<BitmapData>(60, 40, false, 0xffc08030), true);
    pic->setPosition(600, 420);
    pic->setRotation(-30);
    pic->setScale(2.2);
    scene->addChild(pic);
    h.stage().addChild(scene);
    auto flat = h.screenPixels();
    ASSERT_TRUE(flat);
    for (DisplayObject* o : {static_cast<DisplayObject*>(plate.get()), static_cast<DisplayObject*>(text.get()),
                             static_cast<DisplayObject*>(pic.get()), static_cast<DisplayObject*>(scene.get())}) {
        o->setZ(40);
        o->setRotationX(-20);
        o->setRotationY(30);
        auto deep = h.screenPixels();
        EXPECT_NE(deep->pixels(), flat->pixels());
        o->setZ(0);
        o->setRotationX(0);
        o->setRotationY(360);
        EXPECT_EQ(h.screenPixels()->pixels(), flat->pixels()) << o->kind();
    }
}

// A room scene lies left of the stage's origin; its snapshot, drawn where the
// scene is, shows its turned card where the screen shows it.
TEST_F(Pixels, SnapshotsShowTurnedCardsAsTheScreenDoes) {
    auto root = std::make_shared<Container>();
    PerspectiveProjection p;
    p.fieldOfView = 84.51821;
    p.projectionCenter = {424, 200};
    root->setPerspectiveProjection(p);
    h.stage().addChild(root);
    auto scene = std::make_shared<Container>();
    scene->setPosition(-175, 0);
    auto wall = box(0x305030, 400, 300);
    wall->setPosition(500, 300);
    scene->addChild(wall);
    auto door = box(0xa06020, 160, 260);
    door->setPosition(800, 330);
    door->setRotationY(50);
    door->setLabel("door", 0xffffff, 18);
    door->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(30, 30, false, 0xff20d0d0)));
    scene->addChild(door);
    root->addChild(scene);
    auto screen = h.screenPixels();
    BitmapData shot(960, 720, false, 0xff404040);
    Matrix place = scene->concatenatedMatrix();
    shot.draw(*scene, &place);
    int differ = 0, inked = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 960; ++x) {
            uint32_t a = rgb(screen->getPixel32(x, y)), b = rgb(shot.getPixel32(x, y));
            differ += distance(a, b) > 8;
            inked += b == 0xa06020;
        }
    EXPECT_GT(inked, 15000);  // the door is in the snapshot
    EXPECT_LT(differ, 100);   // and where the screen has it, but for a few edge pixels
}

TEST_F(Pixels, LayoutIsShownWholeAtTheTopAndCentred) {
    struct Case {
        int w, h;
        int left, right, bottom;  // where the layout's corners land
    } cases[] = {
        {1280, 720, 160, 1120, 720},  // wide: bars left and right
        {960, 1000, 0, 960, 720},     // tall: the layout keeps to the top
        {480, 360, 0, 480, 360},      // half size
    };
    for (auto& c : cases) {
        backend::Headless w(screen(c.w, c.h));
        auto all = std::make_shared<Shape>();
        all->graphics().beginFill(0xffffff);
        all->graphics().drawRect(0, 0, 960, 720);
        w.stage().addChild(all);
        auto px = w.screenPixels();
        ASSERT_EQ(px->width(), c.w);
        EXPECT_EQ(rgb(px->getPixel32(c.left, 0)), 0xffffffu) << c.w << "x" << c.h;
        EXPECT_EQ(rgb(px->getPixel32(c.right - 1, c.bottom - 1)), 0xffffffu) << c.w << "x" << c.h;
        if (c.left > 0) {
            EXPECT_EQ(rgb(px->getPixel32(c.left - 1, 10)), 0u);
        }
        if (c.bottom < c.h) {
            EXPECT_EQ(rgb(px->getPixel32(10, c.bottom)), 0u);
        }
    }
}

TEST_F(Pixels, TextFieldWrapsAlignsAndStaysInItsBox) {
    auto t = std::make_shared<TextField>();
    t->setBox(200, 50);
    t->setPosition(100, 100);
    t->setFontSize(20);
    t->setTextColor(0xffffff);
    t->setBackground(true, 0x000080);
    t->setText("many words that will wrap onto far more lines than the box has room for");
    h.stage().addChild(t);
    EXPECT_EQ(at(102, 147), 0x000080u);  // background
    EXPECT_EQ(inked({100, 150, 200, 40}), 0);  // nothing past the box's bottom
    EXPECT_GT(inked({100, 100, 200, 50}) - 0, 0);
    auto px = h.screenPixels();
    int right = 0;
    for (int y = 100; y < 150; ++y)
        for (int x = 100; x < 300; ++x)
            if (distance(rgb(px->getPixel32(x, y)), 0xffffff) < 60) right = std::max(right, x);
    EXPECT_LE(right, 298);  // wrapped inside the gutter
    EXPECT_GT(right, 230);

    // right alignment puts the ink against the right edge
    t->setWordWrap(false);
    t->setText("ab");
    t->setAlign(TextAlign::Right);
    px = h.screenPixels();
    int left = 999;
    for (int y = 100; y < 150; ++y)
        for (int x = 100; x < 300; ++x)
            if (distance(rgb(px->getPixel32(x, y)), 0xffffff) < 60) left = std::min(left, x);
    EXPECT_GT(left, 260);
}

TEST_F(Pixels, SnapshotsOfSubtreesKeepColourAndTransparency) {
    auto src = std::make_shared<Container>();
    src->graphics().beginFill(0xff0000);
    src->graphics().drawRect(0, 0, 10, 10);
    src->graphics().beginFill(0x0000ff, 0.5);
    src->graphics().drawRect(10, 0, 10, 10);
    src->setPosition(500, 500);  // its own transform is not applied
    src->setAlpha(0.1);
    BitmapData bd(20, 10, true, 0);
    bd.draw(*src);
    EXPECT_EQ(bd.getPixel32(5, 5), 0xffff0000u);
    // half blue over transparent stays pure blue at half alpha
    uint32_t p = bd.getPixel32(15, 5);
    EXPECT_NEAR(int(p >> 24), 128, 1);
    EXPECT_EQ(p & 0xffffff, 0x0000ffu);

    // an opaque target keeps what it held under the drawing
    BitmapData black(30, 10, false, 0xff000000);
    Matrix shift = Matrix::translation(5, 0);
    black.draw(*src, &shift);
    EXPECT_EQ(black.getPixel32(2, 5), 0xff000000u);
    EXPECT_EQ(black.getPixel32(8, 5), 0xffff0000u);
    EXPECT_LE(distance(black.getPixel32(20, 5), 0x000080), 1);
    EXPECT_EQ(black.getPixel32(20, 5) >> 24, 0xffu);
}

TEST_F(Pixels, BitmapsShowAndFollowPixelChanges) {
    auto data = std::make_shared<BitmapData>(40, 40, false, 0xff00ff00);
    auto bm = std::make_shared<Bitmap>(data);
    bm->setPosition(300, 300);
    bm->setScale(2);
    h.stage().addChild(bm);
    EXPECT_EQ(at(340, 340), 0x00ff00u);
    EXPECT_EQ(at(381, 340), 0x404040u);
    data->fillRect({0, 0, 40, 40}, 0xffff0000);
    EXPECT_EQ(at(340, 340), 0xff0000u);
    // offsets are baked into the pixels
    ColorTransform ct;
    ct.redMultiplier = 0;
    ct.blueOffset = 255;
    bm->setColorTransform(ct);
    EXPECT_EQ(at(340, 340), 0x0000ffu);
    data->dispose();
    EXPECT_EQ(at(340, 340), 0x404040u);
}

// A solved room's snapshot is a screen-sized bitmap zoomed past the edges; the
// software renderer must draw it whole, seam-free, at every step of the zoom.
TEST_F(Pixels, LargeBitmapsDrawWholeWhileTheyZoom) {
    auto data = std::make_shared<BitmapData>(1200, 750, false, 0xff2060a0);
    data->fillRect({600, 0, 600, 750}, 0xffa06020);
    auto bm = std::make_shared<Bitmap>(data, true);
    h.stage().addChild(bm);
    for (double s : {0.96, 1.0, 1.2, 1.6667}) {
        SCOPED_TRACE(s);
        bm->setScale(s);
        bm->setPosition((s - 1) * -425 - 175, 0);
        double split = bm->x() + 600 * s;  // where the two halves meet on screen
        for (int y : {0, 255, 256, 257, 511, 512, 719})
            for (double x : {0.0, split - 3, split + 3, 959.0}) {
                if (x < 0 || x > 959) continue;
                EXPECT_EQ(at(int(x), y), x < split ? 0x2060a0u : 0xa06020u) << int(x) << "," << y;
            }
    }
}

// Turned and zoomed far past the screen, a bitmap is still drawn from its own
// pixels alone: the software renderer's triangles read past a texture once they
// are large on screen (a crash, or stray colours).
TEST_F(Pixels, TurnedBitmapsZoomedFarDrawOnlyTheirPixels) {
    struct Case {
        int w, h;
        double scale, turn;
    } cases[] = {{256, 256, 6, 30}, {1200, 750, 5, 30}, {1200, 750, 40, -20}, {1200, 750, 2, 90}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.scale));
        auto data = std::make_shared<BitmapData>(c.w, c.h, false, 0xff2060a0);
        auto bm = std::make_shared<Bitmap>(data, true);
        bm->setPosition(-c.w / 2.0, -c.h / 2.0);
        auto holder = std::make_shared<Container>();
        holder->addChild(bm);
        holder->setPosition(480, 360);
        holder->setScale(c.scale);
        holder->setRotation(c.turn);
        h.stage().addChild(holder);
        auto px = h.screenPixels();
        ASSERT_TRUE(px);
        Matrix toBitmap = bm->concatenatedMatrix().inverted();
        int wrong = 0;
        for (int y = 1; y < 720; y += 7)
            for (int x = 1; x < 960; x += 7) {
                Point l = toBitmap.apply({double(x), double(y)});
                bool inside = l.x > 1 && l.y > 1 && l.x < c.w - 1 && l.y < c.h - 1;
                bool outside = l.x < -1 || l.y < -1 || l.x > c.w + 1 || l.y > c.h + 1;
                uint32_t got = rgb(px->getPixel32(x, y));
                if ((inside && got != 0x2060a0) || (outside && got != 0x404040)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
        holder->removeFromParent();
    }
}

TEST_F(Pixels, ImageFilesReplaceThePlaceholderAndAMissingOneKeepsIt) {
    auto dir = h.storeDir();
    std::vector<uint32_t> pic(16 * 8, 0xff00ffff);
    ASSERT_TRUE(backend::Images::savePng(pic.data(), 16, 8, (dir / "pic.png").string()));
    auto withImage = box(0xff0000, 64, 32);
    withImage->setPosition(200, 200);
    withImage->setLabel("placeholder", 0xffffff, 12);
    withImage->setImage((dir / "pic.png").string());
    h.stage().addChild(withImage);
    auto missing = box(0xff0000, 64, 32);
    missing->setPosition(400, 200);
    missing->setImage((dir / "nowhere.png").string());
    h.stage().addChild(missing);
    // stretched over the placeholder's rectangle, label and all
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(inked({150, 170, 100, 60}), 64 * 32);
    h.screenPixels();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("nowhere.png"), std::string::npos) << err;
    EXPECT_EQ(err.find("nowhere.png"), err.rfind("nowhere.png")) << "said once";
    auto px = h.screenPixels();
    for (int y = 185; y < 215; y += 3)
        for (int x = 170; x < 230; x += 3) EXPECT_EQ(rgb(px->getPixel32(x, y)), 0x00ffffu);
    EXPECT_EQ(at(400, 200), 0xff0000u);
}

TEST_F(Pixels, WithoutItsFontTheGameGoesOnWithoutText) {
    auto b = box(0x0000ff, 200, 60);
    b->setPosition(480, 360);
    b->setLabel("HELLO", 0xffffff, 30);
    h.stage().addChild(b);
    ::testing::internal::CaptureStderr();
    backend::Fonts::get().setPath("/no/such/font.ttf");
    auto px = h.screenPixels();
    backend::Fonts::get().setPath(QUORVEL_FONT);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("font '/no/such/font.ttf' cannot be opened"), std::string::npos) << err;
    EXPECT_EQ(rgb(px->getPixel32(400, 350)), 0x0000ffu);
    int white = 0;
    for (int y = 330; y < 390; ++y)
        for (int x = 380; x < 580; ++x) white += rgb(px->getPixel32(x, y)) != 0x0000ff;
    EXPECT_EQ(white, 0);
}

TEST_F(Pixels, RunawayTextIsCutShort) {
    auto t = std::make_shared<TextField>();
    t->setBox(400, 300);
    t->setText(std::string(300000, 'w'));
    h.stage().addChild(t);
    auto l = box(0x00ff00, 20, 20);
    l->setPosition(700, 100);
    l->setLabel(std::string(100000, 'm') + "\xc3\xa9");
    h.stage().addChild(l);
    EXPECT_GT(inked({0, 0, 400, 300}), 100);
}

// A long line of large text, turned: the software renderer's big textured
// triangles read past the end of the line's texture (a crash, or stray ink).
TEST_F(Pixels, TurnedLinesOfLargeTextStayWithinTheirLine) {
    for (double turn : {90.0, 30.0, -60.0}) {
        SCOPED_TRACE(turn);
        auto t = std::make_shared<TextField>();
        t->setBox(4000, 120);
        t->setFontSize(90);
        t->setTextColor(0xffffff);
        t->setText(std::string(40, 'W'));
        t->setPosition(480, 360);
        t->setRotation(turn);
        h.stage().addChild(t);
        // ink only along the line: nothing on the far side of the turning point
        auto px = h.screenPixels();
        ASSERT_TRUE(px);
        Matrix toLine = t->concatenatedMatrix().inverted();
        int inLine = 0, astray = 0;
        for (int y = 0; y < 720; y += 3)
            for (int x = 0; x < 960; x += 3) {
                if (rgb(px->getPixel32(x, y)) == 0x404040) continue;
                Point l = toLine.apply({double(x), double(y)});
                (l.x > -4 && l.y > -4 && l.y < 124 ? inLine : astray) += 1;
            }
        EXPECT_GT(inLine, 100);
        EXPECT_EQ(astray, 0);
        t->removeFromParent();
    }
}

// A GIF of a 1 x 1 canvas with frames of the given sizes, each after an
// extension block and a stray byte, as decoders allow.
std::string gif(std::vector<std::pair<int, int>> frames) {
    std::string b("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13);
    auto le = [](int v) { return std::string{char(v & 0xff), char(v >> 8)}; };
    for (auto [w, h] : frames) {
        b += std::string("\x21\xf9\x04\x01\x00\x00\x00\x00", 8);
        b += '\x07';
        b += "," + le(0) + le(0) + le(w) + le(h) + '\0';
        b += std::string("\x02\x02\x44\x01\x00", 5);
    }
    return b + ";";
}

// A frame the decoder gives up on (empty, with a code size past 12) and, where
// a walk that trusts the next byte as a block length would not look, a huge
// frame that the decoder finds by going on byte by byte.
std::string gifGivenUp() {
    auto le = [](int v) { return std::string{char(v & 0xff), char(v >> 8)}; };
    std::string b("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13);
    b += "," + le(0) + le(0) + le(108) + le(0) + '\0' + '\x3c';
    std::string huge = "," + le(0) + le(0) + le(40000) + le(511) + '\0' + std::string("\x02\x02\x44\x01\x00", 5);
    b += char(32) + huge + std::string(32 - huge.size(), '\0');
    return b + ";";
}

TEST(Images, HeadersClaimingHugePicturesAreRefusedBeforeDecoding) {
    auto png = [](uint32_t w, uint32_t h) {
        std::string b = "\x89PNG\r\n\x1a\n";
        b += std::string("\0\0\0\x0dIHDR", 8);
        for (uint32_t v : {w, h})
            for (int s = 24; s >= 0; s -= 8) b += char((v >> s) & 0xff);
        b += std::string("\x08\x06\0\0\0", 5);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"small png", png(640, 480), true},
        {"png, huge both ways", png(100000, 100000), false},
        {"png, one side too long", png(20000, 2), false},
        {"gif", std::string("GIF89a\xff\xff\xff\xff", 10), false},
        {"gif, a frame far larger than its canvas", gif({{40000, 40000}}), false},
        {"gif, a later frame far larger than its canvas", gif({{1, 1}, {40000, 40000}}), false},
        {"gif, frames within bounds", gif({{1, 1}, {300, 200}}), true},
        {"gif, a frame given up on, then a huge one", gifGivenUp(), false},
        {"bmp with the old short header", std::string("BM") + std::string(12, '\0') +
                                              std::string("\x0c\0\0\0\x80\x02\xe0\x01\x01\0\x18\0", 12), true},
        {"jpeg", std::string("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08\xea\x60\xea\x60\x03", 18), false},
        {"bmp", std::string("BM") + std::string(16, '\0') + std::string("\x00\x00\x01\x00\x00\x00\x01\x00", 8), false},
        {"something else", "plain text", true},
    };
    for (auto& c : cases) {
        EXPECT_EQ(backend::Images::sizeAcceptable(c.bytes), c.ok) << c.what;
        if (!c.ok) {
            EXPECT_EQ(backend::Images::decode(c.bytes), nullptr) << c.what;
        }
    }
}

// A server's picture in a format whose header is not read first could claim any
// size in a few bytes and be drawn at it (a vector picture of 6000 x 6000 is
// over 400 MB of pixels, several times over).
TEST(Images, PicturesOfUncheckedFormatsAreNotDecoded) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='6000' height='6000'>"
                "<rect width='6000' height='6000' fill='red'/></svg>"},
        {"pnm", "P6\n6000 6000\n255\n" + std::string(64, 'x')},
        {"jpeg without a frame header", std::string("\xff\xd8\xff\xe0\x00\x04\x00\x00", 8) + std::string(64, '\0')},
        // a small frame header for the check, a huge vector picture for a decoder that looks further
        {"svg behind a jpeg's first bytes",
         "\xff\xd8<svg xmlns='http://www.w3.org/2000/svg' width='6000' height='6000'>"
         "<rect width='6000' height='6000' fill='red'/></svg>" +
             std::string("\xff\xc0\x00\x11\x08\x00\x02\x00\x03\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19)},
    };
    for (auto& c : cases) EXPECT_EQ(backend::Images::decode(c.bytes), nullptr) << c.what;
}

TEST(Images, AGifOfSmallFramesStillDecodes) {
    std::string one("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                    "\x21\xf9\x04\x01\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                    "\x02\x02\x44\x01\x00\x3b", 43);
    auto d = backend::Images::decode(one);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->width(), 1);
    EXPECT_EQ(d->height(), 1);
}

// Picture files that are no files: each is refused at once, with its reason.
TEST(Images, FilesThatAreNoPicturesAreRefusedWithoutReadingThem) {
    auto dir = std::filesystem::temp_directory_path() / ("quorvel-images-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.png");
    std::filesystem::create_directory(dir / "folder.png");
    for (const char* name : {"pipe.png", "zero.png", "folder.png"}) {
        SCOPED_TRACE(name);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(backend::Images::file((dir / name).string()), nullptr);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(name), std::string::npos) << err;
    }
    std::filesystem::remove_all(dir);
}

TEST(Headless, ItemPicturesAndDecodedImagesGetRealPixels) {
    backend::Headless h(screen(1280, 720));
    auto& lib = Library::get();
    lib.loadJson(nlohmann::json::parse(R"({"symbols": {"test.PixelPicture": {"size": [40, 20], "color": "#3366cc"}}})"),
                 "pixel-test");
    auto bd = lib.bitmapData("test.PixelPicture");
    ASSERT_EQ(bd->width(), 40);
    EXPECT_EQ(bd->getPixel32(2, 2), 0xff3366ccu);
    // the symbol's name is its label: some pixels are not the fill
    EXPECT_FALSE(bd->getColorBoundsRect(0xffffffff, 0xff3366cc, false).empty());

    std::vector<uint32_t> pic(4, 0x80ff0000);
    auto file = h.storeDir() / "p.png";
    ASSERT_TRUE(backend::Images::savePng(pic.data(), 2, 2, file.string()));
    std::FILE* f = std::fopen(file.c_str(), "rb");
    std::string bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes += char(c);
    std::fclose(f);
    auto decoded = Raster::current()->decodeImage(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->getPixel32(1, 1), 0x80ff0000u);
    EXPECT_EQ(Raster::current()->decodeImage("not an image"), nullptr);
}

// Art that stops the start leaves nothing made behind: no store folder, and
// (seen under the sanitizer build) no renderer or surface.
TEST(Headless, DamagedArtThrowsAndLeavesNothingBehind) {
    auto tmp = std::filesystem::temp_directory_path() / ("quorvel-headless-" + std::to_string(::getpid()));
    std::filesystem::create_directories(tmp / "art");
    std::ofstream(tmp / "art" / "bad.json") << R"({"symbols": {"Bad": {"kind": "blob"}}})";
    auto& lib = Library::get();
    auto before = lib.assetDir();
    lib.clearArt();
    lib.setAssetDir(tmp / "art");
    const char* oldTmp = std::getenv("TMPDIR");
    std::string keep = oldTmp ? oldTmp : "";
    std::filesystem::create_directories(tmp / "scratch");
    ::setenv("TMPDIR", (tmp / "scratch").c_str(), 1);
    backend::HeadlessOptions o;
    EXPECT_THROW(backend::Headless h(o), LibraryError);
    if (oldTmp) ::setenv("TMPDIR", keep.c_str(), 1);
    else ::unsetenv("TMPDIR");
    lib.clearArt();
    lib.setAssetDir(before);
    EXPECT_TRUE(std::filesystem::is_empty(tmp / "scratch"));
    std::filesystem::remove_all(tmp);
}

TEST(Headless, ScreenshotWritesAPngOfTheScreen) {
    backend::Headless h(screen(320, 240));
    auto file = h.storeDir() / "shot.png";
    EXPECT_TRUE(h.screenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    EXPECT_FALSE(h.screenshot((h.storeDir() / "no" / "such" / "dir.png").string()));
}

TEST(Tessellator, ConcavePolygonsCoverTheirAreaInEitherWinding) {
    auto area = [](const std::vector<Point>& p, const std::vector<int>& tris) {
        double a = 0;
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            Point A = p[tris[i]], B = p[tris[i + 1]], C = p[tris[i + 2]];
            a += std::fabs((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x)) / 2;
        }
        return a;
    };
    std::vector<Point> notch{{0, 0}, {4, 0}, {2, 1}, {4, 2}, {0, 2}};  // area 6
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 ? 40 : 100, t = M_PI * i / 5;
        star.push_back({r * std::cos(t), r * std::sin(t)});
    }
    double starArea = 0;
    for (size_t i = 0; i < star.size(); ++i) {
        auto& a = star[i];
        auto& b = star[(i + 1) % star.size()];
        starArea += (a.x * b.y - b.x * a.y) / 2;
    }
    for (auto poly : {notch, star}) {
        double want = poly.size() == 5 ? 6 : std::fabs(starArea);
        EXPECT_NEAR(area(poly, backend::Tessellator::triangulate(poly)), want, 1e-6);
        std::reverse(poly.begin(), poly.end());
        EXPECT_NEAR(area(poly, backend::Tessellator::triangulate(poly)), want, 1e-6);
    }
    // a crossed outline still gives triangles instead of hanging
    std::vector<Point> bow{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    EXPECT_FALSE(backend::Tessellator::triangulate(bow).empty());
}
