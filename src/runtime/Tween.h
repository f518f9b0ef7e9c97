#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Ease.h"
#include "runtime/Object.h"

namespace runtime {

struct TweenOptions {
    double delay = 0;
    Ease ease = ease::quadOut;  // the default where nothing else is named
    std::function<void()> onUpdate = nullptr;
    std::function<void()> onComplete = nullptr;
    bool overwrite = true;          // a newer tween of the same property takes it over
    const Object* owner = nullptr;  // a second lifetime besides the target's
};

// Property tweens and delayed calls, timed in seconds of the runtime's clock and
// stepped only on frame ticks: the first step comes on the next tick, the last
// step sets the end value exactly.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Props = std::vector<std::pair<std::string, double>>;

    static std::shared_ptr<Tween> to(Object* target, double duration, Props props, TweenOptions opts = {});
    // Sets the properties to `props` now and tweens them back to their present values.
    static std::shared_ptr<Tween> from(Object* target, double duration, Props props, TweenOptions opts = {});
    static std::shared_ptr<Tween> delayedCall(double delay, std::function<void()> fn, const Object* owner = nullptr);

    static void killTweensOf(const Object* target);
    static std::vector<std::shared_ptr<Tween>> tweensOf(const Object* target);
    static bool isTweening(const Object* target);

    // Jumps to the end now (end values, onUpdate, onComplete).
    void complete();
    void kill();
    bool active() const { return !done_; }
    bool started() const { return started_; }
    bool isDelayedCall() const { return delayed_; }
    Object* target() const { return target_; }

    // The runtime's clock drives these.
    static void stepAll(double now);
    static double now();
    static void resetClock(double now);
    static void clearAll();
    static size_t count();

private:
    Tween() = default;
    bool liveTargets() const;
    void start();
    void render(double progress);
    void finish();
    static void add(const std::shared_ptr<Tween>& t);

    Object* target_ = nullptr;
    WeakToken targetToken_, ownerToken_;
    bool hasTarget_ = false, hasOwner_ = false;
    double startTime_ = 0, duration_ = 0;
    TweenOptions opts_;
    struct Track {
        std::string prop;
        double from = 0, to = 0;
        bool alive = true;
    };
    std::vector<Track> tracks_;
    bool fromTween_ = false;
    bool delayed_ = false;
    std::function<void()> call_;
    bool started_ = false, done_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace runtime
