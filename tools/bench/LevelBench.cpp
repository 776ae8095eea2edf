#include <filesystem>

#include <benchmark/benchmark.h>

#include "Budget.h"

#include "GameApp.h"
#include "engine/core/Engine.h"
#include "game/level/builder/LevelBuilder.h"
#include "game/level/format/LevelFile.h"
#include "game/level/loop/LevelController.h"
#include "game/level/targets/Item.h"
#include "game/shell/data/Constants.h"

using namespace brimvale;

namespace {

std::filesystem::path BenchData()
{
    const auto dir = std::filesystem::temp_directory_path() / "brimvale-bench-levels";
    std::filesystem::create_directories(dir);
    return dir;
}

app::LaunchOptions Headless(const std::string& level)
{
    app::LaunchOptions options;
    options.headless = true;
    options.dataDir = BenchData();
    options.now = engine::MakeLocalTime(2026, 6, 1, 12, 0, 0);
    options.level = std::string(BRIMVALE_ASSET_DIR "/levels/") + level;
    return options;
}

// The game on its game screen with one movement level loaded and its first frames run.
struct GameOnLevel {
    explicit GameOnLevel(const std::string& level) : game(Headless(level))
    {
        game.Start();
        game.Engine().LoadSceneNow(std::string(game::Constants::GameScene));
        game.Engine().Advance(0.1);
    }
    app::GameApp game;
};

// Kept out of line so a profiler can collect this call alone
// (valgrind --tool=callgrind --toggle-collect='*PlayFor*').
[[gnu::noinline]] void PlayFor(engine::Engine& engine, double seconds)
{
    engine.Advance(seconds);
}

} // namespace

// Reading a level file and building it: objects, colliders, art, characters and the floors'
// neighbour discovery through physics queries.
static void BM_BuildLevel(benchmark::State& state)
{
    GameOnLevel on("movement_far_target.tmj");
    const game::LevelDefinition level = game::LoadLevelFile(BRIMVALE_ASSET_DIR "/levels/movement_far_target.tmj");
    game::LevelAssets assets(BRIMVALE_ASSET_DIR);
    engine::Engine& engine = on.game.Engine();
    for (auto _ : state) {
        engine::Handle<engine::Object> root = game::LevelBuilder::Build(engine, level, assets);
        engine.DestroyNow(*root);
        engine.CollectDestroyed();
    }
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMicrosecond);

// One simulated second of play, in frames of 1/60 s: the hero sent up a stair to the tower,
// with physics, animation and the frame loop (nothing drawn, as headless).
static void BM_OneSecondOfPlay(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto on = std::make_unique<GameOnLevel>("movement_far_target.tmj");
        game::LevelController* levels = game::LevelController::Instance();
        engine::Object* root = levels != nullptr ? levels->LevelCurrent.Get() : nullptr;
        if (root == nullptr) {
            state.SkipWithError("the level did not load");
            return;
        }
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            for (std::size_t j = 0; j < root->Child(i).ChildCount(); ++j) {
                if (auto item = root->Child(i).Child(j).GetComponent<game::Item>()) {
                    item->OnClick();
                }
            }
        }
        state.ResumeTiming();
        PlayFor(on->game.Engine(), 1.0);
        state.PauseTiming();
        on.reset();
        state.ResumeTiming();
    }
    brimvale::bench::SimulatedSeconds(state, 1.0);
}
BENCHMARK(BM_OneSecondOfPlay)->Unit(benchmark::kMillisecond);
