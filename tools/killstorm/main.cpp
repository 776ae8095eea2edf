// brimvale-killstorm: plays the real game through its driver and SIGKILLs it at random moments,
// checking after every restart that the store opens and holds every acknowledged write.
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "DiskFaultRounds.h"
#include "LevelPlans.h"
#include "Storm.h"

using namespace brimvale::killstorm;

int main(int argc, char** argv)
{
    CLI::App app{"Plays the real game and kills it again and again; exits 1 on a lost write or a failed start."};
    StormOptions options;
    std::string dataDir;
    bool keep = false;
    bool noDiskFaults = false;
    app.add_option("--kills", options.Kills, "how many times the game is killed")->capture_default_str();
    app.add_option("--seed", options.Seed, "seeds the player's choices and the kill times")->capture_default_str();
    app.add_option("--data-dir", dataDir, "the player's data directory (default: a fresh one under /tmp)");
    app.add_flag("--keep", keep, "keep the data directory even when nothing was lost");
    app.add_flag("--no-disk-faults", noDiskFaults, "skip the full-disk and read-only rounds");
    app.add_flag("--trace", options.Trace, "print each action the player plays and what it came to");
    CLI11_PARSE(app, argc, argv);
    options.DiskFaults = !noDiskFaults;

    // A write to a game just killed must fail as an error, not end the storm.
    std::signal(SIGPIPE, SIG_IGN);
    const std::filesystem::path root =
        dataDir.empty() ? std::filesystem::temp_directory_path() / ("brimvale-killstorm-" + std::to_string(options.Seed))
                        : std::filesystem::path(dataDir);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    options.DataDir = root / "storm";

    const LevelPlans plans(BRIMVALE_SOURCE_DIR "/assets");
    Storm storm(options, plans, std::cout);
    bool ok = storm.Run();
    Figures figures = storm.Result();
    if (ok && options.DiskFaults) {
        ok = RunDiskFaultRounds(options.Seed, plans, figures, std::cout);
    }
    figures.Print(std::cout);
    if (!ok || keep) {
        std::cout << "data directory kept for inspection: " << root.string() << "\n";
    } else {
        std::filesystem::remove_all(root, ignored);
    }
    return ok ? 0 : 1;
}
