/*
 * Drives the window app by pushing SDL events into the queue and checks what reaches the stage.
 * The fixture builds a fresh app for each test, covers the layout with a red shape and records the
 * pointer, focus and leave messages it hears as strings. A pushed event only waits in the queue,
 * so app->step() has to run before a test compares the record. Other checks read the viewport
 * size, the running state and the drawn pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "backend/SdlApp.h"
#include "backend/SdlRenderer.h"
#include "runtime/Bitmap.h"
#include "runtime/Event.h"

using namespace runtime;

namespace {

// The window app on SDL's offscreen video driver: a real window and renderer
// without a display.
class App : public ::testing::Test {
protected:
    std::unique_ptr<backend::SdlApp> app;
    std::vector<std::string> heard;
    Ptr<Container> target;
    void SetUp() override {
        // Both variables must be set before the app is built, since SDL picks its drivers when it
        // initialises. The last argument, 1, overrides whatever the environment already holds.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend::AppOptions o;
        o.software = true;
        app = std::make_unique<backend::SdlApp>(o);
        ASSERT_TRUE(app->ok());
        target = std::make_shared<Container>();
        target->graphics().beginFill(0xff0000);
        target->graphics().drawRect(0, 0, 960, 720);
        app->rt().stage().addChild(target);
        // The type is captured by value, so each listener keeps its own name after the loop has
        // moved on.
        for (auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
            target->addEventListener(type, [this, type](Event* e) {
                // The cast holds because this listener is registered for mouse types only.
                auto* m = static_cast<MouseEvent*>(e);
                heard.push_back(type + " " + std::to_string(int(m->stageX)) + "," + std::to_string(int(m->stageY)));
            });
        for (auto type : {Event::ACTIVATE, Event::DEACTIVATE, Event::MOUSE_LEAVE})
            app->rt().stage().addEventListener(type, [this, type](Event*) { heard.push_back(type); });
        app->step();
        // Drops whatever the first step reported, so a test sees only the messages it caused
        // itself.
        heard.clear();
    }
    // SDL copies the event into its queue, so a local that dies on return is enough.
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    // An ordinary mouse is 0 here; SDL_TOUCH_MOUSEID marks the presses SDL makes up from a touch.
    static SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
};

}  // namespace

TEST_F(App, StartsWithTheWindowsPixelsAsTheScreen) {
    auto& dev = app->rt().device();
    EXPECT_EQ(dev.screenWidth, 1280);
    EXPECT_EQ(dev.screenHeight, 720);
    EXPECT_EQ(dev.osName, std::string(SDL_GetPlatform()));
    EXPECT_EQ(app->rt().stage().viewportWidth(), 1280);
    EXPECT_TRUE(app->running());
}

TEST_F(App, MouseAndTouchBecomePointerEventsInLayoutUnits) {
    // 1280 x 720 shows the layout at scale 1, 160 pixels in from the left
    push(button(SDL_MOUSEBUTTONDOWN, 260, 100));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 300;
    move.motion.y = 120;
    push(move);
    push(button(SDL_MOUSEBUTTONUP, 300, 120));
    // a touch as the mouse it also shows up as is not a second press
    push(button(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_TOUCH_MOUSEID));
    app->step();
    // Each x loses the 160 pixels on the left: 260 becomes 100 and 300 becomes 140. The press at
    // 500,500 must leave no entry.
    std::vector<std::string> want = {"mouseDown 100,100", "mouseMove 140,120", "mouseUp 140,120", "click 140,120"};
    EXPECT_EQ(heard, want);

    heard.clear();
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    // Finger positions are fractions of the window: 0.5 of 1280 is 640, less 160 gives 480, and
    // 0.5 of 720 is 360.
    f.tfinger.fingerId = 7;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.5f;
    push(f);
    SDL_Event other = f;  // a second finger is ignored
    other.tfinger.fingerId = 8;
    push(other);
    f.type = SDL_FINGERUP;
    push(f);
    app->step();
    want = {"mouseDown 480,360", "mouseUp 480,360", "click 480,360"};
    EXPECT_EQ(heard, want);
}

TEST_F(App, FocusAndMinimisingDeactivateAndLeavingTheWindowLeavesTheStage) {
    push(window(SDL_WINDOWEVENT_FOCUS_LOST));
    push(window(SDL_WINDOWEVENT_MINIMIZED));  // already inactive: no second message
    push(window(SDL_WINDOWEVENT_FOCUS_GAINED));  // still minimised
    push(window(SDL_WINDOWEVENT_RESTORED));
    push(window(SDL_WINDOWEVENT_LEAVE));
    app->step();
    // Four focus and size events give one deactivate and one activate, because the app is active
    // again only when it is both focused and restored.
    std::vector<std::string> want = {"deactivate", "activate", "mouseLeave"};
    EXPECT_EQ(heard, want);
    EXPECT_TRUE(app->active());
}

TEST_F(App, FullScreenFollowsTheWindowAndClosingEndsTheLoop) {
    int w0 = app->rt().stage().viewportWidth();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    push(key);
    app->step();
    // The second step gives events queued by the window change itself a turn before the sizes are
    // compared.
    app->step();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(app->renderer().sdl(), &w, &h);
    EXPECT_EQ(app->rt().stage().viewportWidth(), w);
    EXPECT_EQ(app->rt().stage().viewportHeight(), h);
    EXPECT_EQ(app->rt().device().screenWidth, 1280);  // read once, at start-up
    key.key.keysym.sym = SDLK_RETURN;
    key.key.keysym.mod = KMOD_LALT;
    push(key);
    app->step();
    app->step();
    EXPECT_EQ(app->rt().stage().viewportWidth(), w0);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    app->step();
    EXPECT_FALSE(app->running());
    EXPECT_EQ(app->run(), 0);  // returns at once
}

TEST_F(App, TheWindowShowsTheStageAndSnapshotsWork) {
    auto file = std::filesystem::temp_directory_path() / ("quorvel-app-" + std::to_string(SDL_GetTicks()) + ".png");
    ASSERT_TRUE(app->screenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(app->renderer().readFrame(px, w, h));
    // Row 360, column 640 is 480 units into the 960 wide red shape. Column 100 lies left of the
    // layout's edge at 160 and stays black. The mask drops the alpha byte.
    EXPECT_EQ(px[size_t(360) * w + 640] & 0xffffff, 0xff0000u);
    EXPECT_EQ(px[size_t(360) * w + 100] & 0xffffff, 0u);
    std::filesystem::remove(file);
    // the raster service works on the window's renderer too
    BitmapData bd(10, 10, false, 0);
    bd.draw(*target);
    EXPECT_EQ(bd.getPixel32(5, 5), 0xffff0000u);
}
