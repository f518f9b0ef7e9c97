#pragma once
#include <cstdint>
#include <random>
#include <utility>

namespace runtime {

// The one source of randomness; seedable so runs can be repeated.
class Random {
public:
    explicit Random(uint64_t seed = 1) : eng_(seed) {}
    void seed(uint64_t s) { eng_.seed(s); }
    // [0, 1)
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(eng_); }
    // [lo, hi]
    int range(int lo, int hi) {
        if (hi < lo) std::swap(lo, hi);
        return std::uniform_int_distribution<int>(lo, hi)(eng_);
    }

private:
    std::mt19937_64 eng_;
};

}  // namespace runtime
