#include <benchmark/benchmark.h>

#include "engine/tween/TweenManager.h"

#include <vector>

using namespace brimvale;

// One frame of 1,000 looping tweens, each writing a position (a busy screen of bobbing icons).
static void BM_TweenFrame1000Tweens(benchmark::State& state)
{
    engine::TweenManager tweens;
    std::vector<engine::Vec2> positions(1000);
    for (engine::Vec2& position : positions) {
        tweens.Play(engine::Tween::To([&position] { return position; }, [&position](engine::Vec2 v) { position = v; },
                                      engine::Vec2{0.0f, 1.0f}, 0.5f)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLoops(-1, engine::LoopType::Yoyo));
    }
    for (auto _ : state) {
        tweens.Advance(1.0f / 60.0f);
        benchmark::DoNotOptimize(positions.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TweenFrame1000Tweens);

// One frame of 200 looping sequences of a move, a pause, a callback and a second move.
static void BM_TweenFrame200Sequences(benchmark::State& state)
{
    engine::TweenManager tweens;
    std::vector<float> values(200);
    int calls = 0;
    for (float& value : values) {
        auto get = [&value] { return value; };
        auto set = [&value](float v) { value = v; };
        engine::Sequence sequence;
        sequence.Append(engine::Tween::To(get, set, 1.0f, 0.3f))
            .AppendInterval(0.1f)
            .AppendCallback([&calls] { ++calls; })
            .Append(engine::Tween::To(get, set, 0.0f, 0.3f))
            .SetLoops(-1);
        tweens.Play(sequence);
    }
    for (auto _ : state) {
        tweens.Advance(1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_TweenFrame200Sequences);

// Starting and killing by target the tweens of one object, as a screen change or a popup does.
static void BM_TweenPlayAndKillByTarget(benchmark::State& state)
{
    engine::TweenManager tweens;
    float value = 0.0f;
    const int target = 0;
    for (auto _ : state) {
        tweens.Play(engine::Tween::FromTo(0.0f, 1.0f, 0.3f, [&value](float v) { value = v; }).SetTarget(&target));
        tweens.Kill(&target);
    }
    benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_TweenPlayAndKillByTarget);
