/*
 * Turns linear progress into eased progress with one closed formula per curve. Evaluate handles
 * both ends first, then picks the formula; the bounce and elastic families go through the two
 * helpers here. Those helpers hold only the "out" shape, and the "in" and "in-out" shapes are
 * derived from it by mirroring. No state is kept, so the same arguments give the same result.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness that meet at 1. As d * d equals n, the first reaches 1 at t =
// 1 / d.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Centres the arc on its lowest point: halfway between 1 / d and 2 / d the value is 0.75,
        // and at both ends 0.25 is added to reach 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine around 1 that dies away as t grows. The quarter-period shift makes the sine -1 at t = 0,
// so the curve starts at 0.
float ElasticOut(float t, float period) {
    // Needed even though Evaluate tests its own t: InOutElastic passes exactly 0 here at t = 0.5.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = period / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    // Besides clamping, this gives exact ends where a formula misses them: InExpo would yield
    // 2^-10 at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        // The second half is the first turned about (0.5, 0.5): 0.25 gives 0.125 and 0.75 gives
        // 0.875. The other in-out curves split at 0.5 too.
        return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4.f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        return 1 - std::pow(1 - t, 5.f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.f) / 2;
    case Ease::InExpo:
        return std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
        // Negative while t < overshoot / (overshoot + 1), about 0.63 with the default.
        return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::InOutBack: {
        // Each half is drawn at half height, so a larger factor makes up for it: with the default,
        // the dip stays about 0.1 as in InBack.
        float s = overshoot * 1.525f;
        if (t < 0.5f) {
            float u = 2 * t;
            return u * u * ((s + 1) * u - s) / 2;
        }
        float u = 2 * t - 2;
        return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InElastic:
        // Out curve reversed in both time and value.
        return 1 - ElasticOut(1 - t, period);
    case Ease::OutElastic:
        return ElasticOut(t, period);
    case Ease::InOutElastic:
        return t < 0.5f ? (1 - ElasticOut(1 - 2 * t, period)) / 2 : (1 + ElasticOut(2 * t - 1, period)) / 2;
    case Ease::InBounce:
        return 1 - BounceOut(1 - t);
    case Ease::OutBounce:
        return BounceOut(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    // Reached only by a value that matches no enumerator; it acts as Linear.
    return t;
}

} // namespace engine::tween
