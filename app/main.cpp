/*
 * Turns the command line into LaunchOptions, starts the game with them and runs it until it ends.
 * Each option is checked before any game object is made, so a bad value costs only a message and
 * exit code 2; a failure to start or a broken run gives 1. After a good start, control goes either
 * to the driver, which reads commands from standard input, or to the real-time loop, which
 * measures the time since the last pass and hands it to the engine as one frame. The signal
 * handler and that loop share a single flag.
 */
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "GameApp.h"
#include "driver/Driver.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Window.h"
#include "engine/ui/ScreenRenderer.h"
#include "engine/log/Log.h"

namespace {

// Atomic, because the handler may set it at any moment while the loop is reading it.
std::atomic<bool> interrupted{false};
// Set before main is entered, so the logged first-frame time includes option parsing and loading.
const auto processStart = std::chrono::steady_clock::now();

void OnSignal(int)
{
    // Only a flag is set here: logging or tearing the game down is not allowed inside a signal
    // handler.
    interrupted = true;
}

// Without the driver the game runs its frame loop in real time until the window is closed or
// the process is interrupted. With a window, presenting waits for the display (vsync); headless,
// the loop sleeps to a 60 Hz pace itself.
void RunRealTime(brimvale::app::GameApp& game)
{
    using clock = std::chrono::steady_clock;
    // One sixtieth of a second, 16666.7 microseconds, rounded up.
    constexpr auto frame = std::chrono::microseconds(16667);
    brimvale::engine::Window* window = game.Presentation().GetWindow();
    auto last = clock::now();
    bool firstFrameNoted = false;
    while (!interrupted && !game.Presentation().Input().QuitRequested()) {
        if (window == nullptr) {
            // When the last frame overran, this moment has already passed and the sleep returns at
            // once.
            std::this_thread::sleep_until(last + frame);
        } else if (!window->IsVisible()) {
            window->WaitWhileHidden(100);
        }
        // Read after the wait, so the time spent waiting counts as game time too.
        const auto now = clock::now();
        // A long stall (a debugger, a suspended laptop) is not replayed as minutes of play.
        const double dt = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
        last = now;
        if (window != nullptr) {
            game.Engine().SetInBackground(window->InBackground());
        }
        game.Engine().Frame(dt);
        // Early frames may draw nothing, so the counter is asked until it leaves zero; the flag
        // then keeps the message to one.
        if (!firstFrameNoted && game.Presentation().Screen().FramesDrawn() > 0) {
            firstFrameNoted = true;
            spdlog::info("first frame presented {} ms after start",
                         std::chrono::duration_cast<std::chrono::milliseconds>(now - processStart).count());
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    using namespace brimvale;

    CLI::App cli{"Brimvale, a tower puzzle game"};
    cli.set_version_flag("--version", "brimvale " BRIMVALE_VERSION, "Print the version and exit");
    app::LaunchOptions options;
    std::string dataDir;
    std::string assetDir;
    std::string now;
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_flag("--driver", options.driver, "Read JSON commands on standard input, answer on standard output");
    cli.add_option("--data-dir", dataDir, "Folder of the player's saved data");
    cli.add_option("--assets", assetDir, "Folder of the game's assets");
    std::uint64_t seed = 0;
    // Kept so that count() can tell an explicit --seed 0 from no seed at all.
    const CLI::Option* seedOption =
        cli.add_option("--seed", seed, "Seed of the random generator (default: a fresh one, logged)");
    cli.add_option("--now", now, "Local wall-clock start, YYYY-MM-DDTHH:MM:SS");
    std::string windowSize = "540x960";
    cli.add_option("--window", windowSize, "Window (or headless picture) size, WxH");
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    std::string level;
    cli.add_option("--level", level, "Play this one level file (.tmj) whatever the level index");
    cli.add_flag("--watch", options.watchLevel,
                 "With --level: rebuild the level each time its file is saved, and log the level tool's verdict");
    // Returns from main by itself on --help, --version or a bad argument.
    CLI11_PARSE(cli, argc, argv);

    engine::InitLogging();
    if (seedOption->count() > 0) {
        options.seed = seed;
    }
    options.dataDir = dataDir;
    options.assetDir = assetDir;
    options.level = level;
    if (options.watchLevel && level.empty()) {
        std::cerr << "--watch needs --level FILE: the level file to watch\n";
        return 2;
    }
    if (!level.empty()) {
        const std::filesystem::path levels =
            (assetDir.empty() ? std::filesystem::path(BRIMVALE_ASSET_DIR) : std::filesystem::path(assetDir)) / "levels";
        // The name may be a path as typed or a file in the assets' levels folder; it is passed on
        // as typed.
        if (!std::filesystem::is_regular_file(level) && !std::filesystem::is_regular_file(levels / level)) {
            std::cerr << "--level: no level file \"" << level << "\" (nor in " << levels.string() << ")\n";
            return 2;
        }
    }
    if (!now.empty()) {
        options.now = engine::ParseIsoLocalTime(now);
        if (!options.now) {
            std::cerr << "--now must be a local time YYYY-MM-DDTHH:MM:SS, got \"" << now << "\"\n";
            return 2;
        }
    }
    // "540x960" must yield both numbers; one conversion, as from "540", is refused.
    if (std::sscanf(windowSize.c_str(), "%dx%d", &options.windowWidth, &options.windowHeight) != 2 ||
        options.windowWidth < 64 || options.windowHeight < 64 || options.windowWidth > 8192 ||
        options.windowHeight > 8192) {
        std::cerr << "--window must be WxH between 64 and 8192, got \"" << windowSize << "\"\n";
        return 2;
    }
    if (options.driver && !options.headless) {
        std::cerr << "--driver needs --headless\n";
        return 2;
    }

    // Declared outside the try, since the second try block runs the game that the first one
    // started.
    std::unique_ptr<app::GameApp> game;
    try {
        game = std::make_unique<app::GameApp>(options);
        game->Start();
    } catch (const std::exception& e) {
        spdlog::critical("cannot start: {}", e.what());
        return 1;
    }
    // Faults inside a frame are contained by the engine; what still reaches here broke the run
    // itself (the driver's input, the window), after a good start.
    try {
        if (options.driver) {
            app::Driver driver(*game);
            driver.Run(std::cin, std::cout);
        } else {
            // Installed after Start, so Ctrl+C during loading, or under the driver, still ends the
            // process at once.
            std::signal(SIGINT, OnSignal);
            std::signal(SIGTERM, OnSignal);
            RunRealTime(*game);
        }
    } catch (const std::exception& e) {
        spdlog::critical("the game stopped while running: {}", e.what());
        return 1;
    }
    return 0;
}
