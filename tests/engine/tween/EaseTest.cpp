/*
 * Checks the easing curves and their names. One table pairs eases with their expected values at
 * half time; it drives the tests of end points, midpoints and names, so a new ease needs a row
 * there. Clamping, failed lookups and the pulsing of the flash curves are tested separately.
 * Because Ease.h is included first, it has to compile without help from other headers.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace brimvale::engine {
namespace {

// The midpoint tells an In curve from its Out twin, since the two mirror each other and add up to
// 1: InQuad gives 0.25 and OutQuad 0.75. It may lie outside 0 to 1, as for the back and elastic
// curves.
struct EaseCase {
    Ease ease;
    float midpoint; // the textbook curve at t = 0.5
};

// Expected midpoints from the closed forms (Penner's curves; Flash as documented in Ease.h).
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 1.0f - std::sqrt(0.5f)},    {Ease::OutSine, std::sqrt(0.5f)},      {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},                     {Ease::OutQuad, 0.75f},                {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},                   {Ease::OutCubic, 0.875f},              {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},                  {Ease::OutQuart, 0.9375f},             {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},                 {Ease::OutQuint, 0.96875f},            {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f},                  {Ease::OutExpo, 0.96875f},             {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 1.0f - std::sqrt(0.75f)},   {Ease::OutCirc, std::sqrt(0.75f)},     {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f},               {Ease::OutBack, 1.0876975f},           {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f},             {Ease::OutElastic, 1.015625f},         {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f},               {Ease::OutBounce, 0.765625f},          {Ease::InOutBounce, 0.5f},
    // Flash: five pulse legs; w(0.5) is 0.5, 0.25, 0.75, 0.5 for the four spacings.
    {Ease::Flash, 0.5f},                       {Ease::InFlash, 0.5f - 0.5f * std::cos(1.25f * std::numbers::pi_v<float>)},
    {Ease::OutFlash, 0.5f - 0.5f * std::cos(3.75f * std::numbers::pi_v<float>)},                    {Ease::InOutFlash, 0.5f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // The ends need care in some curves: the plain formula for InExpo, 2^(10(t - 1)), gives
        // about 0.001 at 0, which this tolerance rejects.
        EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.midpoint, 1e-4f);
    }
}

TEST(Ease, TimeOutsideTheUnitIntervalIsClamped) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, -3.0f), 0.0f);
    // Unclamped, the back cubic at 7 would give 2.70158 * 343 - 1.70158 * 49, about 843.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InBack, 7.0f), 1.0f);
}

TEST(Ease, EveryEaseHasAUniqueNameThatLooksItselfUp) {
    std::set<std::string> names;
    for (const EaseCase& c : kCases) {
        const std::string name(EaseName(c.ease));
        // The second member is false when the name was already in the set, which exposes two eases
        // sharing a name.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(EaseFromName(name), c.ease) << name;
    }
    // The count relies on the enumerators running from 0 without gaps and on InOutFlash being the
    // last.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(Ease::InOutFlash) + 1) << "an ease is missing from the table";
}

TEST(Ease, UnknownOrMiscasedNamesFindNothing) {
    // The exact name is found, so the misses below come from the changed case and the extra
    // letters.
    EXPECT_EQ(EaseFromName("OutQuint"), Ease::OutQuint);
    EXPECT_FALSE(EaseFromName("outquint"));
    EXPECT_FALSE(EaseFromName("OutQuintic"));
    EXPECT_FALSE(EaseFromName(""));
}

TEST(Ease, FlashCurvesStayInRangeAndPulseOncePerLeg) {
    for (Ease ease : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        int crossings = 0;
        bool above = false;
        // Both ends are sampled, and the steps are fine enough to see each leg cross the middle.
        for (int i = 0; i <= 4000; ++i) {
            const float value = Evaluate(ease, static_cast<float>(i) / 4000.0f);
            EXPECT_GE(value, 0.0f);
            EXPECT_LE(value, 1.0f);
            // Counts only changes of side, so a leg that runs from 0 to 1 or back adds one
            // crossing however many samples it spans.
            if ((value > 0.5f) != above) {
                above = !above;
                ++crossings;
            }
        }
        EXPECT_EQ(crossings, kFlashLegs);
    }
}

} // namespace
} // namespace brimvale::engine
