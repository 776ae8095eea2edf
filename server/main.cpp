// brimvale-server: the game's backend (accounts, display names, statistics, leaderboards) as
// JSON over HTTP. docs/backend.md describes the API and how to run it.

#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <optional>

#include <CLI/CLI.hpp>
#include <pthread.h>
#include <spdlog/spdlog.h>

#include "api/Api.h"
#include "api/OperatorToken.h"
#include "api/Serving.h"
#include "api/Rules.h"
#include "storage/OpenStorage.h"
#include "storage/Seeder.h"

namespace {

using namespace brimvale::server;

struct Listen {
    std::string Host;
    int Port = 0;
};

// Splits at the last colon, so a host with colons of its own keeps them: "[::1]:8080" gives
// "[::1]" and 8080. Port 0 is accepted and means that a free port is taken when the server binds.
Listen ParseListen(const std::string& text) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        throw CLI::ValidationError("--listen", "expected HOST:PORT, e.g. 127.0.0.1:8080");
    }
    int port = -1;
    try {
        std::size_t used = 0;
        port = std::stoi(text.substr(colon + 1), &used);
        // std::stoi stops quietly at the first character that is no digit: "80x" reads as 80 with
        // used = 2 of 3 characters, and this comparison refuses it. Text that is no number, or too
        // large for an int, throws instead and leaves port at -1 for the check below.
        if (used != text.size() - colon - 1) {
            port = -1;
        }
    } catch (const std::exception&) {
    }
    if (port < 0 || port > 65535) {
        throw CLI::ValidationError("--listen", "the port must be a number from 0 to 65535");
    }
    return {text.substr(0, colon), port};
}

} // namespace

// Checks the settings, blocks the stop signals, opens the storage, and then either seeds and exits
// or serves until a signal comes. Exit code 2 marks a bad title, token or listen address, 1 a
// failure to open, seed or listen, and 0 a normal end. Option errors found by CLI11 leave with its
// own codes.
int main(int argc, char** argv) {
    CLI::App app{"brimvale-server: the game's backend for accounts and leaderboards (JSON over HTTP)"};
    std::string db = "sqlite:brimvale-server.db";
    std::string listen = "127.0.0.1:8080";
    std::string title;
    int ticketHours = 24;
    std::size_t maxBody = 8192;
    // -1 stands for "not asked for"; the option itself takes only 0 and up, so --seed-players 0
    // still goes the seeding way and exits.
    std::int64_t seedPlayers = -1;
    int threads = 16;
    std::string javascriptDir = "/usr/share/javascript";
    app.add_option("--db", db, "Storage: sqlite:FILE (embedded, one process) or postgresql://... (shared)")
        ->capture_default_str();
    app.add_option("--listen", listen, "Address to serve on, HOST:PORT (port 0 picks a free one)")
        ->capture_default_str();
    app.add_option("--title", title, "The title id this server serves (letters and digits)")
        ->envname("BRIMVALE_TITLE_ID")
        ->required();
    app.add_option("--ticket-hours", ticketHours, "Hours a session ticket stays valid")
        ->check(CLI::Range(1, 24 * 365))
        ->capture_default_str();
    app.add_option("--max-body", maxBody, "Largest request body accepted, in bytes")
        ->check(CLI::Range(256, 1 << 20))
        ->capture_default_str();
    app.add_option("--threads", threads,
                   "Request threads; each serves one connection at a time (and holds one PostgreSQL connection)")
        ->check(CLI::Range(1, 1024))
        ->capture_default_str();
    app.add_option("--seed-players", seedPlayers,
                   "Fill the database with N generated players for load tests, then exit")
        ->check(CLI::Range(std::int64_t{0}, std::int64_t{10'000'000}));
    app.add_option("--javascript-dir", javascriptDir,
                   "Where the dashboard's chart library is installed (d3/d3.min.js, Debian's libjs-d3)")
        ->capture_default_str();
    // This macro returns from main on a bad option and for --help, so the code below sees only
    // options that passed their checks.
    CLI11_PARSE(app, argc, argv);
    if (!IsTitleId(title)) {
        spdlog::error("--title must be 1 to 32 letters and digits, not \"{}\"", title);
        return 2;
    }
    // The operator token is read from the environment only: a command line shows in the
    // process list. Never logged.
    const char* operatorToken = std::getenv("BRIMVALE_OPERATOR_TOKEN");
    // Unset and empty are treated alike: both mean no operator token, and the check below is
    // skipped because it would refuse an empty one as too short.
    const std::string token = operatorToken == nullptr ? "" : operatorToken;
    if (!token.empty()) {
        if (const std::string problem = OperatorTokenProblem(token); !problem.empty()) {
            spdlog::error("BRIMVALE_OPERATOR_TOKEN: {}", problem);
            return 2;
        }
    }
    Listen address;
    // ParseListen runs outside CLI11_PARSE and its catch, so its ValidationError has to be caught
    // here.
    try {
        address = ParseListen(listen);
    } catch (const CLI::ValidationError& error) {
        spdlog::error("{}", error.what());
        return 2;
    }

    // SIGTERM and SIGINT are blocked before any thread starts and taken by the main thread with
    // sigwait, so no worker is interrupted half way through a write.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit this mask, so the call must stay ahead of everything that may start one.
    // A thread with the signals unblocked could receive SIGTERM, whose default action ends the
    // process at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::unique_ptr<Storage> storage;
    try {
        storage = OpenStorage(db);
    } catch (const std::exception& error) {
        spdlog::error("cannot open the storage: {}", error.what());
        return 1;
    }
    if (seedPlayers >= 0) {
        try {
            SeedPlayers(*storage, title, seedPlayers);
        } catch (const std::exception& error) {
            spdlog::error("seeding failed: {}", error.what());
            return 1;
        }
        spdlog::info("added {} generated players to title {}", seedPlayers, title);
        return 0;
    }

    // An optional lets the server be built inside the try, used after it, and destroyed by hand
    // before the storage.
    std::optional<Serving> serving;
    try {
        serving.emplace(*storage, ApiSettings{title, std::chrono::hours(ticketHours), maxBody, token, javascriptDir}, address.Host,
                        address.Port, threads);
    } catch (const std::exception& error) {
        spdlog::error("{}", error.what());
        return 1;
    }
    // Port() is asked rather than address.Port, which is still 0 when a free port was requested.
    spdlog::info("serving title {} on {}:{} with {} storage", title, address.Host, serving->Port(),
                 storage->Health().Kind);
    if (token.empty()) {
        spdlog::info("no BRIMVALE_OPERATOR_TOKEN: the operator operations (/admin) answer 401");
    }
    int signal = 0;
    sigwait(&stopSignals, &signal);
    spdlog::info("stopping on signal {}: finishing the requests under way", signal);
    // The order matters: requests use the storage by reference, so they must have finished and the
    // server be gone before the storage is closed.
    serving->Stop();
    serving.reset();
    storage.reset();
    spdlog::info("stopped");
    return 0;
}
