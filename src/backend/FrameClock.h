#pragma once
#include <functional>

namespace backend {

// Paces the runtime's fixed ticks (60 a second) against a steady clock. After
// a slow frame the missed ticks run back to back, up to a cap; time beyond the
// cap is dropped, so the game slows down but never skips a tick.
class FrameClock {
public:
    using Now = std::function<double()>;  // seconds
    static constexpr double kStep = 1.0 / 60;

    explicit FrameClock(Now now = {}, int maxCatchUp = 6);
    // Ticks to run now.
    int due();
    // Seconds until the next tick is due (0 when one is due now).
    double secondsToNext() const;
    // Starts over: the next tick is due now.
    void reset();

    static double steadySeconds();

private:
    Now now_;
    int max_;
    double next_ = 0;
};

}  // namespace backend
