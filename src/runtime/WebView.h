#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace runtime {

enum class Orientation { Default, RotatedLeft, RotatedRight, UpsideDown };

// A web page shown over every display object, in a rectangle of stage units.
class WebView {
public:
    virtual ~WebView() = default;
    virtual void setViewport(const Rect& r) = 0;
    virtual Rect viewport() const = 0;
    // An empty address clears the page (stops what it plays).
    virtual void loadUrl(const std::string& url) = 0;
    virtual std::string url() const = 0;
    virtual void attach() = 0;
    virtual void detach() = 0;
    virtual bool attached() const = 0;
};

// In-app web views and the screen orientation they are shown in; installed by
// the back end as a runtime service.
class WebViewService {
public:
    virtual ~WebViewService() = default;
    // nullptr when the platform has no in-app web view.
    virtual std::shared_ptr<WebView> create() = 0;
    virtual Orientation orientation() const { return orientation_; }
    virtual void setOrientation(Orientation o) { orientation_ = o; }

private:
    Orientation orientation_ = Orientation::Default;
};

// Stand-in: a dark panel on top of the stage that names the page it shows.
class PlaceholderWebViewService : public WebViewService {
public:
    std::shared_ptr<WebView> create() override;
};

// Recording fake.
class RecordingWebView : public WebView {
public:
    void setViewport(const Rect& r) override { viewport_ = r; }
    Rect viewport() const override { return viewport_; }
    void loadUrl(const std::string& url) override { loaded.push_back(url); }
    std::string url() const override { return loaded.empty() ? "" : loaded.back(); }
    void attach() override { attached_ = true; }
    void detach() override { attached_ = false; }
    bool attached() const override { return attached_; }
    std::vector<std::string> loaded;

private:
    Rect viewport_;
    bool attached_ = false;
};

class RecordingWebViewService : public WebViewService {
public:
    std::shared_ptr<WebView> create() override;
    bool unavailable = false;  // create gives nullptr
    std::vector<std::shared_ptr<RecordingWebView>> views;
};

}  // namespace runtime
