/*
 * Draws one changing stage with two renderers, one that redraws only what changed and one that
 * redraws everything, and compares the two screens byte by byte. A table of actions keyed by frame
 * number drives the scene: an action runs, the headless clock moves one frame, both renderers draw
 * the same stage, and their pixels are read back. The second test has no comparison screen; it
 * reads the renderer's return value and its statistics to see how much work a change costs. Both
 * matter, since a renderer that redrew everything each time would pass the comparison.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

#include <SDL.h>

#include "backend/Headless.h"
#include "backend/SdlRenderer.h"
#include "runtime/Bitmap.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"

using namespace runtime;

namespace {

// A second screen drawn by full redraws, for comparison.
struct FullScreen {
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<backend::SdlRenderer> renderer;
    // The software renderer draws into the surface's memory, so no window is needed. The size has
    // to match the headless screen, or the size check in the frame loop ends the test.
    FullScreen(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<backend::SdlRenderer>(sdl, true, backend::SdlRenderer::Mode::FullRedraw);
    }
    ~FullScreen() {
        // Released by hand because members are destroyed only after this body has run. Without it
        // the SdlRenderer would outlive the SDL renderer it was given. The surface goes last, as
        // the SDL renderer draws into it.
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

// The rectangle is drawn around the origin, so x and y give the piece's centre and rotation turns
// it about its middle. A 20 x 20 piece at 100, 100 covers 90 to 110 both ways.
Ptr<Container> piece(uint32_t color, double x, double y, double w, double h, const std::string& label = "") {
    auto c = std::make_shared<Container>();
    c->graphics().beginFill(color);
    c->graphics().drawRect(-w / 2, -h / 2, w, h);
    c->setPosition(x, y);
    if (!label.empty()) c->setLabel(label, 0xffffff, 13);
    return c;
}

backend::HeadlessOptions screen() {
    backend::HeadlessOptions o;
    o.loadArt = false;
    return o;
}

}  // namespace

// A room-like scene goes through every kind of change; each frame the screen
// drawn change by change must equal a full redraw, pixel for pixel.
TEST(IncrementalDraw, EveryFrameMatchesAFullRedraw) {
    backend::Headless h(screen());
    FullScreen full(1280, 720);
    auto& stage = h.stage();

    auto room = std::make_shared<Container>();
    room->graphics().beginFill(0x2a3b4c);
    room->graphics().drawRect(-100, 0, 1160, 720);  // wider than the layout: shows in the side bars
    stage.addChild(room);
    std::vector<Ptr<Container>> props;
    // Ten columns and six rows: piece 12 sits at 40 + 2 * 92 = 224 and 60 + 100 = 160. The colour
    // step never carries from one channel into the next, as the last piece gets 0xf1d6bb. Labels,
    // turns and circles fall on different multiples, so the pieces mix these features in many
    // ways.
    for (int i = 0; i < 60; ++i) {
        auto p = piece(0x406080 + uint32_t(i * 0x030201), 40 + (i % 10) * 92, 60 + (i / 10) * 100, 70, 50,
                       i % 3 ? "" : "prop " + std::to_string(i));
        if (i % 4 == 0) p->setRotation(i * 7);
        if (i % 5 == 0) p->graphics().drawCircle(0, 0, 18);
        room->addChild(p);
        props.push_back(p);
    }
    auto text = std::make_shared<TextField>();
    text->setBox(300, 60);
    text->setPosition(600, 640);
    text->setFontSize(16);
    text->setText("The safe hums quietly.");
    room->addChild(text);
    auto pixels = std::make_shared<BitmapData>(32, 32, true, 0xff00ff00);
    auto bitmap = std::make_shared<Bitmap>(pixels);
    bitmap->setPosition(50, 620);
    bitmap->setScale(1.5);
    room->addChild(bitmap);
    auto clip = std::make_shared<MovieClip>();
    {
        std::vector<FrameArt> frames(4);
        // The frames differ in both size and colour: the third number goes 30, 40, 50, 60 and the
        // colour 0xff0000, 0x0ff000, 0x00ff00, 0x000ff0. A frame that was missed or only partly
        // redrawn therefore shows in the pixels.
        for (int f = 0; f < 4; ++f) {
            Primitive p;
            p.v = {0, 0, 30.0 + f * 10, 30};
            p.color = 0xff0000 >> (f * 4);
            frames[f].shape = std::vector<Primitive>{p};
            frames[f].label = "f" + std::to_string(f + 1);
        }
        clip->setFrames(frames);
        clip->setPosition(800, 620);
        room->addChild(clip);
    }
    // crosses part of the scaled bitmap, the text and the clip
    auto drifter = piece(0xeeeeee, 40, 630, 8, 8);
    room->addChild(drifter);
    // overlapping pieces in a holder that draws nothing itself
    auto shelf = std::make_shared<Container>();
    std::vector<Ptr<Container>> books;
    // Each book is 60 x 40 but only 15 and 10 further on than the last, so they overlap. Changing
    // their order in the shelf then changes pixels although no book moves.
    for (int i = 0; i < 3; ++i) {
        books.push_back(piece(0x903030 + uint32_t(i) * 0x003030, 300 + i * 15, 450 + i * 10, 60, 40));
        shelf->addChild(books.back());
    }
    room->addChild(shelf);
    // the closeup that opens over the room, with its turning star
    auto closeup = piece(0x6a5a4a, 480, 330, 600, 420, "");
    // Starts clear so that the tween at frame 34 fades it in from nothing. It is not on the stage
    // until then.
    closeup->setAlpha(0);
    for (int i = 0; i < 12; ++i) closeup->addChild(piece(0x806040, -250 + i * 45, -150, 30, 30));
    auto star = std::make_shared<Container>();
    star->graphics().beginFill(0xffd700);
    star->graphics().drawPolygon({0, -40, 12, -12, 40, 0, 12, 12, 0, 40, -12, 12, -40, 0, -12, -12});
    star->setLabel("reward", 0x000000, 12);
    star->setPosition(0, 60);
    // a picture with a caption that turns in 3D, and goes back to flat
    auto door = piece(0x8a6a3a, 700, 300, 140, 200, "door");
    auto doorPicture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(40, 40, false, 0xff30a0a0));
    doorPicture->setPosition(-20, -90);
    door->addChild(doorPicture);
    room->addChild(door);

    // The map sorts by frame, so entries may be written in any order, as 31 after 32 is. Two
    // entries with the same number would not both run: the map keeps the first. The actions hold
    // references to the locals above and must not outlive this test.
    std::map<int, std::function<void()>> script = {
        {3, [&] { Tween::to(props[5].get(), 0.5, {{"x", 700}, {"y", 400}}); }},
        {5, [&] { props[12]->setTint(0xff8800); }},
        {8, [&] { props[20]->setVisible(false); }},
        {10, [&] { room->setChildIndex(props[0].get(), room->numChildren() - 1); }},
        {12, [&] { props[1]->bringToFront(); }},
        {14, [&] { props[33]->removeFromParent(); }},
        {16, [&] { text->setText("The safe clicks open.\nSomething glints inside."); }},
        {18, [&] { pixels->fillRect({8, 8, 16, 16}, 0xffff00ff); }},
        {20, [&] { clip->play(); }},
        {22, [&] { shelf->setChildIndex(books[0].get(), 2); }},
        {24, [&] { shelf->setChildIndex(books[2].get(), 0); }},
        {26, [&] { Tween::to(shelf.get(), 0.1, {{"alpha", 0.5}}); }},
        {30, [&] { clip->stop(); }},
        {32, [&] { props[20]->setVisible(true); props[7]->setAlpha(0.4); }},
        {31, [&] {
             TweenOptions linear;
             linear.ease = ease::linear;
             Tween::to(drifter.get(), 1.5, {{"x", 900}, {"y", 660}}, linear);
         }},
        {33, [&] { shelf->setTint(0x00ffcc); }},
        {36, [&] { Tween::to(door.get(), 0.8, {{"rotationY", 75}, {"z", -120}}); }},
        {84, [&] { Tween::to(door.get(), 0.5, {{"rotationX", -40}, {"rotationY", -30}}); }},
        {115, [&] { door->setRotationX(0); door->setRotationY(0); door->setZ(0); }},
        {34, [&] { stage.addChild(closeup); Tween::to(closeup.get(), 0.4, {{"alpha", 1}}); }},
        {60, [&] {
             // The star joins a closeup that is already on the stage, so a subtree grows and turns
             // inside a parent that was drawn before.
             closeup->addChild(star);
             TweenOptions linear;
             linear.ease = ease::linear;
             Tween::to(star.get(), 1, {{"rotation", 180}}, linear);
         }},
        {70, [&] {
             // Changes of different kinds in separate places fall in the same frame, so one redraw
             // has to cover them all.
             props[40]->setLabel("changed");
             bitmap->setRotation(10);
             bitmap->setSmoothing(true);
             Tween::to(drifter.get(), 1, {{"x", 60}, {"y", 640}});
         }},
        {95, [&] { closeup->setX(470); }},
        {100, [&] { Tween::to(closeup.get(), 0.3, {{"alpha", 0}}); }},
        {125, [&] { closeup->removeFromParent(); props[2]->graphics().clear(); }},
        {128, [&] { stage.setViewport(1000, 700); }},
        {131, [&] { props[3]->setScale(0); }},
        {133, [&] { room->setColorTransform(ColorTransform::tint(0x304050)); }},
    };
    int still = 0, partial = 0, underlay = 0;
    std::vector<uint32_t> a, b;
    for (int frame = 1; frame <= 140; ++frame) {
        // The action comes before the clock step, so a tween started here has already advanced
        // when this frame is drawn.
        if (auto it = script.find(frame); it != script.end()) it->second();
        h.frames(1);
        bool drew = h.renderer().render(stage);
        full.renderer->render(stage);
        // These are the incremental renderer's own statistics; the full redraw just above has a
        // separate renderer.
        auto& st = h.renderer().stats();
        if (!drew) ++still;
        else if (!st.full) ++partial;
        if (st.underlay) ++underlay;
        int w = 0, hh = 0;
        ASSERT_TRUE(h.renderer().readFrame(a, w, hh));
        ASSERT_TRUE(full.renderer->readFrame(b, w, hh));
        // The sizes must agree before the memcmp, which reads as many bytes from b as a holds,
        // four for each pixel.
        ASSERT_EQ(a.size(), b.size());
        if (std::memcmp(a.data(), b.data(), a.size() * 4) != 0) {
            // The search needs no bound because memcmp has already found a difference. The index
            // turns into a place by the row width: at width 1280, index 1290 is pixel 10,1.
            size_t i = 0;
            while (a[i] == b[i]) ++i;
            FAIL() << "frame " << frame << " pixel " << i % w << "," << i / w << ": " << std::hex << a[i]
                   << " where a full redraw has " << b[i];
        }
    }
    std::printf("still %d, partial %d, from the underlay %d\n", still, partial, underlay);
    // the run went through every road: still frames, partial redraws, the underlay
    EXPECT_GE(still, 5);
    // Equal pixels alone would not show that the incremental paths were used, so these lower
    // limits fail the test if the renderer falls back to full redraws or the script stops reaching
    // a path.
    EXPECT_GT(partial, 50);
    EXPECT_GT(underlay, 10);
}

TEST(IncrementalDraw, AStillSceneDrawsNothingAndAMovingOneOnlyWhereItMoves) {
    backend::Headless h(screen());
    auto& stage = h.stage();
    stage.addChild(piece(0x333333, 480, 360, 960, 720));
    // A 10 x 10 grid with gaps between the pieces, so a small change touches few of them.
    for (int i = 0; i < 100; ++i) stage.addChild(piece(0x445566, 30 + (i % 10) * 95, 30 + (i / 10) * 70, 50, 40));
    auto mover = piece(0xffffff, 100, 100, 20, 20);
    stage.addChild(mover);
    auto& r = h.renderer();
    EXPECT_TRUE(r.render(stage));
    EXPECT_TRUE(r.stats().full);
    // Time passes but no object changes, which must not count as a reason to draw.
    h.frames(10);
    EXPECT_FALSE(r.render(stage));
    EXPECT_EQ(r.stats().drawn, 0);
    // a value set to what it already is changes nothing
    mover->setX(100);
    EXPECT_FALSE(r.render(stage));
    mover->setX(140);
    EXPECT_TRUE(r.render(stage));
    EXPECT_FALSE(r.stats().full);
    // The old place spans x 90 to 110 and the new one 130 to 150, together 60 x 20 units. The
    // limit leaves room for a margin around them.
    EXPECT_LT(r.stats().pixels, 80 * 40);
    // Of the 102 objects only the backdrop, the piece centred at 125, 100 and the mover itself lie
    // in that area.
    EXPECT_LT(r.stats().drawn, 6);
    // a bitmap's pixels change without any property changing
    auto data = std::make_shared<BitmapData>(8, 8, false, 0xff000000);
    stage.addChild(std::make_shared<Bitmap>(data));
    EXPECT_TRUE(r.render(stage));
    EXPECT_FALSE(r.render(stage));
    data->setPixel32(1, 1, 0xffffffff);
    EXPECT_TRUE(r.render(stage));
    // a moved object that draws nothing changes no pixel
    auto empty = std::make_shared<Container>();
    stage.addChild(empty);
    // The result is not checked: this call only takes in the added child, so that the next one
    // answers for the move alone.
    r.render(stage);
    empty->setX(300);
    EXPECT_FALSE(r.render(stage));
}
