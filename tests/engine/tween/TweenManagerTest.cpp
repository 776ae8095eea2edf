/*
 * Checks what a TweenManager does with tweens while they play: killing by target or handle,
 * completing early, callbacks that change the set of tweens in mid-frame, targets that die, and
 * exceptions. Each test plays tweens that write into a Probe, steps time with Advance or PlayFor,
 * and then compares the writes, completion counts and PlayingCount. Targets are matched by
 * address, so the Thing objects only serve as keys. Many tests keep advancing after a kill,
 * because a tween that wrongly survived would show up as extra writes.
 */
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace brimvale::engine {
namespace {

using testing::PlayFor;
using testing::Probe;

struct Thing {}; // stands in for an engine object: only its address is used, as the key

TEST(TweenManager, KillStopsATargetsTweensWithOrWithoutCompleting) {
    struct Case {
        bool complete;
        float value;
        int completions;
    };
    // After 0.5 s of 2 s the value is 10 * 0.25 = 2.5. A plain kill leaves it there, while a
    // completing kill jumps to 10 and runs OnComplete once.
    for (const Case& c : {Case{false, 2.5f, 0}, Case{true, 10.0f, 1}}) {
        SCOPED_TRACE(c.complete ? "completing" : "not completing");
        TweenManager tweens;
        Thing thing;
        Probe<float> probe;
        int completions = 0;
        const TweenHandle handle = tweens.Play(Tween::FromTo(0.0f, 10.0f, 2.0f, probe.Set())
                                                   .SetEase(Ease::Linear)
                                                   .SetTarget(&thing)
                                                   .OnComplete([&] { ++completions; }));
        tweens.Advance(0.5f);

        // Kill returns how many tweens it stopped, which is 0 when it is repeated below.
        EXPECT_EQ(tweens.Kill(&thing, c.complete), 1);
        EXPECT_FLOAT_EQ(probe.value, c.value);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(handle.IsAlive());
        EXPECT_FALSE(tweens.IsTweening(&thing));

        // Counted after the kill, because completing makes a last write of its own.
        const std::size_t writes = probe.written.size();
        PlayFor(tweens, 3.0f);
        EXPECT_EQ(probe.written.size(), writes);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(tweens.Kill(&thing, c.complete), 0);
    }
}

TEST(TweenManager, CompletingASequenceRunsWhatIsLeftInOrder) {
    TweenManager tweens;
    Thing thing;
    Probe<float> x;
    std::vector<std::string> log;
    Sequence sequence;
    // The log records x at each callback, so it proves the order of the writes as well as that of
    // the callbacks.
    sequence.Append(Tween::FromTo(0.0f, 1.0f, 1.0f, x.Set()))
        .AppendCallback([&] { log.push_back("callback at " + std::to_string(x.value)); })
        .Append(Tween::To(x.Get(), x.Set(), 7.0f, 1.0f))
        .SetTarget(&thing)
        .OnComplete([&] { log.push_back("done at " + std::to_string(x.value)); });
    tweens.Play(sequence);
    tweens.Advance(0.25f);

    // With 1.75 s still to play, the kill must finish the first move at 1, run the callback, let
    // the second move go from there to 7, and only then complete the sequence.
    tweens.Kill(&thing, true);
    const std::vector<std::string> expected{"callback at 1.000000", "done at 7.000000"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(tweens.PlayingCount(), 0);
}

TEST(TweenManager, InfiniteLoopRunsUntilKilledAndCompletingFinishesTheCurrentLoop) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "not completing");
        TweenManager tweens;
        Thing thing;
        Probe<float> probe;
        int completions = 0;
        const TweenHandle handle = tweens.Play(Tween::FromTo(0.0f, 1.0f, 0.5f, probe.Set())
                                                   .SetEase(Ease::Linear)
                                                   .SetLoops(-1, LoopType::Yoyo)
                                                   .SetTarget(&thing)
                                                   .OnComplete([&] { ++completions; }));
        // 60 s are 120 whole loops of 0.5 s, so the next loop goes forward and the one from 60.5 s
        // goes back.
        PlayFor(tweens, 60.0f);
        EXPECT_TRUE(handle.IsAlive());
        EXPECT_TRUE(tweens.IsTweening(&thing));
        tweens.Advance(0.875f); // 60.875 s: three quarters into a way back from 1 to 0
        // The loop that goes back is 0.375 / 0.5 = 0.75 done, which gives 1 - 0.75 = 0.25. The
        // tolerance covers the rounding of 3600 added frames.
        EXPECT_NEAR(probe.value, 0.25f, 1e-3f);

        EXPECT_EQ(tweens.Kill(&thing, complete), 1);
        EXPECT_FALSE(handle.IsAlive());
        EXPECT_EQ(tweens.PlayingCount(), 0);
        EXPECT_EQ(completions, complete ? 1 : 0);
        // An endless tween has no last loop, so completing ends the one in progress. This loop was
        // going back, hence 0 and not 1.
        EXPECT_NEAR(probe.value, complete ? 0.0f : 0.25f, 1e-3f);
        const std::size_t writes = probe.written.size();
        PlayFor(tweens, 1.0f);
        EXPECT_EQ(probe.written.size(), writes);
    }
}

TEST(TweenManager, CallbacksMayKillTheirOwnTweenAndOthersDuringTheWalk) {
    TweenManager tweens;
    Thing later;
    Probe<float> first, middle, last;
    int firstCompletions = 0;
    // Declared before the tween because the OnUpdate lambda holds it by reference. Play fills it
    // in when it returns, and the lambda reads it only later, during Advance.
    TweenHandle firstHandle;
    // Its first frame is also its last: killed in OnUpdate, it must not go on to complete.
    firstHandle = tweens.Play(Tween::FromTo(0.0f, 1.0f, 0.1f, first.Set())
                                  .OnUpdate([&] {
                                      // The first kill hits the tween whose callback is running,
                                      // the second one that the same walk has not reached yet.
                                      // Neither may upset the walk for the tween between them.
                                      tweens.Kill(firstHandle);
                                      tweens.Kill(&later);
                                  })
                                  .OnComplete([&] { ++firstCompletions; }));
    tweens.Play(Tween::FromTo(0.0f, 1.0f, 1.0f, middle.Set()));
    tweens.Play(Tween::FromTo(0.0f, 1.0f, 1.0f, last.Set()).SetTarget(&later));

    tweens.Advance(0.1f);
    tweens.Advance(0.1f);
    EXPECT_EQ(first.written.size(), 1u);
    // The middle tween gets one write per Advance, so the kills made it neither skip a frame nor
    // take one twice.
    EXPECT_EQ(middle.written.size(), 2u);
    // Killed before its turn in the first frame, this tween never writes at all.
    EXPECT_TRUE(last.written.empty());
    EXPECT_EQ(firstCompletions, 0);
    EXPECT_EQ(tweens.PlayingCount(), 1);
}

TEST(TweenManager, CompletingATweenFromItsOwnCallbackFinishesItOnce) {
    TweenManager tweens;
    Thing thing;
    Probe<float> probe;
    int completions = 0;
    // The kill arrives from inside the update of the very tween it completes. OnComplete must run
    // once in total, not once for the kill and again when the interrupted frame carries on.
    tweens.Play(Tween::FromTo(0.0f, 4.0f, 1.0f, probe.Set())
                    .SetTarget(&thing)
                    .OnUpdate([&] { tweens.Kill(&thing, true); })
                    .OnComplete([&] { ++completions; }));
    tweens.Advance(0.1f);
    // Only a tenth of the duration has passed, so 4 can come only from the kill.
    EXPECT_EQ(probe.value, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.PlayingCount(), 0);
}

TEST(TweenManager, ATweenStartedFromACallbackBeginsOnTheNextAdvance) {
    TweenManager tweens;
    Probe<float> x;
    tweens.Play(Tween::FromTo(0.0f, 1.0f, 0.5f, x.Set()).OnComplete([&] {
        // The callback adds to the manager's tweens while Advance is still walking them.
        tweens.Play(Tween::To(x.Get(), x.Set(), 3.0f, 0.5f).SetEase(Ease::Linear));
    }));
    tweens.Advance(0.5f);
    // The new tween is counted already but has not moved. Had it shared this frame's 0.5 s, x
    // would be at 3.
    EXPECT_EQ(x.value, 1.0f);
    EXPECT_EQ(tweens.PlayingCount(), 1);
    // Half of the new tween's 0.5 s takes x from 1 to 1 + (3 - 1) * 0.5 = 2.
    tweens.Advance(0.25f);
    EXPECT_FLOAT_EQ(x.value, 2.0f);
}

TEST(TweenManager, KillingATargetInsideASequenceLeavesTheRestPlaying) {
    TweenManager tweens;
    Thing a, b;
    Probe<float> x, y;
    bool done = false;
    Sequence sequence;
    sequence.Append(Tween::FromTo(0.0f, 1.0f, 1.0f, x.Set()).SetEase(Ease::Linear).SetTarget(&a))
        .Join(Tween::FromTo(0.0f, 2.0f, 1.0f, y.Set()).SetTarget(&b))
        .OnComplete([&] { done = true; });
    tweens.Play(sequence);
    tweens.Advance(0.5f);
    EXPECT_TRUE(tweens.IsTweening(&a));

    // Only the step with this target stops. The sequence around it goes on, so the joined step
    // still reaches its end and OnComplete still runs.
    EXPECT_EQ(tweens.Kill(&a), 1);
    EXPECT_FALSE(tweens.IsTweening(&a));
    EXPECT_TRUE(tweens.IsTweening(&b));
    tweens.Advance(1.0f);
    // A kill does not complete unless asked to, so x stays where it was at half time.
    EXPECT_FLOAT_EQ(x.value, 0.5f);
    EXPECT_EQ(y.value, 2.0f);
    EXPECT_TRUE(done);
}

TEST(TweenManager, ATweenWhoseTargetIsGoneIsDroppedSilently) {
    TweenManager tweens;
    Thing thing;
    Probe<float> probe;
    bool alive = true;
    int completions = 0;
    tweens.Play(Tween::FromTo(0.0f, 1.0f, 1.0f, probe.Set())
                    .SetTarget(&thing)
                    .SetAliveCheck([&] { return alive; })
                    .OnComplete([&] { ++completions; }));
    tweens.Advance(0.25f);
    // From here on the alive check fails, so neither the next frame nor the completing kill may
    // write or call back. The single write is the one from before.
    alive = false;
    tweens.Advance(0.25f);
    tweens.Kill(&thing, true);
    EXPECT_EQ(probe.written.size(), 1u);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.PlayingCount(), 0);
}

TEST(TweenManager, ASequenceWhoseTargetDiesInOneOfItsCallbacksTouchesItNoMore) {
    TweenManager tweens;
    Probe<float> x;
    bool alive = true;
    bool done = false;
    Sequence sequence;
    sequence.Append(Tween::FromTo(0.0f, 1.0f, 0.5f, x.Set()))
        .AppendCallback([&] { alive = false; }) // the object is destroyed here
        .Append(Tween::To(x.Get(), x.Set(), 5.0f, 0.5f))
        .SetAliveCheck([&] { return alive; })
        .OnComplete([&] { done = true; });
    tweens.Play(sequence);
    // One frame spans the whole sequence, so checking the target once at the start of the frame
    // would not do. The check has to be repeated after the callback, or the second move would
    // carry x on to 5.
    tweens.Advance(10.0f);
    EXPECT_EQ(x.value, 1.0f);
    EXPECT_FALSE(done);
    EXPECT_EQ(tweens.PlayingCount(), 0);
}

TEST(TweenManager, DeadHandlesAreSafe) {
    TweenHandle never;
    EXPECT_FALSE(never.IsAlive());
    Probe<float> x;
    TweenHandle orphan;
    {
        TweenManager tweens;
        // A handle that never belonged to a tween is accepted and ignored, even when completing is
        // asked for.
        tweens.Kill(never, true);
        orphan = tweens.Play(Tween::FromTo(0.0f, 1.0f, 1.0f, x.Set()));
        EXPECT_TRUE(orphan.IsAlive());
    }
    // The handle outlives its manager here, so IsAlive must not rely on the manager still
    // existing.
    EXPECT_FALSE(orphan.IsAlive());
    TweenManager other;
    // Had the handle matched anything, completing would have written 1 to x, so an empty list
    // shows that the call did nothing.
    other.Kill(orphan, true);
    EXPECT_TRUE(x.written.empty());
}

TEST(TweenManager, KillAllStopsEverything) {
    TweenManager tweens;
    Probe<float> x, y;
    tweens.Play(Tween::FromTo(0.0f, 1.0f, 1.0f, x.Set()));
    tweens.Play(Sequence().AppendInterval(0.5f).Append(Tween::FromTo(0.0f, 1.0f, 1.0f, y.Set())));
    tweens.Advance(0.25f);
    // The sequence is still in its opening interval, so y has no write either before or after
    // this.
    tweens.KillAll();
    PlayFor(tweens, 2.0f);
    EXPECT_EQ(x.written.size(), 1u);
    EXPECT_TRUE(y.written.empty());
    EXPECT_EQ(tweens.PlayingCount(), 0);
}

TEST(TweenManager, ACallbackThatThrowsLeavesItsTweenPlayable) {
    TweenManager tweens;
    Probe<float> x;
    bool thrown = false;
    tweens.Play(Tween::FromTo(0.0f, 1.0f, 1.0f, x.Set()).SetEase(Ease::Linear).OnUpdate([&] {
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("use of a handle whose target was destroyed");
        }
    }));
    // The exception passes out through Advance to the caller. Since Advance refuses calls from
    // inside a callback, it must also stop counting as running when it is left this way, or the
    // next call would be refused.
    EXPECT_THROW(tweens.Advance(0.25f), std::runtime_error);
    tweens.Advance(0.25f);
    // The frame that threw still counts: 0.25 + 0.25 s of 1 s gives 0.5.
    EXPECT_FLOAT_EQ(x.value, 0.5f);
    EXPECT_EQ(tweens.PlayingCount(), 1);
}

TEST(TweenManager, AdvanceRefusesBadStepsAndCallsFromInsideACallback) {
    TweenManager tweens;
    Probe<float> x;
    bool refused = false;
    tweens.Play(Tween::FromTo(0.0f, 1.0f, 1.0f, x.Set()).OnUpdate([&] {
        try {
            // The step itself is valid, so the refusal can only be about the call coming from a
            // callback. It is caught here to let the outer frame finish normally.
            tweens.Advance(0.1f);
        } catch (const std::logic_error&) {
            refused = true;
        }
    }));
    tweens.Advance(0.1f);
    EXPECT_TRUE(refused);
    // One write means that the refused call moved nothing.
    EXPECT_EQ(x.written.size(), 1u);
    EXPECT_THROW(tweens.Advance(-0.1f), std::invalid_argument);
}

} // namespace
} // namespace brimvale::engine
