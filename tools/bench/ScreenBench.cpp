#include <filesystem>

#include <benchmark/benchmark.h>

#include "GameApp.h"
#include "game/shell/data/Constants.h"
#include "engine/ui/ScreenRenderer.h"

using namespace brimvale;

namespace {

app::LaunchOptions Headless(int width, int height, const std::filesystem::path& dataDir)
{
    app::LaunchOptions options;
    options.headless = true;
    options.windowWidth = width;
    options.windowHeight = height;
    options.dataDir = dataDir;
    options.now = engine::MakeLocalTime(2026, 6, 1, 12, 0, 0);
    return options;
}

std::filesystem::path BenchData()
{
    const auto dir = std::filesystem::temp_directory_path() / "brimvale-bench-screens";
    std::filesystem::create_directories(dir);
    return dir;
}

// Out of line so a profiler can collect the timed frames alone
// (valgrind --tool=callgrind --toggle-collect='*DrawTimedFrame*').
[[gnu::noinline]] void DrawTimedFrame(app::GameApp& game)
{
    game.Presentation().Screen().DrawFrame();
}

// Times the drawing of frames as play makes them: each timed draw follows one untimed frame of
// the game, so whatever moves on the screen (a pulsing button, the hero's idle) has moved.
void DrawFramesInPlay(benchmark::State& state, app::GameApp& game)
{
    game.Presentation().Screen().DrawFrame();
    for (auto _ : state) {
        state.PauseTiming();
        game.Engine().Frame(1.0 / 60.0);
        state.ResumeTiming();
        DrawTimedFrame(game);
    }
}

} // namespace

// One drawn frame of the home screen in play, art already rasterised, offscreen at the given size.
static void BM_HomeScreenFrame(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    app::GameApp game(Headless(width, width * 16 / 9, BenchData()));
    game.Start();
    game.Engine().Advance(2.5); // through the loading screen
    DrawFramesInPlay(state, game);
    state.SetLabel(std::to_string(width) + "x" + std::to_string(width * 16 / 9));
}
BENCHMARK(BM_HomeScreenFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

// One drawn frame of the game screen on a level in play, art already rasterised.
static void BM_GameScreenFrame(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    app::LaunchOptions options = Headless(width, width * 16 / 9, BenchData());
    options.level = std::string(BRIMVALE_ASSET_DIR "/levels/movement_far_target.tmj");
    app::GameApp game(options);
    game.Start();
    game.Engine().LoadSceneNow(std::string(game::Constants::GameScene));
    game.Engine().Advance(1.0);
    DrawFramesInPlay(state, game);
    state.SetLabel(std::to_string(width) + "x" + std::to_string(width * 16 / 9));
}
BENCHMARK(BM_GameScreenFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

// From nothing to the first drawn frame: configuration, store, engine, screens, the loading
// screen built and drawn once (offscreen; a window adds the system's own start-up).
static void BM_StartToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        app::GameApp game(Headless(540, 960, BenchData()));
        game.Start();
        game.Engine().Frame(1.0 / 60.0);
        game.Presentation().Screen().DrawFrame();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);
