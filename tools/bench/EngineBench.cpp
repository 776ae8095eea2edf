/*
 * Measures two engine costs: a frame over many updating objects, and an event raised to ten
 * listeners. Objects and subscriptions are made once, before the timed loops.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "game/shell/events/Event.h"

using namespace brimvale;

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += GetEngine().DeltaTime(); }
    void FixedUpdate() override { angle -= 0.001f; }
};

struct CoinLabel {
    int refreshed = 0;
    void Refresh() { ++refreshed; }
};

} // namespace

// One frame of the loop over a screen of 1,000 objects, each with a component that updates.
static void BM_EngineFrame1000Objects(benchmark::State& state)
{
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto parent = engine.CreateObject("Object" + std::to_string(i));
        parent->AddComponent<Spinner>();
    }
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
    }
    // Items are objects, so 60 frames count as 60,000.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EngineFrame1000Objects);

static void BM_RaiseEventWithTenListeners(benchmark::State& state)
{
    game::Event<> event("CoinTotalChanged");
    // Sized in full before subscribing, because growing the vector later would move the labels
    // whose addresses the event was given.
    std::vector<CoinLabel> labels(10);
    for (auto& label : labels) {
        event.Subscribe(&label, &CoinLabel::Refresh);
    }
    for (auto _ : state) {
        event.Raise();
    }
    benchmark::DoNotOptimize(labels.front().refreshed);
}
BENCHMARK(BM_RaiseEventWithTenListeners);
