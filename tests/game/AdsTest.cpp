/*
 * Checks how the game makes, places, shows and waits for its adverts on each platform. Most tests
 * start a run on recording fakes, set what the fake service will answer, act as the player and
 * then fire the service's events by hand. The adverts and the flag that says what a closed
 * interstitial leads to are static members, so the tests read them without going through an
 * object. The AdsStandIn tests use the placeholder services instead, where loading and closing are
 * reported by events a frame later and adverts are closed by pressing their button.
 */
#include "ExtrasFixture.h"
#include "quorvel/ads/AdsAndroid.h"
#include "quorvel/ads/AdsIOS.h"
#include "quorvel/ui/EndScreen.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

using namespace quorvel;
using fixture::ExtrasRun;
using fixture::RunOptions;

namespace {

std::string setting(const std::string& key) { return Settings::text(key); }

// One platform and build with the adverts expected of it. The Amazon flag stops adverts from being
// made on Android but not on the iPhone, as the last two rows show.
struct Glue {
    const char* name;
    const char* os;
    bool amazon;
    // When false, the video client is still made but is not configured.
    bool videoSupported;
    const char* ids;  // "ios", "android", or "" when nothing is made
};

class AdsGlue : public ::testing::TestWithParam<Glue> {};

TEST_P(AdsGlue, MakesTheAdvertsOfItsPlatform) {
    const Glue& p = GetParam();
    ExtrasRun g(RunOptions{.os = p.os, .amazon = p.amazon, .videoAdsSupported = p.videoSupported});
    auto& ads = g.ads();
    std::string ids = p.ids;
    // The class of Main::ads depends on the system name alone; the Amazon flag plays no part in
    // it.
    bool ios = std::string(p.os) == "iPhone OS";
    EXPECT_EQ(dynamic_cast<ads::AdsIOS*>(g.main().ads.get()) != nullptr, ios);
    if (ids.empty()) {
        // Counts every kind of advert asked of the service, so this also covers one that was made
        // and then dropped.
        EXPECT_EQ(ads.created(), 0u);
        EXPECT_FALSE(Main::videoAdClient);
        EXPECT_FALSE(ads::AdsAndroid::interstitial);
        return;
    }
    // Both platforms use the same key names under their own prefix, for example
    // "ads.android.bannerUnit".
    std::string k = "ads." + ids + ".";
    ASSERT_EQ(ads.videoClients.size(), 1u);
    EXPECT_EQ(Main::videoAdClient, ads.videoClients[0]);
    EXPECT_EQ(Main::zoneId, setting(k + "videoZoneId"));
    if (p.videoSupported)
        EXPECT_EQ(ads.videoClients[0]->configured,
                  (std::vector<std::string>{"1.0", setting(k + "videoAppId"), setting(k + "videoZoneId")}));
    else
        EXPECT_TRUE(ads.videoClients[0]->configured.empty());

    ASSERT_EQ(ads.interstitials.size(), 1u);
    EXPECT_EQ(ads.interstitials[0]->unitId(), setting(k + "interstitialUnit"));
    // The interstitial is loaded at startup, well before a level end can ask for it.
    EXPECT_EQ(ads.interstitials[0]->loads, 1);
    EXPECT_EQ(ios ? ads::AdsIOS::interstitial : ads::AdsAndroid::interstitial, ads.interstitials[0]);

    ASSERT_EQ(ads.banners.size(), 1u);
    EXPECT_EQ(ads.banners[0]->unitId(), setting(k + "bannerUnit"));
    EXPECT_EQ(ads.banners[0]->width(), 320);
    EXPECT_EQ(ads.banners[0]->height(), 50);
    EXPECT_EQ(ads.banners[0]->loads, 1);
    EXPECT_EQ(ads.banners[0]->shows, 0) << "shown once loaded";
}

INSTANTIATE_TEST_SUITE_P(ByPlatform, AdsGlue,
                         ::testing::Values(Glue{"Desktop", "Linux", false, true, "android"},
                                           Glue{"DesktopWithoutVideoAdverts", "Linux", false, false, "android"},
                                           Glue{"IPhone", "iPhone OS", false, true, "ios"},
                                           Glue{"AmazonBuild", "Android", true, true, ""},
                                           Glue{"IPhoneOfTheAmazonBuild", "iPhone OS", true, true, "ios"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ads, SettingsHoldIdentifiersOfTheirForms) {
    // Accepts lower-case digits only. It would pass an empty string, so each use below also checks
    // the length.
    auto hex = [](const std::string& s) { return s.find_first_not_of("0123456789abcdef") == std::string::npos; };
    for (std::string os : {"ios", "android"}) {
        SCOPED_TRACE(os);
        std::string app = setting("ads." + os + ".videoAppId"), zone = setting("ads." + os + ".videoZoneId");
        // rfind with position 0 tests for a prefix. 21 characters are "app" and 18 hex digits; the
        // zone's 20 are "vz" and 18.
        EXPECT_TRUE(app.size() == 21 && app.rfind("app", 0) == 0 && hex(app.substr(3))) << app;
        EXPECT_TRUE(zone.size() == 20 && zone.rfind("vz", 0) == 0 && hex(zone.substr(2))) << zone;
        for (std::string unit : {setting("ads." + os + ".interstitialUnit"), setting("ads." + os + ".bannerUnit")})
            EXPECT_TRUE(unit.size() == 32 && hex(unit)) << unit;
    }
}

TEST(Ads, AndroidAdvertsAreMadeOncePerRun) {
    ExtrasRun g;
    size_t made = g.ads().created();
    // A second object in the same run must ask the service for nothing, so the count stands still
    // and its own banner stays null.
    auto second = std::make_shared<ads::AdsAndroid>();
    EXPECT_EQ(g.ads().created(), made);
    EXPECT_FALSE(second->banner);
}

struct Placement {
    const char* os;
    int screenW, screenH;
    // The first pair is the size the banner object has before loading, the second the size of the
    // advert that arrives. Only the second decides the place: on 1280 x 720 a 320 x 50 creative
    // lands at x (1280 - 320) / 2 = 480 and y 720 - 50 = 670, even when the banner was set to 640
    // x 100.
    double bannerW, bannerH, creativeW, creativeH;
    runtime::Rect expected;
};

class BannerPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(BannerPlacement, SitsCentredAtTheBottomAtTheCreativesSize) {
    const Placement& p = GetParam();
    ExtrasRun g(RunOptions{.os = p.os, .screenWidth = p.screenW, .screenHeight = p.screenH});
    auto& banner = *g.ads().banners.at(0);
    // All sizes must be in place before fireLoaded, because the game positions and shows the
    // banner while handling that event.
    banner.setWidth(p.bannerW);
    banner.setHeight(p.bannerH);
    banner.setCreativeSize(p.creativeW, p.creativeH);
    banner.fireLoaded();
    EXPECT_EQ(banner.shows, 1);
    EXPECT_EQ((runtime::Rect{banner.x(), banner.y(), banner.width(), banner.height()}), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BothPlatforms, BannerPlacement,
    ::testing::Values(Placement{"Linux", 1280, 720, 320, 50, 320, 50, {480, 670, 320, 50}},
                      Placement{"Linux", 1280, 720, 640, 100, 320, 50, {480, 670, 320, 50}},
                      Placement{"iPhone OS", 2048, 1536, 320, 50, 320, 50, {864, 1486, 320, 50}},
                      Placement{"iPhone OS", 2048, 1536, 320, 50, 728, 90, {660, 1446, 728, 90}}));

// A banner that cannot load is asked again after pauses that grow, never in a tight loop.
TEST(Ads, AndroidBannerRetriesAfterGrowingPauses) {
    ExtrasRun g;
    auto& banner = *g.ads().banners.at(0);
    int loads = banner.loads;
    // The pause doubles after each failure and stops growing at 120 seconds, where the next
    // doubling would give 128. The repeated 120 checks that it stays there.
    for (double pause : {2, 4, 8, 16, 32, 64, 120, 120}) {
        SCOPED_TRACE(pause);
        banner.fireLoadFailed();
        // At 60 frames a second a pause of 2 seconds is 120 frames. Nothing may load in the first
        // 118, and the load must come within the next 4, which leaves room for rounding.
        g.h().frames(int(pause * 60) - 2);
        EXPECT_EQ(banner.loads, loads);
        g.h().frames(4);
        EXPECT_EQ(banner.loads, ++loads);
    }
    banner.fireLoaded();  // a success starts the pauses over
    banner.fireLoadFailed();
    // 2.1 seconds is enough only if the pause went back to 2; still at 120, no load would come in
    // time.
    g.h().seconds(2.1);
    EXPECT_EQ(banner.loads, loads + 1);
}

TEST(Ads, IOSBannerFailureIsLeftAlone) {
    ExtrasRun g(RunOptions{.os = "iPhone OS"});
    auto& banner = *g.ads().banners.at(0);
    banner.fireLoadFailed();
    // Longer than the longest Android pause, so a retry on that schedule would show up here. The
    // one load counted is the one made at startup.
    g.h().seconds(300);
    EXPECT_EQ(banner.loads, 1);
    EXPECT_EQ(banner.shows, 0);
}

TEST(Ads, MissingBannerLeavesTheRestInPlace) {
    backend::HeadlessOptions opts;
    // The false holds back the start, so the fake can be told to refuse banners before the game
    // asks for one.
    fixture::GameRun run(opts, false);
    run.h().ads().bannersFail = true;
    run.start();
    EXPECT_TRUE(run.h().ads().banners.empty());
    EXPECT_EQ(run.h().ads().interstitials.size(), 1u);
}

struct LevelEnd {
    const char* name;
    const char* os;
    bool amazon;
    int room;
    // ready is whether an advert is loaded, accepts is what the service answers when asked to show
    // it. With ready true and accepts false the game asks, is refused and must go on at once.
    bool ready, accepts;
    bool waits;  // for the interstitial's close before the next room
};

class InterstitialAtLevelEnd : public ::testing::TestWithParam<LevelEnd> {};

TEST_P(InterstitialAtLevelEnd, NextRoomFollowsTheAdvert) {
    const LevelEnd& p = GetParam();
    fixture::FixtureRooms rooms(3);
    ExtrasRun g(RunOptions{.os = p.os, .amazon = p.amazon, .completed = 20});
    // The Amazon build on Android has no interstitial, so there is nothing to set up there.
    if (auto* ad = g.interstitial()) {
        ad->isReady = p.ready;
        ad->acceptsShow = p.accepts;
    }
    g.run->enter(p.room);
    g.h().seconds(1.5);
    // Ends the level as solving the room does; the advert is asked for only after the zoom that
    // follows.
    g.run->room().roomReady(false);
    g.h().seconds(1);  // the exit zoom

    auto* ad = g.interstitial();
    bool asked = ad && ad->shows > 0;
    // Being asked is not the same as being shown: a refused show still counts here, while an
    // advert that is not ready is not even asked.
    EXPECT_EQ(asked, p.room >= 5 && p.ready && !p.amazon);
    // The flag depends on the room alone. It is set from room 5 on even where no advert is ready
    // or the build shows none.
    EXPECT_EQ(Main::interstitialFlag, p.room >= 5 ? "levelEnd" : "");
    int next = p.room + 1;
    // There is no room 21, so after room 20 the end screen takes the next room's place.
    auto inNext = [&] { return next > 20 ? g.main().end->visible() : Game::room && Game::room->roomId == next; };
    if (!p.waits) {
        EXPECT_TRUE(inNext());
        return;
    }
    ASSERT_TRUE(ad && ad->showing);
    // Waiting does not move the game on; only the close event does.
    g.h().seconds(5);
    EXPECT_EQ(Game::room->roomId, p.room) << "waits for the close";
    EXPECT_FALSE(inNext());
    ad->fireClosed();
    // Checked without running a frame: the close handler itself enters the next room.
    EXPECT_TRUE(inNext());
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, InterstitialAtLevelEnd,
    ::testing::Values(LevelEnd{"Room4NeverAsks", "Linux", false, 4, true, true, false},
                      LevelEnd{"Room5WaitsForTheClose", "Linux", false, 5, true, true, true},
                      LevelEnd{"Room12NotReady", "Linux", false, 12, false, true, false},
                      LevelEnd{"Room5ReadyButNotShown", "Linux", false, 5, true, false, false},
                      LevelEnd{"Room5AmazonBuild", "Android", true, 5, true, true, false},
                      LevelEnd{"Room5IPhone", "iPhone OS", false, 5, true, true, true},
                      LevelEnd{"Room5IPhoneOfTheAmazonBuild", "iPhone OS", true, 5, true, true, false},
                      LevelEnd{"Room20ThenTheEndScreen", "Linux", false, 20, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdsBeforeVideo, AndroidVideoAdvertThenThePage) {
    // Whatever follows the bar, a finished advert leads to the page.
    for (std::string code : {"AdFinished|true", "AdFinished|false"}) {
        SCOPED_TRACE(code);
        ExtrasRun g(RunOptions{.videoAdsSupported = true});
        auto& client = *g.videoClient();
        // The fake offers a video only for zones listed here, so this must come before playVideo.
        client.available.insert(Main::zoneId);
        g.walktrough().playVideo(3);
        EXPECT_EQ(client.shown, std::vector<std::string>{Main::zoneId});
        EXPECT_TRUE(g.opened().empty());
        EXPECT_TRUE(g.muted());
        client.fireStatus("AdStarted");
        EXPECT_TRUE(g.opened().empty());
        // Coming back to the foreground must not bring the music back, because the video page is
        // about to open; the volume is still 0 further down.
        g.h().rt().activate();  // back from the advert
        client.fireStatus(code);
        EXPECT_EQ(g.musicVolume(), 0);
        ASSERT_EQ(g.opened().size(), 1u);
        EXPECT_EQ(g.opened()[0], g.page(3));
    }
}

TEST(AdsBeforeVideo, IOSVideoAdvertOverTheOpenVideoView) {
    ExtrasRun g(RunOptions{.os = "iPhone OS", .videoAdsSupported = true});
    auto& client = *g.videoClient();
    client.available.insert(Main::zoneId);
    g.walktrough().playVideo(8);
    EXPECT_EQ(client.shown, std::vector<std::string>{Main::zoneId});
    // On iOS the page is loaded in its web view right away, beneath the advert. When the advert
    // finishes there is nothing left to open, and the sound stays off for the video.
    ASSERT_EQ(g.h().webViews().views.size(), 1u);
    EXPECT_EQ(g.h().webViews().views[0]->url(), g.page(8));
    client.fireStatus("AdFinished|true");
    EXPECT_TRUE(g.opened().empty());
    EXPECT_TRUE(g.muted());
}

// An interstitial before a video, after a level end earlier in the run, leads to the video and not to the next room.
TEST(AdsBeforeVideo, InterstitialClosedOpensTheVideoAndTheRoomStays) {
    for (std::string os : {"Linux", "iPhone OS"}) {
        SCOPED_TRACE(os);
        fixture::FixtureRooms rooms(3, {7, 8});
        ExtrasRun g(RunOptions{.os = os});
        g.run->enter(7);
        // Stands for the flag an earlier level end left behind. playVideo must clear it, or
        // closing this advert would lead to room 8 instead of the video.
        Main::interstitialFlag = "levelEnd";
        auto& ad = *g.interstitial();
        // No video zone is marked available in this test, so playVideo turns to the interstitial.
        ad.isReady = true;
        g.walktrough().playVideo(7);
        EXPECT_EQ(Main::interstitialFlag, "");
        EXPECT_TRUE(ad.showing);
        EXPECT_TRUE(g.opened().empty());
        ad.fireClosed();
        EXPECT_EQ(Game::room->roomId, 7);
        if (os == "Linux") {
            ASSERT_EQ(g.opened().size(), 1u);
            EXPECT_EQ(g.opened()[0], g.page(7));
        } else {
            EXPECT_TRUE(g.opened().empty());
            EXPECT_EQ(g.h().webViews().views.at(0)->url(), g.page(7));
        }
    }
}

TEST(AdsBeforeVideo, InterstitialTheServiceWillNotShowLeavesThePageToOpenAtOnce) {
    ExtrasRun g;
    auto& ad = *g.interstitial();
    ad.isReady = true;
    // A refused show brings no close event, so waiting for one would leave the player without the
    // page.
    ad.acceptsShow = false;
    g.walktrough().playVideo(4);
    ASSERT_EQ(g.opened().size(), 1u);
    EXPECT_EQ(g.opened()[0], g.page(4));
}

TEST(AdsBeforeVideo, AmazonBuildShowsNoAdvertBeforeVideos) {
    ExtrasRun android(RunOptions{.os = "Android", .amazon = true, .videoAdsSupported = true});
    android.walktrough().playVideo(2);
    EXPECT_EQ(android.ads().created(), 0u);
    ASSERT_EQ(android.opened().size(), 1u);
    EXPECT_EQ(android.opened()[0], android.page(2));
}

TEST(AdsBeforeVideo, IPhoneOfTheAmazonBuildShowsNoAdvertBeforeVideos) {
    ExtrasRun ios(RunOptions{.os = "iPhone OS", .amazon = true, .videoAdsSupported = true});
    // Both kinds of advert are made available on purpose, so only the Amazon flag can be what
    // holds them back.
    ios.videoClient()->available.insert(Main::zoneId);
    ios.interstitial()->isReady = true;
    ios.walktrough().playVideo(2);
    EXPECT_TRUE(ios.videoClient()->shown.empty());
    EXPECT_EQ(ios.interstitial()->shows, 0);
    EXPECT_EQ(ios.h().webViews().views.at(0)->url(), ios.page(2));
}

// ---- the stand-ins the desktop game runs with

runtime::Container* panel() {
    // Looks the panel up by name on each call and gives null when no advert is up. The pointer is
    // borrowed from the stage and goes stale when the advert closes, so callers ask again instead
    // of keeping it.
    auto layer = runtime::Runtime::get().stage().findChild<runtime::Container>("placeholderAdverts");
    return layer ? layer->findChild<runtime::Container>("advertPanel").get() : nullptr;
}

void pressAt(backend::Headless& h, runtime::DisplayObject& o) {
    // Bounds and touches use the same layout coordinates. Press and release fall on one point, the
    // middle of the object.
    auto b = o.getBounds(nullptr);
    h.down(b.x + b.width / 2, b.y + b.height / 2);
    h.up(b.x + b.width / 2, b.y + b.height / 2);
}

TEST(AdsStandIn, InterstitialIsReadyAfterLoadingAndClosesWithItsButton) {
    backend::Headless h;
    runtime::PlaceholderAdService service;
    auto ad = service.createInterstitial("unit");
    std::vector<std::string> heard;
    ad->addEventListener(runtime::AdEvent::LOADED, [&](runtime::Event* e) { heard.push_back(e->type); });
    ad->addEventListener(runtime::AdEvent::CLOSED, [&](runtime::Event* e) { heard.push_back(e->type); });
    EXPECT_FALSE(ad->show());
    ad->load();
    EXPECT_FALSE(ad->ready()) << "loading takes until the next frame";
    h.frames(1);
    EXPECT_TRUE(ad->ready());
    EXPECT_TRUE(ad->show());
    EXPECT_FALSE(ad->show()) << "shown once per load";
    ASSERT_TRUE(panel());
    // The visible area can start left of 0 on a wide window, so the panel is compared with it and
    // not with the layout's own size.
    auto area = h.stage().visibleArea();
    auto b = panel()->getBounds(nullptr);
    EXPECT_TRUE(b.x <= area.x && b.right() >= area.right() && b.y <= area.y && b.bottom() >= area.bottom());
    EXPECT_EQ(h.stage().hitTest(10, 10), panel()) << "the game below takes no taps";

    pressAt(h, *panel()->child("closeBtn"));
    // The panel goes during the press, but CLOSED is sent on the next frame, so a listener does
    // not run inside the button's own handler.
    EXPECT_FALSE(panel());
    EXPECT_EQ(heard, std::vector<std::string>{runtime::AdEvent::LOADED});
    h.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{runtime::AdEvent::LOADED, runtime::AdEvent::CLOSED}));
}

TEST(AdsStandIn, VideoAdvertReportsStartAndFinish) {
    backend::Headless h;
    runtime::PlaceholderAdService service;
    auto client = service.createVideoClient();
    std::vector<std::string> codes;
    client->addEventListener(runtime::AdEvent::STATUS,
                             [&](runtime::Event* e) { codes.push_back(e->data.value("code", std::string())); });
    EXPECT_TRUE(client->supported());
    // A zone is available only after configure has named it, which is why vz2 stays unavailable
    // below.
    EXPECT_FALSE(client->isVideoAvailable("vz1"));
    client->configure("1.0", "app1", "vz1");
    EXPECT_TRUE(client->isVideoAvailable("vz1"));
    EXPECT_FALSE(client->isVideoAvailable("vz2"));
    client->showVideoAd("vz1");
    EXPECT_FALSE(client->isVideoAvailable("vz1")) << "one at a time";
    h.frames(1);
    EXPECT_EQ(codes, std::vector<std::string>{"AdStarted"});
    pressAt(h, *panel()->child("closeBtn"));
    h.frames(1);
    EXPECT_EQ(codes, (std::vector<std::string>{"AdStarted", "AdFinished|true"}));
    // Finishing frees the zone again without another configure.
    EXPECT_TRUE(client->isVideoAvailable("vz1"));
}

TEST(AdsStandIn, BannerShowsWhereItIsPlacedAndLetsTapsThrough) {
    backend::Headless h;  // 1280 x 720 pixels: the layout shows from x -160
    runtime::PlaceholderAdService service;
    auto banner = service.createBanner("unit", 320, 50);
    bool loaded = false;
    banner->addEventListener(runtime::AdEvent::LOADED, [&](runtime::Event*) { loaded = true; });
    banner->load();
    h.frames(1);
    ASSERT_TRUE(loaded);
    banner->show();
    banner->setX(480);
    banner->setY(670);
    auto strip = runtime::PlaceholderAdService::layer().child("banner");
    // The banner is placed in pixels while the strip is measured in layout units: 480 - 160 = 320.
    // The y values agree because 720 pixels show 720 units.
    EXPECT_EQ(strip->getBounds(nullptr), (runtime::Rect{320, 670, 320, 50}));
    // This point is the middle of the strip, 320 + 160 and 670 + 25, so a strip that took taps
    // would be found here.
    EXPECT_NE(h.stage().hitTest(480, 695), strip.get());

    auto nameless = service.createBanner("", 320, 50);
    bool failed = false;
    nameless->addEventListener(runtime::AdEvent::LOAD_FAILED, [&](runtime::Event*) { failed = true; });
    // A failed load is also reported by an event on a later frame and not by load itself.
    nameless->load();
    h.frames(1);
    EXPECT_TRUE(failed);
}

TEST(AdsStandIn, WebViewShowsItsPageOverEverything) {
    backend::Headless h;
    runtime::PlaceholderWebViewService service;
    auto view = service.create();
    view->setViewport({-160, 0, 1170, 720});
    view->loadUrl("https://video.example.com/embed/QRVwalk0001");
    view->attach();
    ASSERT_TRUE(view->attached());
    auto panel = h.stage().findChild<runtime::Container>("webView");
    ASSERT_TRUE(panel);
    // The last child is drawn on top, so this is what puts the page over everything.
    EXPECT_EQ(h.stage().getChildAt(h.stage().numChildren() - 1), panel.get());
    // The viewport is already in layout units, so unlike the banner's position it arrives
    // unchanged.
    EXPECT_EQ(panel->getBounds(nullptr), (runtime::Rect{-160, 0, 1170, 720}));
    auto text = std::dynamic_pointer_cast<runtime::TextField>(panel->getChildAt(0)->self());
    ASSERT_TRUE(text);
    EXPECT_NE(text->text().find("QRVwalk0001"), std::string::npos);
    view->detach();
    EXPECT_FALSE(view->attached());
    EXPECT_FALSE(h.stage().findChild("webView"));
}

// What the desktop game does with the stand-ins: room 5's interstitial holds the next room until closed.
TEST(AdsStandIn, GameWaitsForThePlaceholderInterstitial) {
    fixture::FixtureRooms rooms(3, {5, 6});
    // Held back from starting, because the adverts are made during start and must come from the
    // placeholder service set on the next line.
    fixture::GameRun run({}, false);
    run.h().rt().setService<runtime::AdService>(std::make_shared<runtime::PlaceholderAdService>());
    run.start();
    // The placeholder needs one frame to finish the load begun at startup.
    run.h().frames(1);
    ASSERT_TRUE(ads::AdsAndroid::interstitial->ready());
    run.enter(5);
    run.h().seconds(1.5);
    run.room().roomReady(false);
    run.h().seconds(1);
    ASSERT_TRUE(panel());
    EXPECT_EQ(Game::room->roomId, 5);
    pressAt(run.h(), *panel()->child("closeBtn"));
    // The close event arrives with this frame, and room 6 is entered while it is handled.
    run.h().frames(1);
    EXPECT_EQ(Game::room->roomId, 6);
}

}  // namespace
