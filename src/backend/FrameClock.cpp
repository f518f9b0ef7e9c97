/*
 * Turns elapsed time into a count of fixed ticks: next_ is when the next tick falls due, and due()
 * moves it past the ticks it hands out.
 */
#include "backend/FrameClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace backend {

double FrameClock::steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

FrameClock::FrameClock(Now now, int maxCatchUp) : now_(now ? std::move(now) : Now(steadySeconds)), max_(std::max(1, maxCatchUp)) {
    reset();
}

void FrameClock::reset() { next_ = now_(); }

int FrameClock::due() {
    double t = now_();
    if (t < next_) return 0;
    // At 2.5 steps past next_, floor gives 2 and the tick due at next_ itself makes 3; next_ then
    // lies half a step ahead.
    long n = long(std::floor((t - next_) / kStep)) + 1;
    if (n > max_) {
        next_ = t + kStep;
        return max_;
    }
    next_ += double(n) * kStep;
    return int(n);
}

double FrameClock::secondsToNext() const { return std::max(0.0, next_ - now_()); }

}  // namespace backend
