/*
 * Maps progress from 0 to 1 to an eased value on the curve an Ease selects, and converts between
 * Ease values and their names. Most curves come from tweeny by way of Run; the exponential ones
 * get exact ends here, and the flash ones are cosine pulses computed here. A new curve needs both
 * a case in Evaluate and a row in kNames, which the two name lookups scan.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace brimvale::engine {
namespace {

using tweeny::easing;

// The size is written by hand and must match the rows: too small does not compile, while too large
// adds a row with an empty name, which EaseFromName would match for an empty string.
constexpr std::array<std::pair<Ease, std::string_view>, 35> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
    {Ease::Flash, "Flash"}, {Ease::InFlash, "InFlash"}, {Ease::OutFlash, "OutFlash"},
    {Ease::InOutFlash, "InOutFlash"},
}};

// Running from 0 to 1 makes the result the eased fraction itself, which a caller can scale to its
// own range.
template <typename Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

// Swings between 0 and 1, taking 1/kFlashLegs of w for each leg: w = 1/kFlashLegs gives (1 + 1) *
// 0.5 = 1, and twice that gives 0. An even number of legs therefore ends at 0, an odd one at 1.
float FlashPulses(float w) {
    return (1.0f - std::cos(std::numbers::pi_v<float> * kFlashLegs * w)) * 0.5f;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Progress before the start or past the end is held at that end.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return Run(easing::linear, t);
    case Ease::InSine: return Run(easing::sinusoidalIn, t);
    case Ease::OutSine: return Run(easing::sinusoidalOut, t);
    case Ease::InOutSine: return Run(easing::sinusoidalInOut, t);
    case Ease::InQuad: return Run(easing::quadraticIn, t);
    case Ease::OutQuad: return Run(easing::quadraticOut, t);
    case Ease::InOutQuad: return Run(easing::quadraticInOut, t);
    case Ease::InCubic: return Run(easing::cubicIn, t);
    case Ease::OutCubic: return Run(easing::cubicOut, t);
    case Ease::InOutCubic: return Run(easing::cubicInOut, t);
    case Ease::InQuart: return Run(easing::quarticIn, t);
    case Ease::OutQuart: return Run(easing::quarticOut, t);
    case Ease::InOutQuart: return Run(easing::quarticInOut, t);
    case Ease::InQuint: return Run(easing::quinticIn, t);
    case Ease::OutQuint: return Run(easing::quinticOut, t);
    case Ease::InOutQuint: return Run(easing::quinticInOut, t);
    // tweeny's exponential curves leave out the end guards, so they would start at 2^-10 and stop
    // 2^-10 short of the end; a fade would never quite reach zero.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : Run(easing::exponentialIn, t);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : Run(easing::exponentialOut, t);
    case Ease::InOutExpo:
        // After the clamp t is exactly 0 or 1 here, so it is its own result.
        if (t <= 0.0f || t >= 1.0f) return t;
        return Run(easing::exponentialInOut, t);
    case Ease::InCirc: return Run(easing::circularIn, t);
    case Ease::OutCirc: return Run(easing::circularOut, t);
    case Ease::InOutCirc: return Run(easing::circularInOut, t);
    // The back curves overshoot, so a result can leave the range 0 to 1.
    case Ease::InBack: return Run(easing::backIn, t);
    case Ease::OutBack: return Run(easing::backOut, t);
    case Ease::InOutBack: return Run(easing::backInOut, t);
    case Ease::InElastic: return Run(easing::elasticIn, t);
    case Ease::OutElastic: return Run(easing::elasticOut, t);
    case Ease::InOutElastic: return Run(easing::elasticInOut, t);
    case Ease::InBounce: return Run(easing::bounceIn, t);
    case Ease::OutBounce: return Run(easing::bounceOut, t);
    case Ease::InOutBounce: return Run(easing::bounceInOut, t);
    case Ease::Flash: return FlashPulses(t);
    // Warping t changes the spacing of the pulses, not their height or number: at t = 0.5 InFlash
    // has reached w = 0.25 and OutFlash 0.75.
    case Ease::InFlash: return FlashPulses(t * t);
    case Ease::OutFlash: return FlashPulses(1.0f - (1.0f - t) * (1.0f - t));
    case Ease::InOutFlash: return FlashPulses(Run(easing::quadraticInOut, t));
    }
    // Reached only by a value that matches no case above, which is then eased linearly.
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : kNames) {
        if (value == ease) return name;
    }
    // No row has this name, so EaseFromName does not turn it back into a curve.
    return "Unknown";
}

// The match is exact, case included: "InQuad" is found, "inquad" gives nullopt.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [value, entryName] : kNames) {
        if (entryName == name) return value;
    }
    return std::nullopt;
}

} // namespace brimvale::engine
