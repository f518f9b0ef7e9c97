/*
 * Supplies two kinds of web view: one that draws a labelled panel on the stage instead of a page,
 * and one that records calls. The panel is redrawn from the stored viewport and address whenever
 * either changes, whether or not it is attached.
 */
#include "runtime/WebView.h"

#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace runtime {

namespace {

class PlaceholderWebView : public WebView {
public:
    PlaceholderWebView() {
        panel_ = std::make_shared<Container>();
        panel_->setName("webView");
        text_ = std::make_shared<TextField>();
        text_->setFontSize(18);
        text_->setAlign(TextAlign::Center);
        text_->setTextColor(0xe0e0e0);
        text_->setMouseEnabled(false);
        panel_->addChild(text_);
    }
    // Takes an attached panel off the stage along with its view.
    ~PlaceholderWebView() override { panel_->removeFromParent(); }

    void setViewport(const Rect& r) override {
        viewport_ = r;
        redraw();
    }
    Rect viewport() const override { return viewport_; }
    void loadUrl(const std::string& url) override {
        url_ = url;
        redraw();
    }
    std::string url() const override { return url_; }
    void attach() override {
        // over every display object, like a native view
        Runtime::get().stage().addChild(panel_);
    }
    void detach() override { panel_->removeFromParent(); }
    bool attached() const override { return panel_->parent() != nullptr; }

private:
    void redraw() {
        // Cleared first, since drawing adds to what is there and an old rectangle would remain
        // after a viewport change. The rectangle is drawn at the viewport's own coordinates, as
        // the panel itself is never moved.
        auto& g = panel_->graphics();
        g.clear();
        g.beginFill(0x000000);
        g.drawRect(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
        g.endFill();
        text_->setBox(viewport_.width, 60);
        // Centres the 60-unit text box vertically: a viewport at y 100 with height 400 puts it at
        // 270, around the middle at 300.
        text_->setPosition(viewport_.x, viewport_.y + viewport_.height / 2 - 30);
        text_->setText(url_.empty() ? "" : "Video page (placeholder)\n" + url_);
    }

    Ptr<Container> panel_;
    Ptr<TextField> text_;
    Rect viewport_;
    std::string url_;
};

}  // namespace

std::shared_ptr<WebView> PlaceholderWebViewService::create() { return std::make_shared<PlaceholderWebView>(); }

std::shared_ptr<WebView> RecordingWebViewService::create() {
    if (unavailable) return nullptr;
    // The service keeps its own reference, so a test can look at the view after the caller has let
    // it go.
    views.push_back(std::make_shared<RecordingWebView>());
    return views.back();
}

}  // namespace runtime
