/*
 * Checks how a sequence lays its steps along a time line and plays them. The tests build a
 * Sequence from tweens, intervals and callbacks, hand it to a TweenManager and move time by
 * calling Advance with chosen steps, so no real clock is involved. A Probe is the moved value: it
 * feeds the getters and records what the setters write, while counters and logs catch the
 * callbacks. The last test instead expects bad layouts to throw.
 */
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brimvale::engine {
namespace {

using testing::PlayFor;
using testing::Probe;

Tween Linear(Tween tween) {
    return tween.SetEase(Ease::Linear);
}

TEST(Sequence, IntervalThenCallbackThenAStepThatStartsWhereThePreviousEnded) {
    TweenManager tweens;
    Probe<float> x;
    double clock = 0.0;
    double calledAt = -1.0;
    int completions = 0;
    Sequence sequence;
    // The steps lie end to end: the first move fills 0 to 1 s, the interval lasts until 1.5 s, the
    // callback takes no time there, and the last move ends at 2.5 s.
    sequence.Append(Linear(Tween::FromTo(0.0f, 1.0f, 1.0f, x.Set())))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calledAt = clock; })
        .Append(Linear(Tween::To(x.Get(), x.Set(), 3.0f, 1.0f)))
        .OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    tweens.Play(sequence);

    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before Advance, so a callback run within a frame notes the time at
            // which that frame ends.
            clock += 0.1;
            tweens.Advance(0.1f);
        }
    };
    // At 1.2 s the sequence is inside the interval: x rests on 1 and the callback has not run.
    frames(12);
    EXPECT_FLOAT_EQ(x.value, 1.0f);
    EXPECT_LT(calledAt, 0.0);
    frames(3);
    EXPECT_NEAR(calledAt, 1.5, 1e-6);
    // 2.0 s is halfway through the last move, which found x at 1 when it began: 1 + (3 - 1) * 0.5
    // = 2.
    frames(5);
    EXPECT_NEAR(x.value, 2.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    // 2.6 s is past the end, so x must equal 3 exactly, however the float frames added up.
    frames(6);
    EXPECT_EQ(x.value, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST(Sequence, JoinRunsBesideThePreviousStepAndInsertAtItsTime) {
    TweenManager tweens;
    Probe<float> x, y, z;
    Sequence sequence;
    // The inserted move covers 0.25 to 0.75 s, inside the first second, so it does not lengthen
    // the sequence.
    sequence.Append(Linear(Tween::FromTo(0.0f, 1.0f, 1.0f, x.Set())))
        .Join(Linear(Tween::FromTo(0.0f, 2.0f, 1.0f, y.Set())))
        .Insert(0.25f, Linear(Tween::FromTo(0.0f, 1.0f, 0.5f, z.Set())));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    tweens.Play(sequence);

    tweens.Advance(0.125f);
    EXPECT_TRUE(z.written.empty());
    // At 0.5 s the inserted move is (0.5 - 0.25) / 0.5 = half done.
    tweens.Advance(0.375f);
    EXPECT_FLOAT_EQ(x.value, 0.5f);
    EXPECT_FLOAT_EQ(y.value, 1.0f);
    EXPECT_FLOAT_EQ(z.value, 0.5f);
}

TEST(Sequence, OneLongFramePlaysEveryStepInTimeOrder) {
    TweenManager tweens;
    Probe<float> x, y;
    std::vector<std::string> log;
    // The text is copied into the returned closure, which runs long after the argument is gone.
    auto note = [&](std::string what) { return [&log, what] { log.push_back(what); }; };
    // Logging the read shows when the getter runs: once, after the callback at 1 s, and not when
    // the sequence is played.
    auto readX = [&] {
        log.push_back("second move reads " + std::to_string(x.value));
        return x.value;
    };

    Sequence inner;
    inner.AppendCallback(note("inner begins")).AppendInterval(0.5f).AppendCallback(note("inner ends"));
    Sequence sequence;
    sequence.Append(Tween::To(x.Get(), x.Set(), 1.0f, 1.0f).OnComplete(note("first move done")))
        .Insert(0.25f, Tween::FromTo(0.0f, 1.0f, 0.5f, y.Set()).OnComplete(note("inserted move done")))
        .AppendCallback([&] { log.push_back("callback sees " + std::to_string(x.value)); })
        .Append(Tween::To(readX, x.Set(), 5.0f, 1.0f).OnComplete(note("second move done")))
        .Append(inner)
        .OnComplete(note("sequence done"));
    tweens.Play(sequence);
    tweens.Advance(100.0f);

    const std::vector<std::string> expected{
        "inserted move done",          "first move done", "callback sees 1.000000",
        "second move reads 1.000000", "second move done", "inner begins",
        "inner ends",                 "sequence done",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(x.value, 5.0f);
    EXPECT_EQ(y.value, 1.0f);
}

TEST(Sequence, LoopsReplayFromWhereTheFirstPassFoundTheTarget) {
    TweenManager tweens;
    Probe<float> x;
    int calls = 0;
    int completions = 0;
    Sequence sequence;
    // One pass lasts 0.5 + 1 + 0.5 = 2 s, so three take 6 s.
    sequence.AppendInterval(0.5f)
        .Append(Linear(Tween::To(x.Get(), x.Set(), 1.0f, 1.0f)))
        .AppendCallback([&] { ++calls; })
        .Append(Linear(Tween::To(x.Get(), x.Set(), 3.0f, 0.5f)))
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    tweens.Play(sequence);

    tweens.Advance(2.25f); // the second pass, still in its opening interval
    EXPECT_EQ(calls, 1);
    // The new pass has put x back on 0, although the first one left it on 3.
    EXPECT_EQ(x.value, 0.0f);
    tweens.Advance(0.75f);
    EXPECT_FLOAT_EQ(x.value, 0.5f);
    tweens.Advance(10.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(x.value, 3.0f);
}

TEST(Sequence, AStepIsCopiedInSoOneValueCanBeAppendedTwice) {
    TweenManager tweens;
    Probe<float> x;
    const Tween stepRight = Tween::To(x.Get(), x.Set(), 1.0f, 0.5f).SetRelative();
    Sequence sequence;
    // Each copy finds its own start, 0 and then 1. Shared state would make the second step repeat
    // the move from 0 to 1.
    sequence.Append(stepRight).Append(stepRight);
    tweens.Play(sequence);
    PlayFor(tweens, 0.5f);
    EXPECT_FLOAT_EQ(x.value, 1.0f);
    PlayFor(tweens, 0.6f);
    EXPECT_FLOAT_EQ(x.value, 2.0f);
}

TEST(Sequence, BadLayoutsAreRefusedWithAMessageNamingThem) {
    Probe<float> x;
    // An endless tween is accepted by itself; Append has to refuse it, because no later step could
    // ever begin.
    const Tween forever = Tween::To(x.Get(), x.Set(), 1.0f, 1.0f).SetLoops(-1);
    struct Case {
        std::string mentions;
        std::function<void()> build;
    };
    const Case cases[] = {
        {"loops for ever", [&] { Sequence().Append(forever); }},
        {"time", [&] { Sequence().Insert(-1.0f, Tween::FromTo(0.0f, 1.0f, 1.0f, x.Set())); }},
        {"interval", [&] { Sequence().AppendInterval(-0.5f); }},
        {"callback", [&] { Sequence().AppendCallback(nullptr); }},
        {"count", [&] { Sequence().SetLoops(0); }},
        {"longer than 0", [&] {
             // A lone callback takes no time, so endless loops of it could never use up a frame.
             TweenManager tweens;
             tweens.Play(Sequence().AppendCallback([] {}).SetLoops(-1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mentions);
        try {
            c.build();
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace brimvale::engine
