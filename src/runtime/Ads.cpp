/*
 * Supplies two sets of advert objects behind the same interfaces: placeholders that draw on the
 * stage, and recording ones that note calls and fire events on demand. Placeholders report through
 * the runtime's queue, so a listener is not called from within load, show or a tap. What they draw
 * lives in one shared container that layer() lifts to the top at each use, and both full-screen
 * kinds get their panel from showPanel. The recording objects dispatch at once, with neither queue
 * nor stage involved.
 */
#include "runtime/Ads.h"

#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "runtime/Trace.h"

namespace runtime {

namespace {

// Runs the listeners before it returns. An empty code leaves the "code" key out of the event's
// data altogether.
void dispatchAd(Object& target, const std::string& type, const std::string& code) {
    Event e(type);
    if (!code.empty()) e.data["code"] = code;
    target.dispatchEvent(e);
}

// Advert events reach the game between frames, never inside the call that caused them.
void postAd(std::weak_ptr<Object> target, std::string type, std::string code = "") {
    // The queued job holds only a weak pointer: it does not keep the advert alive, and the event
    // is dropped if the advert has gone by the time the job runs.
    Runtime::get().post([target, type, code] {
        if (auto t = target.lock()) dispatchAd(*t, type, code);
    });
}

// The box is 1.6 times the font size high, so size 34 gives 54.4. x is the left edge of the box,
// with the text centred inside it.
Ptr<TextField> panelText(const std::string& text, double x, double y, double w, double size) {
    auto t = std::make_shared<TextField>();
    t->setBox(w, size * 1.6);
    t->setFontSize(size);
    t->setAlign(TextAlign::Center);
    t->setTextColor(0xf0f0f0);
    t->setText(text);
    t->setPosition(x, y);
    t->setMouseEnabled(false);
    return t;
}

// Draws a plain strip where the banner would be. The strip does not exist until the first show(),
// so moves and resizes before that only store numbers.
class PlaceholderBanner : public AdBanner {
public:
    using AdBanner::AdBanner;
    ~PlaceholderBanner() override {
        // The layer holds its own reference to the strip, which would otherwise stay on the stage
        // after the banner is gone.
        if (strip_) strip_->removeFromParent();
    }
    void load() override {
        // An empty unit id is the one way to get LOAD_FAILED from this banner.
        postAd(weak_from_this(), unitId().empty() ? AdEvent::LOAD_FAILED : AdEvent::LOADED);
    }
    void show() override {
        if (!strip_) {
            strip_ = std::make_shared<Container>();
            strip_->setName("banner");
            // a banner on a desktop would only be in the way of taps
            strip_->setMouseEnabled(false);
        }
        PlaceholderAdService::layer().addChild(strip_);
        // Position and size may have been set before the strip existed, so it is drawn from the
        // current values now.
        changed();
    }

protected:
    void changed() override {
        if (!strip_ || !Runtime::instance()) return;
        Stage& st = Runtime::get().stage();
        // The banner is measured in screen pixels but drawn in stage units, so both corners are
        // converted and the size is their difference. If two pixels make one stage unit, a banner
        // 640 pixels wide is drawn 320 wide.
        Point a = st.screenToStage(x(), y()), b = st.screenToStage(x() + width(), y() + height());
        strip_->graphics().clear();
        strip_->graphics().beginFill(0xe8e0c8);
        strip_->graphics().drawRect(a.x, a.y, b.x - a.x, b.y - a.y);
        strip_->graphics().endFill();
        strip_->setLabel("Advert banner (placeholder)", 0x333333, 12);
    }

private:
    Ptr<Container> strip_;
};

// One load pays for one show: ready_ turns true just before LOADED goes out and false again as
// soon as show() accepts.
class PlaceholderInterstitial : public AdInterstitial {
public:
    using AdInterstitial::AdInterstitial;
    void load() override {
        // Weak, so that a pending load does not keep a discarded advert alive.
        std::weak_ptr<AdInterstitial> w = weak_from_this();
        Runtime::get().post([w] {
            auto self = std::static_pointer_cast<PlaceholderInterstitial>(w.lock());
            if (!self) return;
            self->ready_ = true;
            dispatchAd(*self, AdEvent::LOADED, "");
        });
    }
    bool ready() const override { return ready_; }
    bool show() override {
        if (!ready_) return false;
        ready_ = false;
        std::weak_ptr<Object> w = weak_from_this();
        // The panel's callback holds the advert weakly as well: if the advert is gone, the panel
        // still closes and CLOSED is simply not sent.
        PlaceholderAdService::showPanel("Advert (placeholder)", "unit " + unitId(), [w] { postAd(w, AdEvent::CLOSED); });
        return true;
    }

private:
    bool ready_ = false;
};

// Offers a video only for the zone given to configure, and one at a time; version and application
// id are ignored.
class PlaceholderVideoClient : public VideoAdClient {
public:
    bool supported() const override { return true; }
    void configure(const std::string&, const std::string&, const std::string& zoneId) override { zone_ = zoneId; }
    bool isVideoAvailable(const std::string& zoneId) const override {
        // The test for an empty zone_ makes an unconfigured client refuse even a request for an
        // empty zone.
        return !zone_.empty() && zoneId == zone_ && !showing_;
    }
    void showVideoAd(const std::string& zoneId) override {
        // A refused request is only traced; no STATUS event follows it.
        if (!isVideoAvailable(zoneId)) {
            trace("no video advert for zone " + zoneId);
            return;
        }
        showing_ = true;
        std::weak_ptr<VideoAdClient> w = weak_from_this();
        postAd(w, AdEvent::STATUS, "AdStarted");
        PlaceholderAdService::showPanel("Video advert (placeholder)", "zone " + zoneId, [w] {
            // Cleared before "AdFinished|true" is queued, so a listener for that event already
            // finds the next video available.
            if (auto self = std::static_pointer_cast<PlaceholderVideoClient>(w.lock())) self->showing_ = false;
            postAd(w, AdEvent::STATUS, "AdFinished|true");
        });
    }

private:
    std::string zone_;
    bool showing_ = false;
};

}  // namespace

// ---- base

AdBanner::AdBanner(std::string unitId, double width, double height)
    : creativeWidth_(width), creativeHeight_(height), unitId_(std::move(unitId)), width_(width), height_(height) {}

// Each setter calls changed() at once, so a shown placeholder is redrawn for each value set. The
// creative size keeps the values from construction.
void AdBanner::setX(double v) { x_ = v; changed(); }
void AdBanner::setY(double v) { y_ = v; changed(); }
void AdBanner::setWidth(double v) { width_ = v; changed(); }
void AdBanner::setHeight(double v) { height_ = v; changed(); }

// ---- stand-in

std::shared_ptr<AdBanner> PlaceholderAdService::createBanner(const std::string& unitId, double width, double height) {
    return std::make_shared<PlaceholderBanner>(unitId, width, height);
}

std::shared_ptr<AdInterstitial> PlaceholderAdService::createInterstitial(const std::string& unitId) {
    return std::make_shared<PlaceholderInterstitial>(unitId);
}

std::shared_ptr<VideoAdClient> PlaceholderAdService::createVideoClient() {
    return std::make_shared<PlaceholderVideoClient>();
}

// Finds the container by name on the stage and makes it on first need, so no pointer is kept here
// between calls. The stage keeps the returned container alive.
Container& PlaceholderAdService::layer() {
    Stage& st = Runtime::get().stage();
    auto found = st.findChild<Container>("placeholderAdverts");
    if (!found) {
        found = std::make_shared<Container>();
        found->setName("placeholderAdverts");
    }
    st.addChild(found);  // back on top of whatever was added since
    return *found;
}

// Laid out from the visible area at the time of the call. For an area of 960 by 640 at the origin,
// the title box starts at (180, 224), the detail at (180, 288), and the button is centred on (480,
// 448).
Ptr<Container> PlaceholderAdService::showPanel(const std::string& title, const std::string& detail,
                                               std::function<void()> onClose) {
    Rect area = Runtime::get().stage().visibleArea();
    double cx = area.x + area.width / 2;
    auto panel = std::make_shared<Container>();
    panel->setName("advertPanel");
    panel->graphics().beginFill(0x14141e, 0.96);
    panel->graphics().drawRect(area.x, area.y, area.width, area.height);
    panel->graphics().endFill();
    panel->addChild(panelText(title, cx - 300, area.y + area.height * 0.35, 600, 34));
    panel->addChild(panelText(detail, cx - 300, area.y + area.height * 0.35 + 64, 600, 16));

    auto close = std::make_shared<Container>();
    close->setName("closeBtn");
    close->graphics().beginFill(0xc0392b);
    // Drawn around the button's own origin, so setPosition below places its centre.
    close->graphics().drawRoundRect(-70, -26, 140, 52, 10);
    close->graphics().endFill();
    close->setLabel("Close", 0xffffff, 20);
    close->setPosition(cx, area.y + area.height * 0.7);
    panel->addChild(close);
    // The panel owns the button and the button owns this listener; a strong pointer here would
    // close a cycle and the panel would never be freed.
    std::weak_ptr<Container> wp = panel;
    close->addEventListener(
        MouseEvent::CLICK,
        [wp, onClose](Event*) {
            // The locked pointer keeps panel, button and this listener alive until onClose
            // returns, although the panel has left the stage by then. A second tap finds no parent
            // and does nothing, so onClose is not run twice.
            auto p = wp.lock();
            if (!p || !p->parent()) return;
            p->removeFromParent();
            if (onClose) onClose();
        },
        close.get());
    layer().addChild(panel);
    return panel;
}

// ---- recording fake

void RecordingBanner::fireLoaded() { dispatchAd(*this, AdEvent::LOADED, ""); }
void RecordingBanner::fireLoadFailed() { dispatchAd(*this, AdEvent::LOAD_FAILED, ""); }

// Counts refused attempts in shows as well. An accepted one uses up isReady, which has to be set
// again before the next.
bool RecordingInterstitial::show() {
    ++shows;
    if (!isReady || !acceptsShow) return false;
    isReady = false;
    showing = true;
    return true;
}

void RecordingInterstitial::fireClosed() {
    // Cleared first, so listeners of CLOSED already see the advert as gone.
    showing = false;
    dispatchAd(*this, AdEvent::CLOSED, "");
}

// Replaces the values of any earlier call.
void RecordingVideoClient::configure(const std::string& version, const std::string& appId, const std::string& zoneId) {
    configured = {version, appId, zoneId};
}

void RecordingVideoClient::fireStatus(const std::string& code) { dispatchAd(*this, AdEvent::STATUS, code); }

std::shared_ptr<AdBanner> RecordingAdService::createBanner(const std::string& unitId, double width, double height) {
    // A refused banner is not recorded, so created() does not count it.
    if (bannersFail) return nullptr;
    banners.push_back(std::make_shared<RecordingBanner>(unitId, width, height));
    return banners.back();
}

std::shared_ptr<AdInterstitial> RecordingAdService::createInterstitial(const std::string& unitId) {
    // The list shares ownership, so the advert can still be inspected or fired after the caller
    // has let go of it.
    interstitials.push_back(std::make_shared<RecordingInterstitial>(unitId));
    return interstitials.back();
}

std::shared_ptr<VideoAdClient> RecordingAdService::createVideoClient() {
    auto c = std::make_shared<RecordingVideoClient>();
    // Copied at creation; changing videoSupported later does not affect clients already made.
    c->isSupported = videoSupported;
    videoClients.push_back(c);
    return c;
}

}  // namespace runtime
