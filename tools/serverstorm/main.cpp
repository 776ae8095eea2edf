// brimvale-serverstorm: the backend server under load and faults. Starts the real
// brimvale-server on a fresh database, loads it from several client threads, kills it with
// SIGKILL at random moments (and, on PostgreSQL, restarts the database under it), and checks
// that nothing it acknowledged was lost. docs/reliability.md, "Backend under faults".

#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "ScratchPostgres.h"
#include "Storm.h"

int main(int argc, char** argv) {
    using namespace brimvale::serverstorm;
    CLI::App app{"brimvale-serverstorm: kills the backend server under load and checks what it acknowledged"};
    StormSettings settings;
    settings.Server = BRIMVALE_SERVER_BINARY;
    settings.Database = "sqlite";
    settings.Seed = std::random_device()();
    int restarts = -1;
    app.add_option("--server", settings.Server, "The brimvale-server program")->capture_default_str();
    app.add_option("--db", settings.Database, "sqlite (a fresh file) or postgresql (a throwaway cluster)")
        ->check(CLI::IsMember({"sqlite", "postgresql"}))
        ->capture_default_str();
    app.add_option("--kills", settings.Kills, "SIGKILLs of the server under load")
        ->check(CLI::Range(0, 100000))
        ->capture_default_str();
    app.add_option("--database-restarts", restarts,
                   "PostgreSQL restarts, -m fast and -m immediate in turn, under load or with it held (default: 4 on postgresql)")
        ->check(CLI::Range(0, 10000));
    app.add_option("--seconds", settings.Seconds, "Seconds of load in all, the faults at random moments over it")
        ->check(CLI::Range(0.1, 86400.0))
        ->capture_default_str();
    app.add_option("--clients", settings.Clients, "Load threads")->check(CLI::Range(1, 64))->capture_default_str();
    app.add_option("--players", settings.PlayersPerClient, "Players per load thread")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    app.add_option("--seed", settings.Seed, "Seed of the random moments (printed, to run a storm again)");
    CLI11_PARSE(app, argc, argv);

    if (settings.Database == "postgresql") {
        settings.DatabaseRestarts = restarts < 0 ? 4 : restarts;
        if (const std::string missing = brimvale::scratch::ScratchPostgres::Missing(); !missing.empty()) {
            std::cout << "skipped: PostgreSQL cannot run here: " << missing << "\n";
            return 77;
        }
    } else if (restarts > 0) {
        std::cerr << "--database-restarts needs --db postgresql\n";
        return 2;
    }
    try {
        return RunStorm(settings, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "the storm could not run: " << error.what() << "\n";
        return 1;
    }
}
