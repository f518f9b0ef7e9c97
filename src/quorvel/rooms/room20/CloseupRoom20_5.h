#pragma once
#include <memory>
#include <vector>

#include "quorvel/rooms/PointerHold.h"
#include "quorvel/rooms/Closeup.h"
#include "runtime/Tween.h"

namespace quorvel::rooms {
class RewardAnimation;
class Room20;
}  // namespace quorvel::rooms

namespace quorvel::rooms::room20 {

// The synthesis machine: lid, two slots, two needles held in their windows
// while the bar fills, then the target hand-over.
class CloseupRoom20_5 : public Closeup<CloseupRoom20_5, Room20> {
public:
    static constexpr const char* libraryName = "quorvel.rooms.room20::CloseupRoom20_5";
    CloseupRoom20_5();

    bool room20Complete = false;
    bool coverClosed = true;
    bool puzzleStarted = false;

    Clip cover{this, "cover"}, shading{this, "shading"}, liquid{this, "liquid"}, sample{this, "sample"},
        black_matter{this, "black_matter"}, plant{this, "plant"}, liquid2{this, "liquid2"}, arrow1{this, "arrow1"},
        arrow2{this, "arrow2"}, progressBar{this, "progressBar"}, glow{this, "glow"}, animation{this, "animation"},
        room20Target{this, "animation.room20Target"};
    Spot sample_btn{this, "sample_btn"}, plant_btn{this, "plant_btn"}, b1{this, "b1"}, b2{this, "b2"};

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
    void onCover();
    void coverReleased();
    void onSample();
    void onPlant();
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
