/*
 * Plays clips made of frames by laying each frame's art over the clip's base art. Jumps, steps and
 * playback all go through enterFrame(), which redraws and, when asked, runs the frame's script.
 * setPlaying() puts a clip on one process-wide list, and each advanceAll() call moves the listed
 * clips that are playing and on stage by one frame.
 */
#include "runtime/MovieClip.h"

#include <algorithm>

#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace runtime {

namespace {
// The raw pointer may be followed only while its token is alive; a destroyed clip stays listed
// until advanceAll() drops it.
std::vector<std::pair<MovieClip*, WeakToken>>& playingClips() {
    static std::vector<std::pair<MovieClip*, WeakToken>> v;
    return v;
}
}  // namespace

MovieClip::MovieClip() { frames_.resize(1); }

MovieClip::MovieClip(const std::string& symbol) {
    frames_.resize(1);
    Library::get().build(*this, symbol);
}

MovieClip::~MovieClip() = default;

void MovieClip::setFrames(std::vector<FrameArt> frames) {
    frames_ = std::move(frames);
    if (frames_.empty()) frames_.resize(1);
    current_ = std::clamp(current_, 1, totalFrames());
    enterFrame(current_, false);
}

void MovieClip::setBaseLabel(std::string label, uint32_t color, double size) {
    baseLabel_ = std::move(label);
    baseLabelColor_ = color;
    baseLabelSize_ = size;
}

void MovieClip::enterFrame(int frame, bool runScript) {
    current_ = std::clamp(frame, 1, totalFrames());
    const FrameArt& f = frames_[current_ - 1];
    const auto& shape = f.shape ? *f.shape : baseShape_;
    // Skipped when there is nothing to draw or wipe; otherwise drawings that other code put into
    // graphics() are lost here.
    if (!shape.empty() || !graphics().empty() || f.shape) {
        graphics().clear();
        for (auto& p : shape) graphics().add(p);
    }
    if (totalFrames() > 1 || f.label || !baseLabel_.empty())
        setLabel(f.label ? *f.label : baseLabel_, f.labelColor ? *f.labelColor : baseLabelColor_, baseLabelSize_);
    setImage(f.image ? *f.image : baseImage_);
    // Visibility carries over: a child hidden on frame 2 stays hidden on frame 3 unless that frame
    // shows it. A name in both lists ends up hidden.
    for (auto& n : f.show)
        if (auto* c = getChildByName(n)) c->setVisible(true);
    for (auto& n : f.hide)
        if (auto* c = getChildByName(n)) c->setVisible(false);
    markDirty();
    if (runScript) {
        auto it = scripts_.find(current_);
        if (it != scripts_.end()) {
            // A copy, since the script may replace or erase its own entry through addFrameScript()
            // while running.
            auto fn = it->second;
            try {
                fn();
            } catch (const std::exception& e) {
                trace(std::string("frame script failed: ") + e.what());
            } catch (...) {
                trace("frame script failed");
            }
        }
    }
}

void MovieClip::setPlaying(bool p) {
    if (p == playing_) return;
    playing_ = p;
    if (!p) return;
    // A clip stopped and restarted between two advanceAll() calls is still listed; a second entry
    // would move it twice per call.
    for (auto& [clip, tok] : playingClips())
        if (clip == this && alive(tok)) return;
    playingClips().emplace_back(this, token());
}

void MovieClip::gotoAndStop(int frame) {
    setPlaying(false);
    enterFrame(frame, true);
}

void MovieClip::gotoAndPlay(int frame) {
    // Set before the frame is entered, so a stop() in that frame's script holds.
    setPlaying(true);
    enterFrame(frame, true);
}

void MovieClip::stop() { setPlaying(false); }
void MovieClip::play() { setPlaying(totalFrames() > 1); }

void MovieClip::nextFrame() {
    setPlaying(false);
    if (current_ < totalFrames()) enterFrame(current_ + 1, true);
}

void MovieClip::prevFrame() {
    setPlaying(false);
    if (current_ > 1) enterFrame(current_ - 1, true);
}

void MovieClip::addFrameScript(int frame, std::function<void()> fn) {
    if (fn) scripts_[frame] = std::move(fn);
    else scripts_.erase(frame);
}

void MovieClip::advanceAll() {
    auto& v = playingClips();
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](auto& e) { return !alive(e.second) || !e.first->playing_; }),
            v.end());
    // Scripts can start clips and so grow the list, which would break a loop over the list itself.
    auto snapshot = v;
    for (auto& [clip, tok] : snapshot) {
        // Tested again because an earlier script in this pass may have stopped or destroyed the
        // clip.
        if (!alive(tok) || !clip->playing_ || !clip->onStage()) continue;
        if (clip->totalFrames() <= 1) continue;  // nowhere to move: frame 1 is not entered again
        int next = clip->current_ >= clip->totalFrames() ? 1 : clip->current_ + 1;
        clip->enterFrame(next, true);
    }
}

Button::Button() { setMouseChildren(false); }
Button::Button(const std::string& symbol) : MovieClip(symbol) { setMouseChildren(false); }

}  // namespace runtime
