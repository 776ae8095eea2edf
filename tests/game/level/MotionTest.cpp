#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/UiRect.h"
#include "game/level/motion/HammerAnimation.h"
#include "game/level/motion/JumpAnimation.h"
#include "game/level/motion/Motions.h"
#include "game/level/motion/ScaleAnimation.h"
#include "game/level/motion/WavyAnimation.h"

namespace brimvale::game {
namespace {

// A step of a motion starts on the frame after the one before ended, so the checks follow the
// extremes a value reaches over a stretch of frames rather than its value at an exact time.
struct Span {
    float Low = 1e9f;
    float High = -1e9f;
};

// The four decorative motions on the real frame loop and tweens, with their defaults.
class MotionTest : public ::testing::Test {
protected:
    MotionTest() { engine.SetRethrowFaults(true); }
    ~MotionTest() override { engine.DestroyAllObjects(); }

    engine::Transform& T() { return object->GetTransform(); }

    // Runs frames of 1/60 s for `seconds`, noting how low and high `value` goes.
    template <class F>
    Span Follow(double seconds, F value)
    {
        Span span;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            engine.Advance(1.0 / 60);
            span.Low = std::min(span.Low, value());
            span.High = std::max(span.High, value());
        }
        return span;
    }

    engine::Engine engine;
    engine::Handle<engine::Object> object = engine.CreateObject("Thing");
};

TEST_F(MotionTest, TheHammerSwingsOutAndBackAndSnapsBackWhenDisabled)
{
    T().SetLocalRotation(10);
    auto hammer = object->AddComponent<HammerAnimation>();
    engine.Advance(0.2);
    EXPECT_NEAR(T().LocalRotation(), 60, 0.01); // forward in 0.2 s
    EXPECT_EQ(hammer->Direction(), -1);
    engine.Advance(0.3);
    EXPECT_NEAR(T().LocalRotation(), 0, 0.01); // back in 0.3 s
    engine.Advance(0.1);
    EXPECT_GT(T().LocalRotation(), 0);

    hammer->SetEnabled(false);
    EXPECT_FLOAT_EQ(T().LocalRotation(), 10);
    engine.Advance(0.5);
    EXPECT_FLOAT_EQ(T().LocalRotation(), 10);
    hammer->SetEnabled(true);
    EXPECT_EQ(hammer->Direction(), 1); // it resumes where it was, forward
}

TEST_F(MotionTest, AHopRisesWhileGrowingFallsAndRestsAsLongAsAHop)
{
    T().SetLocalPosition({3, 4});
    object->AddComponent<JumpAnimation>();
    float peakScale = 0;
    float heightAtPeak = 0;
    int restingFrames = 0;
    bool landed = false;
    for (int frame = 0; frame < 84; ++frame) { // 1.4 s: one hop and its rest
        engine.Advance(1.0 / 60);
        const float y = T().LocalPosition().y;
        if (T().LocalScale().x > peakScale) {
            peakScale = T().LocalScale().x;
            heightAtPeak = y;
        }
        landed = landed || (peakScale > 1.19f && y == 0);
        restingFrames += landed && y == 0 && T().LocalScale().x == 1 ? 1 : 0;
    }
    EXPECT_FLOAT_EQ(T().LocalPosition().x, 0); // it hops about its parent's origin
    EXPECT_FLOAT_EQ(peakScale, 1.2f);
    EXPECT_FLOAT_EQ(heightAtPeak, 20);
    EXPECT_GE(restingFrames, 40); // 0.7 s, give or take the frames between the steps
    EXPECT_LE(restingFrames, 46);
    EXPECT_GT(Follow(0.2, [&] { return T().LocalPosition().y; }).High, 5); // and up again
}

TEST_F(MotionTest, APulseWithoutLoopGrowsOnceAndAResetShrinksAndGrowsOnceMore)
{
    auto pulse = object->AddComponent<ScaleAnimation>();
    pulse->IsLoop = false;
    const auto scale = [&] { return T().LocalScale().x; };
    EXPECT_FLOAT_EQ(Follow(0.6, scale).High, 1.1f);
    const Span stays = Follow(2, scale);
    EXPECT_FLOAT_EQ(stays.Low, 1.1f);
    pulse->ResetScale();
    EXPECT_FLOAT_EQ(Follow(0.55, scale).Low, 1);
    EXPECT_FLOAT_EQ(Follow(0.6, scale).High, 1.1f);
    EXPECT_FLOAT_EQ(Follow(2, scale).Low, 1.1f);
}

TEST_F(MotionTest, ALoopingPulseGoesBetweenItsOwnScaleAndThePeak)
{
    T().SetLocalScale({2, 2});
    object->AddComponent<ScaleAnimation>()->SetEndValue({3, 3});
    const Span pulse = Follow(3, [&] { return T().LocalScale().x; });
    EXPECT_FLOAT_EQ(pulse.High, 3);
    EXPECT_FLOAT_EQ(pulse.Low, 2);
}

TEST_F(MotionTest, AFloatRisesAndSinksUpwardsOnTheScreenInTheWorldAndOnACanvas)
{
    auto element = engine.CreateObject("Element");
    element->AddComponent<engine::UiRect>();
    for (auto* thing : {object.Get(), element.Get()}) {
        thing->GetTransform().SetLocalPosition({0, 5});
        thing->AddComponent<WavyAnimation>();
    }
    Span world;
    const Span canvas = Follow(3, [&] {
        const float y = T().LocalPosition().y;
        world.Low = std::min(world.Low, y);
        world.High = std::max(world.High, y);
        return element->GetTransform().LocalPosition().y;
    });
    EXPECT_FLOAT_EQ(world.Low, 5);
    EXPECT_FLOAT_EQ(world.High, 5.2f); // world: y up
    EXPECT_FLOAT_EQ(canvas.Low, 4.8f); // canvas: y down
    EXPECT_FLOAT_EQ(canvas.High, 5);
}

TEST_F(MotionTest, AnAuthoredSettingOverridesOnlyWhatItGives)
{
    AddMotion(*object, {MotionType::Swing, 0.5f, 30, 0});
    auto hammer = object->GetComponent<HammerAnimation>();
    ASSERT_TRUE(hammer);
    EXPECT_FLOAT_EQ(hammer->DurationForward, 0.5f);
    EXPECT_FLOAT_EQ(hammer->AngleForward, 30);
    EXPECT_FLOAT_EQ(hammer->DurationBackward, 0.3f);
    engine.Advance(0.5);
    EXPECT_NEAR(T().LocalRotation(), 30, 0.01);

    auto other = engine.CreateObject("Other");
    AddMotion(*other, {MotionType::None, 1, 1, 1});
    EXPECT_EQ(other->ComponentCount(), 0u);
}

} // namespace
} // namespace brimvale::game
