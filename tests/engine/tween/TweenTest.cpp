/*
 * Checks single tweens: where they start, what they write at given times, and that they stop
 * exactly on their end value. Each test makes a tween with one of the Tween factories, plays it on
 * a fresh TweenManager and advances time by hand. Probe supplies the getter and setter and keeps
 * the history of writes, which lets a test judge the whole path and not just the last value. Exact
 * comparisons are used where a tween must land on its end, and tolerances where a value is
 * computed on the way.
 */
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace brimvale::engine {
namespace {

using testing::PlayFor;
using testing::Probe;

TEST(Tween, MovesLinearlyAndStopsOnTheEndValue) {
    TweenManager tweens;
    Probe<float> probe;
    int completions = 0;
    const TweenHandle handle = tweens.Play(
        Tween::FromTo(0.0f, 10.0f, 2.0f, probe.Set()).SetEase(Ease::Linear).OnComplete([&] { ++completions; }));

    tweens.Advance(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 2.5f);
    tweens.Advance(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 5.0f);
    EXPECT_TRUE(handle.IsAlive());
    // This makes 2.5 s in total, past the 2 s duration, and the surplus must not carry the value
    // beyond 10.
    tweens.Advance(1.5f);
    EXPECT_EQ(probe.value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.IsAlive());

    const std::size_t writes = probe.written.size();
    tweens.Advance(1.0f);
    EXPECT_EQ(probe.written.size(), writes);
    EXPECT_EQ(tweens.PlayingCount(), 0);
}

TEST(Tween, AppliesItsEase) {
    struct Case {
        Ease ease;
        float atHalfTime;
    };
    // At half time Linear gives 0.5, OutQuad 1 - 0.5 * 0.5 = 0.75 and InCubic 0.5 * 0.5 * 0.5 =
    // 0.125 of the way. InBack first pulls back, so its value lies below the start and must not be
    // clamped to the range.
    for (const Case& c : {Case{Ease::Linear, 5.0f}, Case{Ease::OutQuad, 7.5f}, Case{Ease::InCubic, 1.25f},
                          Case{Ease::InBack, -0.876975f}}) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        TweenManager tweens;
        Probe<float> probe;
        tweens.Play(Tween::FromTo(0.0f, 10.0f, 2.0f, probe.Set()).SetEase(c.ease));
        tweens.Advance(1.0f);
        EXPECT_NEAR(probe.value, c.atHalfTime, 1e-4f);
    }
}

TEST(Tween, ReadsItsStartWhenItStartsAfterTheDelay) {
    TweenManager tweens;
    Probe<float> probe;
    tweens.Play(Tween::To(probe.Get(), probe.Set(), 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f));

    tweens.Advance(0.5f);
    EXPECT_TRUE(probe.written.empty());
    probe.value = 4.0f; // moved by something else while the tween waits
    // The delay ends exactly here, and the start is read now as 4. Read at Play, it would have
    // been 0.
    tweens.Advance(0.5f);
    EXPECT_FLOAT_EQ(probe.value, 4.0f);
    tweens.Advance(0.5f);
    // Halfway from 4 to 10 is 7; a start of 0 would give 5.
    EXPECT_FLOAT_EQ(probe.value, 7.0f);
}

TEST(Tween, RelativeEndIsAnOffsetFromTheStart) {
    TweenManager tweens;
    Probe<Vec2> probe;
    probe.value = {2.0f, -1.0f};
    // The end becomes (2, -1) + (5, 1) = (7, 0).
    tweens.Play(Tween::To(probe.Get(), probe.Set(), Vec2{5.0f, 1.0f}, 1.0f).SetRelative());
    PlayFor(tweens, 1.5f);
    EXPECT_EQ(probe.value, (Vec2{7.0f, 0.0f}));
}

TEST(Tween, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        float time;
        float expected;
        bool alive;
    };
    // At 1.25 s the second loop is a quarter done: Restart stands at 2.5, Yoyo at 10 - 2.5 = 7.5.
    // At 2 s both are finished, and Yoyo ends on 0 because its second loop runs backwards.
    const Case cases[] = {
        {LoopType::Restart, 1.25f, 2.5f, true},
        {LoopType::Yoyo, 1.25f, 7.5f, true},
        {LoopType::Restart, 2.0f, 10.0f, false},
        {LoopType::Yoyo, 2.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type == LoopType::Yoyo ? "yoyo at " : "restart at ") + std::to_string(c.time));
        TweenManager tweens;
        Probe<float> probe;
        const TweenHandle handle =
            tweens.Play(Tween::FromTo(0.0f, 10.0f, 1.0f, probe.Set()).SetEase(Ease::Linear).SetLoops(2, c.type));
        // A single step covers the whole time, so the first loop's boundary is crossed within one
        // frame.
        tweens.Advance(c.time);
        EXPECT_FLOAT_EQ(probe.value, c.expected);
        EXPECT_EQ(handle.IsAlive(), c.alive);
    }
}

TEST(Tween, UpdateFollowsEveryWriteAndCompleteComesOnceAtTheEnd) {
    TweenManager tweens;
    Probe<float> probe;
    std::vector<std::string> log;
    // The setter logs straight into the same list as the callbacks, which makes their order
    // relative to the writes visible.
    tweens.Play(Tween::FromTo(0.0f, 1.0f, 0.25f, [&](float v) { log.push_back("set " + std::to_string(v)); })
                    .SetEase(Ease::Linear)
                    .OnUpdate([&] { log.push_back("update"); })
                    .OnComplete([&] { log.push_back("complete"); }));
    // Two frames fill the 0.25 s. The other two come after the end and must add nothing to the
    // log.
    for (int i = 0; i < 4; ++i) tweens.Advance(0.125f);
    const std::vector<std::string> expected{"set 0.500000", "update", "set 1.000000", "update", "complete"};
    EXPECT_EQ(log, expected);
}

TEST(Tween, RotationBeyond360TurnsEveryDegree) {
    TweenManager tweens;
    Probe<float> angle;
    // Without a mode the angle is taken as it stands, so 720 means two full turns and is not
    // reduced to 0.
    tweens.Play(Tween::Rotate(angle.Get(), angle.Set(), 720.0f, 2.0f).SetEase(Ease::Linear));
    tweens.Advance(1.0f);
    EXPECT_FLOAT_EQ(angle.value, 360.0f);
    PlayFor(tweens, 1.5f);
    EXPECT_EQ(angle.value, 720.0f);
    // An angle wrapped at 360 would drop back at some point and break the order.
    EXPECT_TRUE(std::is_sorted(angle.written.begin(), angle.written.end()));
}

TEST(Tween, ShortestRotationGoesTheShortWayRound) {
    TweenManager tweens;
    Probe<float> angle;
    angle.value = 350.0f;
    // From 350 the short way to 10 is 20 degrees forward, through 360 to 370. Halfway is 360,
    // which fmod turns into 0.
    tweens.Play(Tween::Rotate(angle.Get(), angle.Set(), 10.0f, 1.0f, RotateMode::Shortest).SetEase(Ease::Linear));
    tweens.Advance(0.5f);
    EXPECT_FLOAT_EQ(std::fmod(angle.value, 360.0f), 0.0f);
    PlayFor(tweens, 1.0f);
    EXPECT_NEAR(std::fmod(angle.value, 360.0f), 10.0f, 1e-4f);
    // Going the long way would pass through lower angles. The bound also rules out wrapping, since
    // a written 10 would fail it.
    for (float written : angle.written) EXPECT_GE(written, 350.0f);
}

TEST(Tween, JumpHopsOverTheLineAndLandsExactlyOnTheEnd) {
    // Values for which start + (end - start) * 1 misses end by a rounding step.
    const Vec2 start{-0.4f, 0.3f};
    const Vec2 end{1.7f, -1.3f};
    {
        TweenManager tweens;
        Probe<Vec2> probe;
        probe.value = start;
        // Three hops in 1.2 s take 0.4 s each, so 0.2 s is the top of the first one and one sixth
        // of the way along the line.
        tweens.Play(Tween::Jump(probe.Get(), probe.Set(), end, 2.0f, 3, 1.2f).SetEase(Ease::Linear));
        tweens.Advance(0.2f); // top of the first hop
        // The hop height of 2 is added to the y that the straight line has at that moment.
        EXPECT_NEAR(probe.value.y, start.y + (end.y - start.y) / 6.0f + 2.0f, 1e-4f);
        tweens.Advance(0.2f); // landing of the first hop, back on the line
        EXPECT_NEAR(probe.value.y, start.y + (end.y - start.y) / 3.0f, 1e-4f);
        EXPECT_NEAR(probe.value.x, start.x + (end.x - start.x) / 3.0f, 1e-4f);
    }
    {
        TweenManager tweens;
        Probe<Vec2> probe;
        probe.value = start;
        tweens.Play(Tween::Jump(probe.Get(), probe.Set(), end, 2.0f, 3, 1.3f).SetEase(Ease::OutQuad));
        PlayFor(tweens, 1.5f);
        // Compared exactly: the last write must be the end value itself, not a point computed from
        // start and end.
        EXPECT_EQ(probe.value, end);
    }
}

TEST(Tween, PunchSwingsAndReturnsExactlyToTheOrigin) {
    struct Case {
        int vibrato;
        float elasticity;
        float deepestBackSwing; // in units of the punch, below the origin
    };
    const Vec2 origin{1.0f, 1.0f};
    const Vec2 punch{0.5f, 0.25f};
    // The back swing grows with elasticity: with vibrato 4 it is 0.8 at elasticity 1, 0.4 at 0.5
    // and none at 0. Without vibrato there is none at all.
    for (const Case& c : {Case{0, 1.0f, 0.0f}, Case{4, 1.0f, 0.8f}, Case{4, 0.0f, 0.0f}, Case{4, 0.5f, 0.4f}}) {
        SCOPED_TRACE("vibrato " + std::to_string(c.vibrato) + ", elasticity " + std::to_string(c.elasticity));
        TweenManager tweens;
        Probe<Vec2> probe;
        probe.value = origin;
        tweens.Play(Tween::Punch(probe.Get(), probe.Set(), punch, 1.0f, c.vibrato, c.elasticity));
        // Steps of a millisecond sample the curve finely enough to catch its peaks within the
        // tolerance below.
        PlayFor(tweens, 1.2f, 0.001f);
        float highest = 0.0f;
        float lowest = 0.0f;
        for (Vec2 v : probe.written) {
            // Distance from the origin in units of the punch: an x of 0.6 gives (0.6 - 1) / 0.5 =
            // -0.8. The y axis must give the same figure, so the swing stays on the line of the
            // punch.
            const float along = (v.x - origin.x) / punch.x;
            EXPECT_NEAR((v.y - origin.y) / punch.y, along, 1e-4f);
            highest = std::max(highest, along);
            lowest = std::min(lowest, along);
        }
        EXPECT_NEAR(highest, 1.0f, 1e-3f);
        EXPECT_NEAR(-lowest, c.deepestBackSwing, 1e-3f);
        EXPECT_EQ(probe.value, origin);
    }
}

TEST(Tween, BadSettingsAreRefusedWithAMessageNamingThem) {
    Probe<float> f;
    Probe<Vec2> v;
    struct Case {
        std::string mentions;
        std::function<void()> build;
    };
    // Nothing here is played, so each mistake has to be refused while the tween is being built.
    const Case cases[] = {
        {"duration", [&] { Tween::To(f.Get(), f.Set(), 1.0f, -0.5f); }},
        {"setter", [&] { Tween::FromTo(0.0f, 1.0f, 1.0f, std::function<void(float)>{}); }},
        {"getter", [&] { Tween::To(std::function<Vec2()>{}, v.Set(), Vec2{}, 1.0f); }},
        {"end value", [&] { Tween::To(f.Get(), f.Set(), std::nanf(""), 1.0f); }},
        {"jumps", [&] { Tween::Jump(v.Get(), v.Set(), Vec2{}, 1.0f, 0, 1.0f); }},
        {"vibrato", [&] { Tween::Punch(v.Get(), v.Set(), Vec2{1, 1}, 1.0f, -1); }},
        {"elasticity", [&] { Tween::Punch(v.Get(), v.Set(), Vec2{1, 1}, 1.0f, 3, 1.5f); }},
        {"delay", [&] { Tween::To(f.Get(), f.Set(), 1.0f, 1.0f).SetDelay(-1.0f); }},
        {"count", [&] { Tween::To(f.Get(), f.Set(), 1.0f, 1.0f).SetLoops(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mentions);
        try {
            c.build();
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace brimvale::engine
