/*
 * Measures the level tool's solver over the shipped levels, and how fast the real game replays one
 * of the plans it finds. The replay first solves the levels to pick the winning plan with the most
 * taps, then starts a headless game on that level. From there it advances frame by frame and taps
 * the plan's next target, found by map object id, whenever the hero waits. The helpers reach the
 * level through the controllers' static instances, so they need a started game.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "GameApp.h"
#include "engine/core/Engine.h"
#include "game/level/builder/MapObjectTag.h"
#include "game/level/floors/HierarchyWalk.h"
#include "game/level/hero/Hero.h"
#include "game/level/loop/GameController.h"
#include "game/level/loop/Level.h"
#include "game/level/loop/LevelController.h"
#include "game/level/targets/ITarget.h"
#include "game/level/targets/TargetClickable.h"
#include "game/shell/data/Constants.h"
#include "lib/Checker.h"
#include "lib/LevelFiles.h"
#include "lib/Solver.h"

using namespace brimvale;
using namespace brimvale::game::level_tool;

namespace {

std::vector<std::filesystem::path> ShippedLevels()
{
    std::vector<std::string> problems;
    return LevelFiles({BRIMVALE_ASSET_DIR "/levels"}, problems);
}

// The shipped level whose winning plan has the most taps, and that plan.
struct LongestPlan {
    std::filesystem::path File;
    std::vector<std::int32_t> Taps;
};

LongestPlan FindLongestPlan()
{
    const TrapTimings timings = LoadTrapTimings(BRIMVALE_ASSET_DIR);
    const RunSpeeds speeds = LoadRunSpeeds(BRIMVALE_ASSET_DIR);
    LongestPlan best;
    for (const auto& file : ShippedLevels()) {
        const CheckedLevel level = ReadLevel(file, timings, speeds);
        if (!level.Model) {
            continue;
        }
        const Solution solution = Solve(*level.Model);
        // The empty path lets the first win in even with no taps, which 0 > 0 would refuse. After
        // that only a strictly longer plan replaces the best, so the first of equals stays.
        if (solution.Win && (best.File.empty() || solution.Win->size() > best.Taps.size())) {
            best = {file, *solution.Win};
        }
    }
    return best;
}

app::LaunchOptions Headless(const std::filesystem::path& level)
{
    app::LaunchOptions options;
    options.headless = true;
    // The seed and the clock below are fixed so that each launch starts from the same inputs.
    options.seed = 1;
    options.dataDir = std::filesystem::temp_directory_path() / "brimvale-bench-level-tool";
    std::filesystem::create_directories(options.dataDir);
    options.now = engine::MakeLocalTime(2026, 6, 1, 12, 0, 0);
    options.level = level.string();
    return options;
}

// Null when any link is missing: the controller, the level's root, its Level component or the
// hero.
game::Hero* CurrentHero()
{
    game::LevelController* levels = game::LevelController::Instance();
    engine::Object* root = levels != nullptr ? levels->LevelCurrent.Get() : nullptr;
    const game::Level* level = root != nullptr ? root->GetComponent<game::Level>().Get() : nullptr;
    return level != nullptr ? level->Hero.Get() : nullptr;
}

// Needs a LevelController with a loaded level, as neither is checked here. The first clickable
// area whose target carries the id is clicked; an id without a match taps nothing.
void TapTarget(std::int32_t id)
{
    engine::Object* root = game::LevelController::Instance()->LevelCurrent.Get();
    for (const auto& area : game::ComponentsInChildren<game::TargetClickable>(*root)) {
        engine::Object* target = area->TargetObject();
        auto tag = target != nullptr ? target->GetComponent<game::MapObjectTag>() : engine::Handle<game::MapObjectTag>();
        if (tag && tag->Source.Id == id && area->Target() != nullptr) {
            area->Target()->OnClick();
            return;
        }
    }
}

// Also false without a controller, which ends the replay loop.
bool Playing()
{
    const game::GameController* controller = game::GameController::Instance();
    return controller != nullptr && controller->Result == game::LevelResult::Playing;
}

} // namespace

// The solver over every shipped level: reading, the model's neighbour discovery, and the search
// over all tap orders.
static void BM_SolveShippedLevels(benchmark::State& state)
{
    const std::vector<std::filesystem::path> files = ShippedLevels();
    const TrapTimings timings = LoadTrapTimings(BRIMVALE_ASSET_DIR);
    const RunSpeeds speeds = LoadRunSpeeds(BRIMVALE_ASSET_DIR);
    std::size_t explored = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter shows the states of one pass and does not grow with
        // the iteration count.
        explored = 0;
        for (const auto& file : files) {
            const CheckedLevel level = ReadLevel(file, timings, speeds);
            if (level.Model) {
                explored += Solve(*level.Model).Explored;
            }
        }
        benchmark::DoNotOptimize(explored);
    }
    state.counters["levels"] = static_cast<double>(files.size());
    state.counters["states"] = static_cast<double>(explored);
}
BENCHMARK(BM_SolveShippedLevels)->Unit(benchmark::kMillisecond);

// Playing the longest shipped winning plan through the real game in this process, headless, at
// the game's own frame length: how many simulated seconds pass per second of wall time (the
// time measured is the play alone, not starting the game).
static void BM_HeadlessReplayRealTimeFactor(benchmark::State& state)
{
    const LongestPlan plan = FindLongestPlan();
    if (plan.File.empty()) {
        state.SkipWithError("no shipped level has a winning plan");
        return;
    }
    constexpr double Frame = 1.0 / 60.0;
    // In simulated seconds, about 7,200 frames; it ends a replay in which the level is neither won
    // nor lost.
    constexpr double Limit = 120;
    double simulated = 0;
    double wall = 0;
    for (auto _ : state) {
        app::GameApp game(Headless(plan.File));
        game.Start();
        game.Engine().LoadSceneNow(std::string(game::Constants::GameScene));
        const auto started = std::chrono::steady_clock::now();
        double played = 0;
        std::size_t next = 0;
        while (played < Limit && Playing()) {
            game::Hero* hero = CurrentHero();
            if (hero != nullptr && hero->HeroState == game::HeroState::Wait && next < plan.Taps.size()) {
                game.Engine().Advance(1.0); // his power finishes counting
                // The wait counts as play too, since its cost falls within the measured wall time.
                played += 1.0;
                // Moving on with each tap sends it once; after the last one the loop only advances
                // frames until the level ends.
                TapTarget(plan.Taps[next++]);
            }
            game.Engine().Advance(Frame);
            played += Frame;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(seconds);
        wall += seconds;
        simulated += played;
    }
    // Totals over the iterations: three plays of 20 s that take 0.05 s each give 60 / 0.15 = 400.
    // BudgetReporter looks for this counter by name and then adds no budget of its own.
    state.counters["realTimeFactor"] = wall > 0 ? simulated / wall : 0;
    state.counters["taps"] = static_cast<double>(plan.Taps.size());
}
// Manual time takes the figure from SetIterationTime, leaving out the game's start. The fixed
// count spares the library's trial runs, each of which would search for the plan again.
BENCHMARK(BM_HeadlessReplayRealTimeFactor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
