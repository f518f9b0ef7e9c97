/*
 * Checks the layout numbers the game derives from the device's screen size, and the zoom that
 * brings a room in. A test starts a headless game on a given screen, enters a fixture room, which
 * takes the readings, and then compares static Game values and object positions with the expected
 * numbers. The fixture rooms are declared before the run, so they stay in place until the game is
 * torn down.
 */
#include "GameFixture.h"
#include "quorvel/ui/IntroScreen.h"

using namespace quorvel;

namespace {
// What one screen must give. The scale is the shorter side over 720, and xAdjust is the longer
// side over the scale, less 960: 1280x1024 gives 1.4222 and 900 - 960 = -60. Half of that is
// inventoryX, -30; introX is -30 - 240 = -270 and backX is 48 + 30 = 78. With isTest set, xAdjust
// is 0 at 1920x1080 too.
struct Geometry {
    int w, h;
    bool isTest;
    double scale, xAdjust;
    bool smallRatio;
    double inventoryX, introX, backX, backY;
};
}  // namespace

TEST(GameGeometry, ScreenReadings) {
    const Geometry cases[] = {
        {1920, 1080, false, 1.5, 320, false, 160, -80, -112, 507},
        {1280, 720, false, 1, 320, false, 160, -80, -112, 507},
        {1024, 768, false, 768 / 720.0, 0, true, 0, -240, 48, 537},
        {2048, 1536, false, 1536 / 720.0, 0, true, 0, -240, 48, 537},
        {1280, 1024, false, 1024 / 720.0, -60, true, -30, -270, 78, 537},
        {1080, 1920, false, 1.5, 320, false, 160, -80, -112, 507},  // read in portrait
        {1920, 1080, true, 1.5, 0, false, 0, -240, 48, 507},
        {1024, 768, true, 768 / 720.0, 0, true, 0, -240, 48, 537},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.isTest ? " test build" : ""));
        fixture::FixtureRooms rooms(3, {2});
        backend::HeadlessOptions o;
        o.screenWidth = c.w;
        o.screenHeight = c.h;
        fixture::GameRun run(o);
        // Set after the run is built, which resets Main's statics, and before the entry that takes
        // the readings.
        Main::IS_TEST = c.isTest;
        run.enter(2);
        EXPECT_NEAR(Game::scale, c.scale, 1e-9);
        EXPECT_NEAR(Game::xAdjust, c.xAdjust, 1e-6);
        EXPECT_EQ(Game::smallRatio, c.smallRatio);
        EXPECT_EQ(Game::screenW, std::max(c.w, c.h));
        EXPECT_NEAR(run.main->game->inventory->x(), c.inventoryX, 1e-6);
        EXPECT_NEAR(run.main->game->intro->x(), c.introX, 1e-6);
        EXPECT_NEAR(Game::targetScale, c.smallRatio ? 0.96 : 1, 1e-9);
        run.room().addBackButton();
        EXPECT_NEAR(Main::backBtn->x(), c.backX, 1e-6);
        EXPECT_NEAR(Main::backBtn->y(), c.backY, 1e-6);
        EXPECT_NEAR(run.main->game->inventory->roomNum->x(), 20 - c.xAdjust, 1e-6);
        EXPECT_NEAR(run.main->game->inventory->moreGames->x(), 76 - c.xAdjust, 1e-6);
    }
}

TEST(GameGeometry, SmallRatioStaysOnceSet) {
    fixture::FixtureRooms rooms(3, {1});
    backend::HeadlessOptions o;
    o.screenWidth = 1024;
    o.screenHeight = 768;
    fixture::GameRun run(o);
    run.enter(1);
    ASSERT_TRUE(Game::smallRatio);
    // The next entry reads this size, as xAdjust shows with 1920 / 1.5 - 960 = 320, but a
    // smallRatio that is already true stays true.
    run.h().rt().device().screenWidth = 1920;
    run.h().rt().device().screenHeight = 1080;
    run.enter(1);
    EXPECT_TRUE(Game::smallRatio);
    EXPECT_NEAR(Game::xAdjust, 320, 1e-9);
}

// The entry zoom keeps the scene point (425, 325 * (1 - t)) in place.
TEST(GameGeometry, EntryAndExitZoom) {
    // The scale is the rest scale plus zoom / 1.5, and x is (scale - 1) * -425 - 175. For a rest
    // scale of 0.96 and zoom 1 that is 1.62667 and -266.33 - 175 = -441.33, and y is 13 * (1 -
    // 1.62667) = -8.147. Room 3 rests at 1 even on a small ratio.
    struct Case {
        int w, h, room;
        double startScale, startX, startY, restScale, restX, restY;
    } cases[] = {
        {1280, 720, 2, 1 + 2 / 3.0, -458.3333333, 0, 1, -175, 0},
        {1024, 768, 2, 0.96 + 2 / 3.0, -441.3333333, -8.1466667, 0.96, -158, 0.52},
        {1024, 768, 3, 1 + 2 / 3.0, -458.3333333, 0, 1, -175, 0},
        {1024, 768, 5, 0.96 + 2 / 3.0, -441.3333333, -8.1466667, 0.96, -158, 0.52},
        {1280, 720, 5, 1 + 2 / 3.0, -458.3333333, 0, 1, -175, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " room " << c.room);
        fixture::FixtureRooms rooms(3, {c.room});
        backend::HeadlessOptions o;
        o.screenWidth = c.w;
        o.screenHeight = c.h;
        fixture::GameRun run(o);
        run.enter(c.room);
        auto& r = run.room();
        EXPECT_EQ(r.alpha(), 0);  // not drawn before the first step
        run.h().frames(1);
        EXPECT_NEAR(r.alpha(), 1, 1e-9);
        double z = 1 - runtime::ease::quadOut(1 / 48.0);
        double t = Game::targetScale;
        EXPECT_NEAR(r.scaleX(), t + z / 1.5, 1e-9);
        // start values of the formulas
        r.zoom = 1;
        r.doZoom();
        EXPECT_NEAR(r.scaleX(), c.startScale, 1e-6);
        EXPECT_NEAR(r.x(), c.startX, 1e-6);
        EXPECT_NEAR(r.y(), c.startY, 1e-6);
        r.zoom = 0.5;
        r.doZoom();
        EXPECT_NEAR(r.scaleX(), t + 1 / 3.0, 1e-9);
        EXPECT_NEAR(r.x(), (t + 1 / 3.0 - 1) * -425 - 175, 1e-9);
        // Setting zoom by hand did not stop the tween, whose other 47 frames still take it to 0.
        run.h().frames(47);  // 0.8 s in all
        EXPECT_NEAR(r.zoom, 0, 1e-12);
        EXPECT_NEAR(r.scaleX(), c.restScale, 1e-9);
        EXPECT_NEAR(r.x(), c.restX, 1e-6);
        EXPECT_NEAR(r.y(), c.restY, 1e-6);
    }
}
