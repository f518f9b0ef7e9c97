/*
 * Names the easing curves as plain functions of one shared signature, so that a curve can be
 * stored, passed on and looked up by name as a bare function pointer. A lookup can give nullptr,
 * so its result has to be tested before it is called.
 */
#pragma once
#include <functional>

namespace runtime {

// Easing curves: progress 0..1 in, eased progress out.
using Ease = double (*)(double);

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);
double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);
double circIn(double t);
double circOut(double t);
double circInOut(double t);
// Overshoot takes the eased value outside 0..1 for part of the run.
double backIn(double t);   // overshoot 1.70158
double backOut(double t);
double backInOut(double t);
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
// By name ("quadOut", "Back.easeIn", ...); nullptr when unknown.
Ease byName(const std::string& name);
}  // namespace ease

}  // namespace runtime
