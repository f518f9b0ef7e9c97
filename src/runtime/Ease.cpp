/*
 * Maps the progress t of an animation, from 0 to 1, to an eased value that starts at 0 and ends at
 * 1, up to rounding. Inputs are not clamped, so callers keep t in range. The back and elastic
 * curves leave 0..1 on the way. Some In and InOut forms are built by mirroring or halving an Out
 * form, so a change to elasticOut or bounceOut reaches its siblings; byName finds a curve from its
 * text name.
 */
#include <cmath>
#include <map>
#include <string>

#include "runtime/Ease.h"

namespace runtime::ease {

namespace {
constexpr double kBack = 1.70158;
}

double linear(double t) { return t; }
double quadIn(double t) { return t * t; }
double quadOut(double t) { return -t * (t - 2); }
// The halves meet at 0.5: the second gives -1 + 3 * 0.5 = 0.5 there.
double quadInOut(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
double cubicIn(double t) { return t * t * t; }
double cubicOut(double t) { double u = t - 1; return u * u * u + 1; }
double cubicInOut(double t) { return t < 0.5 ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1; }
double quartIn(double t) { return t * t * t * t; }
double quartOut(double t) { double u = t - 1; return 1 - u * u * u * u; }
double quartInOut(double t) { double u = t - 1; return t < 0.5 ? 8 * t * t * t * t : 1 - 8 * u * u * u * u; }
double quintIn(double t) { return t * t * t * t * t; }
double quintOut(double t) { double u = t - 1; return u * u * u * u * u + 1; }
double quintInOut(double t) { double u = t - 1; return t < 0.5 ? 16 * t * t * t * t * t : 1 + 16 * u * u * u * u * u; }
double sineIn(double t) { return 1 - std::cos(t * M_PI / 2); }
double sineOut(double t) { return std::sin(t * M_PI / 2); }
double sineInOut(double t) { return -(std::cos(M_PI * t) - 1) / 2; }
// The bare power gives 2^-10, about 0.001, at t = 0; the test makes the start exact. expoOut does
// the same for its end.
double expoIn(double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double expoOut(double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }
double expoInOut(double t) {
    if (t == 0 || t == 1) return t;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
}
// Beyond 1 the root's argument turns negative and the result is NaN.
double circIn(double t) { return 1 - std::sqrt(1 - t * t); }
double circOut(double t) { double u = t - 1; return std::sqrt(1 - u * u); }
double circInOut(double t) {
    return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
}
// Dips to about -0.1 near t = 0.42 before rising to 1.
double backIn(double t) { return t * t * ((kBack + 1) * t - kBack); }
double backOut(double t) { double u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
double backInOut(double t) {
    // The larger factor makes up for the halving below, so the dip is still about -0.1.
    double s = kBack * 1.525;
    double u = t * 2;
    if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
    u -= 2;
    return 0.5 * (u * u * ((s + 1) * u + s) + 2);
}
double elasticOut(double t) {
    if (t == 0 || t == 1) return t;
    // s is a quarter of the period p, so the sine starts at -1 and the curve at 0. At t = 1 the
    // formula would give about 1.0005, hence the early return.
    double p = 0.3, s = p / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * (2 * M_PI) / p) + 1;
}
double elasticIn(double t) { return 1 - elasticOut(1 - t); }
double elasticInOut(double t) { return t < 0.5 ? elasticIn(2 * t) / 2 : 0.5 + elasticOut(2 * t - 1) / 2; }
// Four arcs of one parabola. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1 / 2.75; the
// later ones dip to 0.75, 0.9375 and 0.984375.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) { t -= 1.5 / 2.75; return 7.5625 * t * t + 0.75; }
    if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return 7.5625 * t * t + 0.9375; }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double bounceIn(double t) { return 1 - bounceOut(1 - t); }
double bounceInOut(double t) { return t < 0.5 ? bounceIn(2 * t) / 2 : 0.5 + bounceOut(2 * t - 1) / 2; }

// Names are case-sensitive, and the strong names share the quint curves. An unknown name gives a
// null Ease, so test the result before calling it.
Ease byName(const std::string& name) {
    static const std::map<std::string, Ease> table = {
        {"linear", linear},       {"quadIn", quadIn},         {"quadOut", quadOut},
        {"quadInOut", quadInOut}, {"cubicIn", cubicIn},       {"cubicOut", cubicOut},
        {"cubicInOut", cubicInOut}, {"quartIn", quartIn},     {"quartOut", quartOut},
        {"quartInOut", quartInOut}, {"quintIn", quintIn},     {"quintOut", quintOut},
        {"quintInOut", quintInOut}, {"strongIn", quintIn},    {"strongOut", quintOut},
        {"strongInOut", quintInOut}, {"sineIn", sineIn},      {"sineOut", sineOut},
        {"sineInOut", sineInOut}, {"expoIn", expoIn},         {"expoOut", expoOut},
        {"expoInOut", expoInOut}, {"circIn", circIn},         {"circOut", circOut},
        {"circInOut", circInOut}, {"backIn", backIn},         {"backOut", backOut},
        {"backInOut", backInOut}, {"elasticIn", elasticIn},   {"elasticOut", elasticOut},
        {"elasticInOut", elasticInOut}, {"bounceIn", bounceIn}, {"bounceOut", bounceOut},
        {"bounceInOut", bounceInOut}};
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace runtime::ease
