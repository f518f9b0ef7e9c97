#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"

namespace runtime {

// What a frame of placeholder art changes when the playhead enters it.
struct FrameArt {
    std::optional<std::vector<Primitive>> shape;
    std::optional<std::string> label;
    std::optional<uint32_t> labelColor;
    std::optional<std::string> image;
    std::vector<std::string> show, hide;  // child names
};

// A container with a numbered timeline (frames from 1). The timeline advances
// once per frame tick while playing; frame scripts run when a frame is entered.
class MovieClip : public Container {
public:
    MovieClip();
    // Builds the art of library symbol `symbol` into this clip (bound classes).
    explicit MovieClip(const std::string& symbol);
    ~MovieClip() override;
    std::string kind() const override { return "clip"; }

    int currentFrame() const { return current_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    bool isPlaying() const { return playing_; }
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void stop();
    void play();
    void nextFrame();
    void prevFrame();
    void addFrameScript(int frame, std::function<void()> fn);

    void setFrames(std::vector<FrameArt> frames);
    const std::vector<FrameArt>& frames() const { return frames_; }
    // The drawing of frames that do not replace it.
    void setBaseShape(std::vector<Primitive> shape) { baseShape_ = std::move(shape); }
    void setBaseLabel(std::string label, uint32_t color, double size);
    void setBaseImage(std::string image) { baseImage_ = std::move(image); }
    // Re-applies the current frame's art.
    void refreshFrame() { enterFrame(current_, false); }

    // Moves every playing clip on the stage one frame on.
    static void advanceAll();

private:
    void enterFrame(int frame, bool runScript);
    void setPlaying(bool p);

    std::vector<FrameArt> frames_;
    std::vector<Primitive> baseShape_;
    std::string baseLabel_, baseImage_;
    uint32_t baseLabelColor_ = 0xffffff;
    double baseLabelSize_ = 14;
    int current_ = 1;
    bool playing_ = false;
    std::map<int, std::function<void()>> scripts_;
};

// A clip that takes taps as a whole: its children never are tap targets.
class Button : public MovieClip {
public:
    Button();
    explicit Button(const std::string& symbol);
    std::string kind() const override { return "button"; }
};

}  // namespace runtime
