/*
 * Covers the engine's clocks and what hangs on them: fixed steps, timers and wall time, along with
 * the random generator and calls posted from another thread. Most tests move time themselves, with
 * Frame for a single frame of a chosen length and Advance for a stretch played at 60 frames a
 * second. No test sleeps, so the results do not depend on the machine's speed.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace brimvale::engine;

// Fixed steps keep their own rate: 1 s / 0.02 s gives 50, against 60 updates.
TEST(FrameLoop, OneSecondAtSixtyFramesRunsFiftyFixedSteps)
{
    struct Counter : Component {
        int fixed = 0;
        int updates = 0;
        void FixedUpdate() override { ++fixed; }
        void Update() override { ++updates; }
    };
    Engine engine;
    auto counter = engine.CreateObject("Counter")->AddComponent<Counter>();
    engine.Advance(1.0);
    EXPECT_EQ(counter->updates, 60);
    EXPECT_EQ(counter->fixed, 50);
    EXPECT_NEAR(engine.Time(), 1.0, 1e-9);
}

TEST(Timers, DelayedCallFiresOnItsFrameAndNotBefore)
{
    Engine engine;
    int calls = 0;
    engine.After(1.0, [&] { ++calls; });
    // Plays 59 frames, to about 0.983 s; the next frame brings the time to 1 s and the call falls
    // due.
    engine.Advance(59.0 / 60.0);
    EXPECT_EQ(calls, 0);
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(calls, 1);
    engine.Advance(2.0);
    EXPECT_EQ(calls, 1);
}

TEST(Timers, RepeatingCallRunsOncePerIntervalAndStopsWhenCancelled)
{
    Engine engine;
    int ticks = 0;
    const TimerId id = engine.Every(1.0, 1.0, [&] { ++ticks; });
    // Calls fall due at 1, 2 and 3 s. The long frame then goes from 3.5 to 5.5 s and owes those of
    // 4 and 5 s, which makes 5.
    engine.Advance(3.5);
    EXPECT_EQ(ticks, 3);
    engine.Frame(2.0); // a long frame catches up on every missed interval
    EXPECT_EQ(ticks, 5);
    engine.GetTimers().Cancel(id);
    engine.Advance(3.0);
    EXPECT_EQ(ticks, 5);
}

TEST(Timers, CallsOfADestroyedOwnerAreDropped)
{
    Engine engine;
    auto owner = engine.CreateObject("Popup");
    bool fired = false;
    // The token ties the call to the life of the object, so the call is dropped although nobody
    // cancels it.
    engine.After(0.5, [&] { fired = true; }, owner.Token());
    engine.DestroyNow(*owner);
    engine.Advance(1.0);
    EXPECT_FALSE(fired);
}

// Calls due at the same time run in the order they were made. The nested one joins behind the
// second, hence 3 comes last.
TEST(Timers, CallbackMaySchedulePlainAndNestedCallsInOrder)
{
    Engine engine;
    std::vector<int> order;
    engine.After(0.1, [&] {
        order.push_back(1);
        engine.After(0.0, [&] { order.push_back(3); }); // due at once: runs in the same step
    });
    engine.After(0.1, [&] { order.push_back(2); });
    engine.Frame(0.2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(WallClock, SetTimeRunsOnWithGameTime)
{
    Engine engine;
    engine.Wall().Set(MakeLocalTime(2026, 12, 31, 23, 59, 30));
    // 30 s reach midnight and 15 s remain, so day, month and year all roll over.
    engine.Advance(45.0);
    EXPECT_EQ(FormatIsoLocalTime(engine.Wall().Now()), "2027-01-01T00:00:15");
}

TEST(WallClock, IsoTextRoundTripsAndRejectsNonsense)
{
    // A leap day, valid in 2024; the same day in 2023 heads the dates refused below.
    EXPECT_EQ(FormatIsoLocalTime(*ParseIsoLocalTime("2024-02-29T07:08:09")), "2024-02-29T07:08:09");
    for (const char* bad : {"", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01T24:00:00",
                            "2024-01-01 10:00:00", "2024-01-01T10:00:00Z",
                            // Only the exact form: no signs, spaces or missing digits where scanf would take them.
                            " 2024-01-01T10:00:00", "+024-01-01T10:00:00", "2024-1-01T10:00:00", "2024-01-01T1:00:00",
                            "2024-01-01T10:00:0", "2024-01-01T10:-1:00", "02024-01-01T10:00:00"}) {
        EXPECT_FALSE(ParseIsoLocalTime(bad)) << bad;
    }
}

// The upper bound is left out, so Range(9, 12) gives 9, 10 or 11, and subtracting 9 gives an index
// from 0 to 2.
TEST(Random, RangeIsHalfOpenAndSeedReplays)
{
    Random a(42);
    Random b(42);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        const int value = a.Range(9, 12);
        ASSERT_GE(value, 9);
        ASSERT_LT(value, 12);
        ++seen[static_cast<std::size_t>(value - 9)];
        ASSERT_EQ(value, b.Range(9, 12));
    }
    // The product is above 0 only if each of the three values came up at least once.
    EXPECT_GT(seen[0] * seen[1] * seen[2], 0);
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(TaskQueue, WorkPostedFromAnotherThreadRunsOnTheNextFrame)
{
    Engine engine;
    std::thread::id ranOn;
    std::thread service([&] { engine.MainThread().Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Once joined, the call is surely queued and ranOn can be read without a race. It still equals
    // a default id, which stands for no thread, so the call has not run yet.
    service.join();
    EXPECT_EQ(ranOn, std::thread::id());
    engine.Frame(0.01);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
