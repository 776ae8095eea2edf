/*
 * Times the audio start-up work in parts: reading the recipe book from the assets, rendering the
 * whole book in one call, and rendering music tracks and effects one by one. The benchmarks that
 * render load the book and make the synth before their timed loop, so file reading stays out of
 * their figures.
 */
#include <benchmark/benchmark.h>

#include "engine/audio/RecipeReader.h"
#include "engine/audio/Synth.h"

using namespace brimvale;

// What the mixer output does at start-up: read every recipe, then synthesise every clip.
static void BM_AudioLoadRecipes(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::LoadRecipeBook(BRIMVALE_ASSET_DIR "/audio"));
    }
}
BENCHMARK(BM_AudioLoadRecipes)->Unit(benchmark::kMillisecond);

static void BM_AudioSynthesiseEveryClip(benchmark::State& state)
{
    const engine::RecipeBook book = engine::LoadRecipeBook(BRIMVALE_ASSET_DIR "/audio");
    const engine::Synth synth;
    for (auto _ : state) {
        benchmark::DoNotOptimize(synth.RenderAll(book));
    }
}
// By default the CPU time covers the benchmark's own thread alone, so the wall clock is used to
// take in any work done on others.
BENCHMARK(BM_AudioSynthesiseEveryClip)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest single render; RenderAll can finish no sooner than this.
static void BM_AudioSynthesiseEachMusicTrack(benchmark::State& state)
{
    const engine::RecipeBook book = engine::LoadRecipeBook(BRIMVALE_ASSET_DIR "/audio");
    const engine::Synth synth;
    // The range below includes both ends, so tracks 0, 1 and 2 run; at() throws if the book holds
    // fewer.
    const auto& piece = book.Music.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(piece.Name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(synth.Render(piece));
    }
}
BENCHMARK(BM_AudioSynthesiseEachMusicTrack)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

static void BM_AudioSynthesiseEveryEffect(benchmark::State& state)
{
    const engine::RecipeBook book = engine::LoadRecipeBook(BRIMVALE_ASSET_DIR "/audio");
    const engine::Synth synth;
    for (auto _ : state) {
        for (const auto& effect : book.Effects) {
            benchmark::DoNotOptimize(synth.Render(effect));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(book.Effects.size()));
}
BENCHMARK(BM_AudioSynthesiseEveryEffect)->Unit(benchmark::kMillisecond);
