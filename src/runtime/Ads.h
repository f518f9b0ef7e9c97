#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Object.h"

namespace runtime {

// Events of the advert objects. The stand-in delivers them on the main thread
// between frames, as a platform service would.
struct AdEvent {
    inline static const std::string LOADED = "adLoaded";
    inline static const std::string LOAD_FAILED = "adLoadFailed";
    inline static const std::string CLOSED = "adClosed";
    inline static const std::string STATUS = "adStatus";  // data["code"]: "AdStarted", "AdFinished|true", ...
};

// A banner; position and size in pixels of the full screen.
class AdBanner : public Object, public std::enable_shared_from_this<AdBanner> {
public:
    AdBanner(std::string unitId, double width, double height);
    const std::string& unitId() const { return unitId_; }
    virtual void load() = 0;
    virtual void show() = 0;

    double x() const { return x_; }
    double y() const { return y_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setX(double v);
    void setY(double v);
    void setWidth(double v);
    void setHeight(double v);
    // The size of the advert the service chose to fill the banner with.
    double creativeWidth() const { return creativeWidth_; }
    double creativeHeight() const { return creativeHeight_; }

protected:
    virtual void changed() {}
    double creativeWidth_, creativeHeight_;

private:
    std::string unitId_;
    double x_ = 0, y_ = 0, width_, height_;
};

// A full-screen advert: loaded ahead, shown once when ready, CLOSED when gone.
class AdInterstitial : public Object, public std::enable_shared_from_this<AdInterstitial> {
public:
    explicit AdInterstitial(std::string unitId) : unitId_(std::move(unitId)) {}
    const std::string& unitId() const { return unitId_; }
    virtual void load() = 0;
    virtual bool ready() const = 0;
    // True when the advert is being shown.
    virtual bool show() = 0;

private:
    std::string unitId_;
};

// Video adverts by zone; STATUS events tell how a shown video went.
class VideoAdClient : public Object, public std::enable_shared_from_this<VideoAdClient> {
public:
    virtual bool supported() const = 0;
    virtual void configure(const std::string& version, const std::string& appId, const std::string& zoneId) = 0;
    virtual bool isVideoAvailable(const std::string& zoneId) const = 0;
    virtual void showVideoAd(const std::string& zoneId) = 0;
};

// Makes the advert objects; installed by the back end as a runtime service.
class AdService {
public:
    virtual ~AdService() = default;
    // nullptr when no banner can be made.
    virtual std::shared_ptr<AdBanner> createBanner(const std::string& unitId, double width, double height) = 0;
    virtual std::shared_ptr<AdInterstitial> createInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<VideoAdClient> createVideoClient() = 0;
};

// ---- stand-in: placeholder adverts drawn on top of the stage, closed with a button

class PlaceholderAdService : public AdService {
public:
    std::shared_ptr<AdBanner> createBanner(const std::string& unitId, double width, double height) override;
    std::shared_ptr<AdInterstitial> createInterstitial(const std::string& unitId) override;
    std::shared_ptr<VideoAdClient> createVideoClient() override;

    // A full-screen panel over everything on the stage with a close button;
    // `onClose` runs when the button is tapped, after the panel is gone.
    static Ptr<Container> showPanel(const std::string& title, const std::string& detail, std::function<void()> onClose);
    // The container on top of the stage that holds what the stand-ins show.
    static Container& layer();
};

// ---- recording fake: nothing is ready or loaded until a test says so

class RecordingBanner : public AdBanner {
public:
    using AdBanner::AdBanner;
    void load() override { ++loads; }
    void show() override { ++shows; }
    void setCreativeSize(double w, double h) { creativeWidth_ = w; creativeHeight_ = h; }
    void fireLoaded();
    void fireLoadFailed();
    int loads = 0, shows = 0;
};

class RecordingInterstitial : public AdInterstitial {
public:
    using AdInterstitial::AdInterstitial;
    void load() override { ++loads; }
    bool ready() const override { return isReady; }
    bool show() override;
    void fireClosed();
    bool isReady = false;
    bool acceptsShow = true;  // false: the service refuses to show although ready
    bool showing = false;
    int loads = 0, shows = 0;
};

class RecordingVideoClient : public VideoAdClient {
public:
    bool supported() const override { return isSupported; }
    void configure(const std::string& version, const std::string& appId, const std::string& zoneId) override;
    bool isVideoAvailable(const std::string& zoneId) const override { return available.count(zoneId) > 0; }
    void showVideoAd(const std::string& zoneId) override { shown.push_back(zoneId); }
    void fireStatus(const std::string& code);
    bool isSupported = false;
    std::set<std::string> available;
    std::vector<std::string> configured;  // version, application and zone of the last configure
    std::vector<std::string> shown;       // zones
};

class RecordingAdService : public AdService {
public:
    std::shared_ptr<AdBanner> createBanner(const std::string& unitId, double width, double height) override;
    std::shared_ptr<AdInterstitial> createInterstitial(const std::string& unitId) override;
    std::shared_ptr<VideoAdClient> createVideoClient() override;

    bool bannersFail = false;       // createBanner gives nullptr
    bool videoSupported = false;    // what new video clients report
    std::vector<std::shared_ptr<RecordingBanner>> banners;
    std::vector<std::shared_ptr<RecordingInterstitial>> interstitials;
    std::vector<std::shared_ptr<RecordingVideoClient>> videoClients;
    size_t created() const { return banners.size() + interstitials.size() + videoClients.size(); }
};

}  // namespace runtime
