/*
 * Runs property tweens and delayed calls from one process-wide list, which shares ownership of
 * them until they are done. Each tick, stepAll starts those whose delay has passed, renders their
 * progress and finishes those at the end. Ending is only a flag: kill, overwriting and a lost
 * target or owner set done_, and stepAll sweeps the list afterwards. User callbacks run through a
 * guard that turns exceptions into trace lines.
 */
#include "runtime/Tween.h"

#include <algorithm>

#include "runtime/Trace.h"

namespace runtime {

namespace {
constexpr double kEps = 1e-9;
double gNow = 0;
std::vector<std::shared_ptr<Tween>>& all() {
    static std::vector<std::shared_ptr<Tween>> v;
    return v;
}
// Keeps a throwing callback from breaking off the step, which would leave the remaining tweens
// unstepped. An empty function is skipped.
void safely(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        trace(std::string(what) + " failed: " + e.what());
    } catch (...) {
        trace(std::string(what) + " failed");
    }
}
}  // namespace

double Tween::now() { return gNow; }
void Tween::resetClock(double now) { gNow = now; }
size_t Tween::count() { return all().size(); }

void Tween::clearAll() {
    // Sets the flag as well as emptying the list, because callers and a running stepAll may still
    // hold these tweens.
    for (auto& t : all()) t->done_ = true;
    all().clear();
}

void Tween::add(const std::shared_ptr<Tween>& t) { all().push_back(t); }

std::shared_ptr<Tween> Tween::to(Object* target, double duration, Props props, TweenOptions opts) {
    std::shared_ptr<Tween> t(new Tween());
    t->target_ = target;
    t->hasTarget_ = target != nullptr;
    if (target) t->targetToken_ = target->token();
    if (opts.owner) { t->hasOwner_ = true; t->ownerToken_ = opts.owner->token(); }
    t->startTime_ = gNow;
    t->duration_ = std::max(0.0, duration);
    t->opts_ = std::move(opts);
    for (auto& [p, v] : props) t->tracks_.push_back({p, 0, v, true});
    add(t);
    // With neither length nor delay, everything happens before the caller gets the pointer,
    // callbacks included.
    if (t->duration_ == 0 && t->opts_.delay <= 0) {
        t->start();
        t->render(1);
        t->finish();
    }
    return t;
}

std::shared_ptr<Tween> Tween::from(Object* target, double duration, Props props, TweenOptions opts) {
    Props ends;
    // The present values become the end values. With x at 100 and a prop of x 0, the tween runs
    // from 0 to 100.
    for (auto& [p, v] : props) ends.push_back({p, target ? target->number(p) : 0});
    auto t = to(target, duration, ends, std::move(opts));
    t->fromTween_ = true;
    for (size_t i = 0; i < props.size() && i < t->tracks_.size(); ++i) t->tracks_[i].from = props[i].second;
    // Applied at once, since the first step comes only on a later tick. A tween that already
    // finished inside to() leaves the properties alone.
    if (target && !t->done_)
        for (auto& [p, v] : props) target->setNumber(p, v);
    return t;
}

std::shared_ptr<Tween> Tween::delayedCall(double delay, std::function<void()> fn, const Object* owner) {
    std::shared_ptr<Tween> t(new Tween());
    t->delayed_ = true;
    t->call_ = std::move(fn);
    if (owner) { t->hasOwner_ = true; t->ownerToken_ = owner->token(); }
    t->startTime_ = gNow;
    t->duration_ = std::max(0.0, delay);
    add(t);
    return t;
}

bool Tween::liveTargets() const {
    if (hasTarget_ && !alive(targetToken_)) return false;
    if (hasOwner_ && !alive(ownerToken_)) return false;
    return true;
}

void Tween::start() {
    started_ = true;
    if (delayed_ || !target_) return;
    // Start values are read at the first step, not at creation, so a delayed tween sets out from
    // wherever the property is by then.
    for (auto& tr : tracks_)
        if (!fromTween_) tr.from = target_->number(tr.prop);
    if (!opts_.overwrite) return;
    for (auto& other : all()) {
        // Only running tweens of the same target lose tracks; one still waiting out its delay is
        // untouched and may take over in its turn.
        if (other.get() == this || other->done_ || !other->started_ || other->target_ != target_) continue;
        bool any = false;
        for (auto& ot : other->tracks_) {
            for (auto& tr : tracks_)
                if (ot.alive && ot.prop == tr.prop) ot.alive = false;
            any = any || ot.alive;
        }
        // If x and y are running and a new tween takes x, the old one goes on with y. Once it has
        // no track left it ends without onComplete.
        if (!any && !other->tracks_.empty()) other->done_ = true;
    }
}

void Tween::render(double p) {
    double e = p >= 1 ? 1 : (opts_.ease ? opts_.ease(p) : p);
    for (auto& tr : tracks_) {
        if (!target_) break;
        if (!tr.alive) continue;
        // The end value is assigned rather than computed, so no rounding or easing error remains.
        double v = p >= 1 ? tr.to : tr.from + (tr.to - tr.from) * e;
        target_->setNumber(tr.prop, v);
    }
    safely(opts_.onUpdate, "tween update");
}

void Tween::finish() {
    // If onUpdate killed the tween during the last render, onComplete is not called. Setting done_
    // before the callback also stops a nested complete() from running it twice.
    if (done_) return;
    done_ = true;
    safely(opts_.onComplete, "tween completion");
}

void Tween::complete() {
    // When the target or owner is gone, the tween just ends, with no values set and no callbacks.
    if (done_ || !liveTargets()) { done_ = true; return; }
    if (delayed_) {
        done_ = true;
        safely(call_, "delayed call");
        return;
    }
    if (!started_) start();
    render(1);
    finish();
}

void Tween::kill() { done_ = true; }

void Tween::killTweensOf(const Object* target) {
    for (auto& t : all())
        if (!t->delayed_ && t->target_ == target) t->done_ = true;
}

std::vector<std::shared_ptr<Tween>> Tween::tweensOf(const Object* target) {
    std::vector<std::shared_ptr<Tween>> r;
    for (auto& t : all())
        if (!t->done_ && !t->delayed_ && t->target_ == target && t->liveTargets()) r.push_back(t);
    return r;
}

bool Tween::isTweening(const Object* target) { return !tweensOf(target).empty(); }

void Tween::stepAll(double now) {
    gNow = now;
    // The copy also keeps the loop valid when a callback adds tweens or clears the list.
    auto snapshot = all();  // tweens made during this step wait for the next tick
    for (auto& t : snapshot) {
        if (t->done_) continue;
        // Checked per tween inside the loop, as an earlier callback in the same step may have
        // destroyed this target.
        if (!t->liveTargets()) { t->done_ = true; continue; }
        // made during this very tick (a frame handler, a queued completion): its
        // first step is the next tick, as for one made between frames
        if (t->startTime_ + kEps >= now) continue;
        double elapsed = now - t->startTime_;
        if (t->delayed_) {
            if (elapsed + kEps >= t->duration_) {
                t->done_ = true;
                safely(t->call_, "delayed call");
            }
            continue;
        }
        // Example: made at 2 with delay 0.5 and duration 0.1, at 2.55 it has 0.05 behind it, so p
        // is 0.5.
        elapsed -= t->opts_.delay;
        if (elapsed + kEps < 0) continue;
        if (!t->started_) t->start();
        if (t->done_) continue;
        double p = t->duration_ <= 0 ? 1 : elapsed / t->duration_;
        // Accepts a hair under 1 as the end, so that rounding in the clock does not cost an extra
        // tick.
        if (p + kEps >= 1) p = 1;
        p = std::max(0.0, p);
        t->render(p);
        if (p >= 1) t->finish();
    }
    auto& v = all();
    v.erase(std::remove_if(v.begin(), v.end(), [](auto& t) { return t->done_; }), v.end());
}

}  // namespace runtime
