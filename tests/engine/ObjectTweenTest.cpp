#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/ObjectTweens.h"

using namespace brimvale::engine;

// The frame loop runs tweens on game time: a sequence of a move, an interval and a callback
// lands on its values at the right frames, and killing by object stops all of it.
TEST(ObjectTweens, SequenceOnGameTimeAndKillByObject)
{
    Engine engine;
    auto coin = engine.CreateObject("Coin");
    bool arrived = false;
    Sequence flight;
    flight.Append(MoveTo(*coin, {10, 0}, 1.0f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { arrived = true; });
    engine.Tweens().Play(flight);

    engine.Advance(0.5);
    EXPECT_NEAR(coin->GetTransform().Position().x, 5.0f, 0.2f);
    engine.Advance(0.9);
    EXPECT_FLOAT_EQ(coin->GetTransform().Position().x, 10.0f);
    EXPECT_FALSE(arrived);
    engine.Advance(0.2);
    EXPECT_TRUE(arrived);

    engine.Tweens().Play(ScaleTo(*coin, {3, 3}, 1.0f).SetLoops(-1));
    engine.Advance(0.3);
    EXPECT_EQ(engine.Tweens().Kill(coin.Get(), false), 1);
    const Vec2 scale = coin->GetTransform().LocalScale();
    engine.Advance(1.0);
    EXPECT_EQ(coin->GetTransform().LocalScale(), scale);
}

TEST(ObjectTweens, TweenOfADestroyedObjectIsDroppedSilently)
{
    Engine engine;
    auto label = engine.CreateObject("Label");
    engine.Tweens().Play(RotateTo(*label, 720, 1.0f));
    engine.Advance(0.25);
    engine.DestroyNow(*label);
    EXPECT_NO_THROW(engine.Advance(1.0));
    EXPECT_EQ(engine.Tweens().PlayingCount(), 0);
}
