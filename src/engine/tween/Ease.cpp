/*
 * Maps a tween's progress, a float t, to eased progress for a chosen curve, and maps each curve to
 * its name as text. The bounds check in Evaluate comes first, so the curve functions work strictly
 * between 0 and 1. Most families are written once as an "in" curve that starts slowly; Out and
 * InOut derive the mirrored and two-sided forms from it. Sine, Elastic, Back and Bounce have some
 * forms written out directly. Nothing here keeps state, so a result depends on its arguments
 * alone.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace sup {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// The two-sided Back curve uses a larger constant because each half is scaled by 0.5, which would
// otherwise shrink the overshoot too.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

// Four parabolas joined end to end. Since n equals d squared, the first reaches exactly 1 at t =
// 1/d (about 0.364). Each later arc is centred by the subtraction and lifted so that it touches 1
// at both ends: the second dips to 0.75, because (0.5/d)² * n = 0.25. Changing one constant alone
// opens a jump between the arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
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

// A sine wave whose size doubles every tenth of progress. The shift s is a quarter period, so at t
// = 1 the sine is -1 and the result is 1. Near t = 0 it comes to about -0.0005, not 0, which is
// why Evaluate handles the ends itself.
float InElastic(float t) {
    const float s = kElasticPeriod / 4.0f;
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / kElasticPeriod);
}

// The same wave dying away around 1: at t = 0 the sine is -1, giving -1 + 1 = 0.
float OutElastic(float t) {
    const float s = kElasticPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / kElasticPeriod) + 1.0f;
}

float InOutElastic(float t) {
    const float p = kElasticInOutPeriod;
    const float s = p / 4.0f;
    // Progress becomes -1 to 1, growing in the first half and decaying in the second. Both
    // branches give 0.5 at u = 0, where wave is -1, so the halves meet.
    const float u = t * 2.0f - 1.0f;
    const float wave = std::sin((u - s) * (2.0f * kPi) / p);
    if (u < 0) return -0.5f * std::pow(2.0f, 10.0f * u) * wave;
    return 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

// Plays the "in" curve at double speed and half height, then its point reflection. With InPow2, t
// = 0.25 gives 0.25 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InPow2(float t) {
    return t * t;
}
float InPow3(float t) {
    return t * t * t;
}
float InPow4(float t) {
    return t * t * t * t;
}
float InPow5(float t) {
    return t * t * t * t * t;
}
float InSineF(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}
float InExpoF(float t) {
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}
// The root needs t no greater than 1; Evaluate's bounds and the way Out and InOut rescale t keep
// it so.
float InCircF(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
// Goes below 0 before rising, as the bracket is negative until t is about 0.63: t = 0.5 gives
// about -0.088. Callers must accept values outside 0 to 1.
float InBackF(float t) {
    return t * t * ((kBack + 1.0f) * t - kBack);
}
float InBounceF(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Reflects an "in" curve through the centre, so its slow start becomes a slow finish.
float Out(float (*in)(float), float t) {
    return 1.0f - in(1.0f - t);
}

float InOutBack(float t) {
    const float s = kBackInOut;
    t *= 2.0f;
    // Both halves meet at 0.5: at the midpoint t is 1 here, and the second half shifts it to -1,
    // where the bracket gives -1 and the sum is 0.5 * (-1 + 2).
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Exact ends for every curve (Expo and Elastic would otherwise miss them by a hair), and a
    // NaN progress reads as the start.
    if (!(t > 0.0f)) return 0.0f;
    // From here on t is strictly between 0 and 1. The result may still leave that range for Back
    // and Elastic.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSineF(t);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return InPow2(t);
        case Ease::OutQuad:
            return Out(InPow2, t);
        case Ease::InOutQuad:
            return InOut(InPow2, t);
        case Ease::InCubic:
            return InPow3(t);
        case Ease::OutCubic:
            return Out(InPow3, t);
        case Ease::InOutCubic:
            return InOut(InPow3, t);
        case Ease::InQuart:
            return InPow4(t);
        case Ease::OutQuart:
            return Out(InPow4, t);
        case Ease::InOutQuart:
            return InOut(InPow4, t);
        case Ease::InQuint:
            return InPow5(t);
        case Ease::OutQuint:
            return Out(InPow5, t);
        case Ease::InOutQuint:
            return InOut(InPow5, t);
        case Ease::InExpo:
            return InExpoF(t);
        case Ease::OutExpo:
            return Out(InExpoF, t);
        case Ease::InOutExpo:
            return InOut(InExpoF, t);
        case Ease::InCirc:
            return InCircF(t);
        case Ease::OutCirc:
            return Out(InCircF, t);
        case Ease::InOutCirc:
            return InOut(InCircF, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            return InBackF(t);
        case Ease::OutBack:
            return Out(InBackF, t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return InBounceF(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounceF, t);
    }
    // A value that matches no enumerator falls back to linear progress.
    return t;
}

// Returns string literals, so the caller neither frees nor copies them to keep them. A value
// outside the enumerators gives "Unknown".
const char* ToString(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InQuart:
            return "InQuart";
        case Ease::OutQuart:
            return "OutQuart";
        case Ease::InOutQuart:
            return "InOutQuart";
        case Ease::InQuint:
            return "InQuint";
        case Ease::OutQuint:
            return "OutQuint";
        case Ease::InOutQuint:
            return "InOutQuint";
        case Ease::InExpo:
            return "InExpo";
        case Ease::OutExpo:
            return "OutExpo";
        case Ease::InOutExpo:
            return "InOutExpo";
        case Ease::InCirc:
            return "InCirc";
        case Ease::OutCirc:
            return "OutCirc";
        case Ease::InOutCirc:
            return "InOutCirc";
        case Ease::InElastic:
            return "InElastic";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::InOutElastic:
            return "InOutElastic";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InBounce:
            return "InBounce";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InOutBounce:
            return "InOutBounce";
    }
    return "Unknown";
}

}  // namespace sup
