#include <filesystem>

#include <benchmark/benchmark.h>

#include "GameApp.h"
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

} // namespace

// One drawn frame of the home screen, art already rasterised, offscreen at the given size.
static void BM_HomeScreenFrame(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    app::GameApp game(Headless(width, width * 16 / 9, BenchData()));
    game.Start();
    game.Engine().Advance(2.5); // through the loading screen
    game.Presentation().Screen().DrawFrame();
    for (auto _ : state) {
        game.Presentation().Screen().DrawFrame();
    }
    state.SetLabel(std::to_string(width) + "x" + std::to_string(width * 16 / 9));
}
BENCHMARK(BM_HomeScreenFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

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
