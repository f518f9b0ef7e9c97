#pragma once
#include <memory>
#include <vector>

#include "quorvel/rooms/PointerHold.h"
#include "runtime/MovieClip.h"
#include "runtime/Tween.h"

namespace quorvel::rooms {
class RewardAnimation;
}

namespace quorvel::rooms::room20 {

// The synthesis machine: lid, two slots, two needles held in their windows
// while the bar fills, then the target hand-over.
class CloseupRoom20_5 : public runtime::MovieClip {
public:
    CloseupRoom20_5();

    bool room20Complete = false;
    bool coverClosed = true;
    bool puzzleStarted = false;

    std::shared_ptr<runtime::MovieClip> cover, shading, liquid, sample, black_matter, plant, liquid2, arrow1, arrow2,
        progressBar, glow, animation, room20Target;
    std::shared_ptr<runtime::DisplayObject> sample_btn, plant_btn, b1, b2;

    // Needle 1 in (0, 49) and needle 2 in (66, 115).
    static bool inWindows(double needle1, double needle2);
    void checkTempAndPressure();

    bool running() const { return running_; }
    bool completed() const { return completed_; }

private:
    enum class Step { Raise, Leak };
    struct Running {
        Step step;
        int needle;
    };

    runtime::MovieClip& needle(int n) { return n == 1 ? *arrow1 : *arrow2; }
    bool isRunning(Step step, int n) const;
    void startStep(Step step, int n);
    void stopStep(Step step, int n);
    void onFrame(runtime::Event* e);
    void onRelease(runtime::Event* e);
    void onCover(runtime::Event* e);
    void coverReleased();
    void onSample(runtime::Event* e);
    void onPlant(runtime::Event* e);
    void onButton(runtime::Event* e);
    void fadeGlow(double to);
    void resetRun();
    void complete();
    void handOver();

    // per-frame steps in the order they were started
    std::vector<Running> steps_;
    bool releaseHeard_ = false;
    bool running_ = false;  // a button press was accepted: the lid is locked
    bool buttonsLive_ = true;
    bool sampleIn_ = false, plantIn_ = false;
    bool completed_ = false, handedOver_ = false;
    runtime::TweenPtr glowTween_;
    double glowTarget_ = 0.01;
    std::shared_ptr<RewardAnimation> reward_;
    PointerHold hold_{this};
};

}  // namespace quorvel::rooms::room20
