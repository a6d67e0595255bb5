#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace dusk::engine {
namespace {
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}
float Pow2(float t) {
    return t * t;
}
float Pow3(float t) {
    return t * t * t;
}
float Pow4(float t) {
    return t * t * t * t;
}
float Pow5(float t) {
    return t * t * t * t * t;
}
float Sine(float t) {
    return 1 - std::cos(t * kPi * 0.5f);
}
float Expo(float t) {
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float Back(float t) {
    const float s = 1.70158f;
    return t * t * ((s + 1) * t - s);
}
float Elastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float p = 0.3f;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - p / 4) * (2 * kPi) / p);
}
float Bounce(float t) {
    return 1 - OutBounce(1 - t);
}
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
}  // namespace

float Evaluate(Ease e, float t) {
    t = Clamp01(t);
    switch (e) {
        case Ease::NotSet:
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Pow2(t);
        case Ease::OutQuad:
            return Out(Pow2, t);
        case Ease::InOutQuad:
            return InOut(Pow2, t);
        case Ease::InCubic:
            return Pow3(t);
        case Ease::OutCubic:
            return Out(Pow3, t);
        case Ease::InOutCubic:
            return InOut(Pow3, t);
        case Ease::InQuart:
            return Pow4(t);
        case Ease::OutQuart:
            return Out(Pow4, t);
        case Ease::InOutQuart:
            return InOut(Pow4, t);
        case Ease::InQuint:
            return Pow5(t);
        case Ease::OutQuint:
            return Out(Pow5, t);
        case Ease::InOutQuint:
            return InOut(Pow5, t);
        case Ease::InSine:
            return Sine(t);
        case Ease::OutSine:
            return Out(Sine, t);
        case Ease::InOutSine:
            return InOut(Sine, t);
        case Ease::InExpo:
            return Expo(t);
        case Ease::OutExpo:
            return t >= 1 ? 1 : Out(Expo, t);
        case Ease::InOutExpo:
            return InOut(Expo, t);
        case Ease::InCirc:
            return Circ(t);
        case Ease::OutCirc:
            return Out(Circ, t);
        case Ease::InOutCirc:
            return InOut(Circ, t);
        case Ease::InBounce:
            return Bounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(Bounce, t);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return Out(Back, t);
        case Ease::InOutBack:
            return InOut(Back, t);
        case Ease::InElastic:
            return Elastic(t);
        case Ease::OutElastic:
            return Out(Elastic, t);
        case Ease::InOutElastic:
            return InOut(Elastic, t);
        case Ease::Spring: {
            float v = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
                      (1 + 1.2f * (1 - t));
            return t >= 1 ? 1 : v;
        }
    }
    return t;
}

}  // namespace dusk::engine
