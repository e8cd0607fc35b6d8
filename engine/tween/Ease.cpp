/*
 * Computes the easing curves that shape a tween's progress. Easing::Evaluate settles both ends
 * itself and passes only progress strictly between 0 and 1 to EvaluateCurve, which picks the
 * formula. Each Out curve is its In curve mirrored, 1 - f(1 - t), and each InOut curve joins two
 * halves that meet at 0.5. The work is done in double and no state is kept.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace zv {
namespace {

constexpr double kPi = std::numbers::pi;
// Overshoot of the Back curves (about 10 %), and its scaled form for InOutBack.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four arcs of one parabola. n equals d squared, so the first arc reaches exactly 1 at t = 1/d.
// The later ones are shifted to bottom out at 0.75, 0.9375 and 0.984375, each dip a quarter as
// deep as the one before.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// In, out and in-out forms of t^power.
double InPower(double t, int power) {
    return std::pow(t, power);
}
double OutPower(double t, int power) {
    return 1.0 - std::pow(1.0 - t, power);
}
double InOutPower(double t, int power) {
    // The factor 2^(power - 1) makes the first half end at 0.5: for power 3, 4 * 0.125. The second
    // half mirrors it: t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    return t < 0.5 ? std::pow(2.0, power - 1) * std::pow(t, power)
                   : 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

// At t = 0 the formula gives 2^-11, not 0, which is why Evaluate has to pin the ends.
double InOutExpo(double t) {
    return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
}

// Both roots get values within 0..1 as long as t is in 0..1; far enough outside, they would give
// NaN.
double InOutCirc(double t) {
    return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                   : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2.0)) + 1.0) / 2.0;
}

// A sine with a period of 0.3 whose size doubles every 0.1 of progress. The offset 10.75 puts the
// sine at -1 when t = 1, so the curve ends on 1.
double InElastic(double t) {
    return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * (2.0 * kPi / 3.0));
}
double OutElastic(double t) {
    return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * (2.0 * kPi / 3.0)) + 1.0;
}
double InOutElastic(double t) {
    // At t = 0.5 this sine is -1, so both halves give 0.5 and join without a jump.
    const double s = std::sin((20.0 * t - 11.125) * (2.0 * kPi / 4.5));
    return t < 0.5 ? -std::pow(2.0, 20.0 * t - 10.0) * s / 2.0
                   : std::pow(2.0, -20.0 * t + 10.0) * s / 2.0 + 1.0;
}

// Negative until t = kBack / (kBack + 1), about 0.63: the value first backs away from its goal.
double InBack(double t) {
    return (kBack + 1.0) * t * t * t - kBack * t * t;
}
double OutBack(double t) {
    return 1.0 - InBack(1.0 - t);
}
double InOutBack(double t) {
    const double u = 2.0 * t;
    return t < 0.5 ? u * u * ((kBackInOut + 1.0) * u - kBackInOut) / 2.0
                   : ((u - 2.0) * (u - 2.0) * ((kBackInOut + 1.0) * (u - 2.0) + kBackInOut) + 2.0) / 2.0;
}

double EvaluateCurve(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return (1.0 - std::cos(kPi * t)) / 2.0;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // The second half squeezes OutBounce into 0.5..1: t = 0.75 gives (1 + OutBounce(0.5))
            // / 2 = (1 + 0.765625) / 2, about 0.883.
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a number cast to Ease that names no curve; it then acts as Linear.
    return t;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // The exponential and elastic curves only approach their ends: pin them so a finished tween
    // lands exactly on its end value.
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(EvaluateCurve(ease, static_cast<double>(t)));
}

}  // namespace zv
