#include "Storm.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "Checks.h"
#include "Client.h"
#include "Ledger.h"
#include "ScratchPostgres.h"
#include "ServerLaunch.h"
#include "http/HttpLib.h"
#include "storage/OpenStorage.h"

namespace brimvale::serverstorm {

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

constexpr const char* Title = "STORM";

std::int64_t MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<Ms>(Clock::now() - start).count();
}

// A fault of the storm's schedule: a kill of the server, or a restart of the database.
// A restart comes under load, or in a quiet moment (the load held), when the server's idle
// connections are all from before it and the first request after it meets one of them.
enum class Blow { Kill, FastRestart, ImmediateRestart, QuietFastRestart, QuietImmediateRestart };

struct Figures {
    int Kills = 0;
    int Starts = 0;
    int FailedStarts = 0;
    std::int64_t SlowestStartMs = 0;
    int DatabaseRestarts = 0;
    int QuietRestarts = 0;
    int Survived = 0;
    std::int64_t LongestOutageMs = 0; // pg_ctl restart, from its start to the database's return
    std::int64_t SlowestRecoveryMs = 0;
    int ScoreChecks = 0;
    std::int64_t ScoresChecked = 0;
    std::int64_t ScoresLost = 0;
};

class Storm {
public:
    Storm(const StormSettings& settings, std::string database)
        : settings_(settings), database_(std::move(database)), random_(settings.Seed) {
        run_ = std::to_string(settings.Seed) + "x" + std::to_string(std::random_device()() % 100000);
        shared_ = Shared{Title, run_, &phase_, &counts_, &found_, &ledger_};
    }

    // Starts the server until one answers (a failed start is counted and tried again, three
    // times at most); false when none did.
    bool Start() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const Clock::time_point begun = Clock::now();
            ++figures_.Starts;
            server_ = std::make_unique<ServerLaunch>(
                settings_.Server, std::vector<std::string>{"--db", database_, "--listen", "127.0.0.1:0", "--title", Title,
                                                           "--threads", std::to_string(settings_.ServerThreads)});
            const int port = server_->WaitForPort(Ms(settings_.StartBoundMs));
            if (port > 0 && Healthy(port, begun + Ms(settings_.StartBoundMs))) {
                figures_.SlowestStartMs = std::max(figures_.SlowestStartMs, MsSince(begun));
                port_ = port;
                phase_.Up(port);
                return true;
            }
            ++figures_.FailedStarts;
            found_.Add("the server did not answer within " + std::to_string(settings_.StartBoundMs) +
                       " ms of its start: " + server_->LogTail());
            server_->Kill();
        }
        return false;
    }

    bool Kill() {
        ++figures_.Kills;
        phase_.Down();
        server_->Kill();
        return Start();
    }

    // Restarts the database under load; the server must answer throughout and serve again once
    // the database is back, without a restart of its own.
    void RestartDatabase(scratch::ScratchPostgres& cluster, const std::string& mode) {
        ++figures_.DatabaseRestarts;
        const pid_t before = server_->Pid();
        phase_.Outage = true;
        std::string problem;
        const Clock::time_point away = Clock::now();
        const bool restarted = cluster.Restart(mode, problem);
        figures_.LongestOutageMs = std::max(figures_.LongestOutageMs, MsSince(away));
        if (!restarted) {
            found_.Add("pg_ctl restart -m " + mode + " failed: " + problem);
            phase_.Outage = false;
            return;
        }
        // pg_ctl waited until the database accepts connections again: from here on a request
        // refused for the storage is a server that has not reconnected.
        const Clock::time_point back = Clock::now();
        phase_.Outage = false;
        if (!Serves()) {
            found_.Add("the first request after the database restarted (-m " + mode + ") failed");
        } else if (!server_->Running() || server_->Pid() != before) {
            found_.Add("the server did not survive the database restart (-m " + mode + "): " + server_->LogTail());
        } else {
            ++figures_.Survived;
            figures_.SlowestRecoveryMs = std::max(figures_.SlowestRecoveryMs, MsSince(back));
        }
    }

    void Check() {
        if (!server_->Running()) {
            found_.Add("the server ended by itself: " + server_->LogTail());
        }
        // Taken before the reading: whatever was acknowledged by now was stored by now.
        const auto acknowledged = ledger_.Scores();
        const ScoreCheck check = CheckScores(port_, Title, run_, acknowledged, found_);
        ++figures_.ScoreChecks;
        // An acknowledged account creation holds too: the same custom id reaches the same account.
        if (checkerId_.empty()) {
            checkerId_ = check.CheckerId;
        } else if (!check.CheckerId.empty() && check.CheckerId != checkerId_) {
            found_.Add("the checker's login reached account " + check.CheckerId + ", not " + checkerId_);
        }
        figures_.ScoresChecked += check.Checked;
        figures_.ScoresLost += check.Lost;
    }

    int Run(scratch::ScratchPostgres* cluster, std::ostream& out) {
        std::vector<Blow> blows(static_cast<std::size_t>(settings_.Kills), Blow::Kill);
        constexpr Blow Restarts[] = {Blow::QuietFastRestart, Blow::ImmediateRestart, Blow::FastRestart,
                                     Blow::QuietImmediateRestart};
        for (int r = 0; r < settings_.DatabaseRestarts; ++r) {
            blows.push_back(Restarts[r % 4]);
        }
        std::shuffle(blows.begin(), blows.end(), random_);
        if (!Start()) {
            return Report(out, {});
        }
        std::atomic<bool> stop{false};
        std::vector<std::unique_ptr<Client>> clients;
        std::vector<std::thread> threads;
        for (int c = 0; c < settings_.Clients; ++c) {
            clients.push_back(std::make_unique<Client>(shared_, c, settings_.PlayersPerClient, random_()));
        }
        for (auto& client : clients) {
            threads.emplace_back([&client, &stop] { client->Run(stop); });
        }
        // The faults come at random moments: the load between two of them lasts from nothing to
        // twice the mean.
        const double meanMs = settings_.Seconds * 1000.0 / static_cast<double>(blows.size() + 1);
        std::uniform_real_distribution<double> gap(0.0, 2.0 * meanMs);
        bool going = true;
        for (const Blow blow : blows) {
            std::this_thread::sleep_for(Ms(static_cast<std::int64_t>(gap(random_))));
            if (blow == Blow::Kill) {
                going = Kill();
            } else {
                const bool quiet = blow == Blow::QuietFastRestart || blow == Blow::QuietImmediateRestart;
                const bool fast = blow == Blow::FastRestart || blow == Blow::QuietFastRestart;
                if (quiet) {
                    phase_.Hold(settings_.Clients);
                    ++figures_.QuietRestarts;
                }
                RestartDatabase(*cluster, fast ? "fast" : "immediate");
                if (quiet) {
                    phase_.Release();
                }
            }
            if (!going) {
                break;
            }
            Check();
        }
        if (going) {
            std::this_thread::sleep_for(Ms(static_cast<std::int64_t>(gap(random_))));
        }
        stop = true;
        for (std::thread& thread : threads) {
            thread.join();
        }
        EventCheck events;
        if (going) {
            // Every batch made is sent until it is answered, so every event is acknowledged.
            const Clock::time_point deadline = Clock::now() + Ms(settings_.RecoveryBoundMs);
            threads.clear();
            for (auto& client : clients) {
                threads.emplace_back([&client, deadline] { client->Settle(deadline); });
            }
            for (std::thread& thread : threads) {
                thread.join();
            }
            for (auto& client : clients) {
                if (!client->Settled()) {
                    found_.Add("a batch was not answered after the load ended");
                }
            }
            // Their kept-alive connections closed first: a stopping server lets each finish.
            clients.clear();
            Check();
            phase_.Down();
            if (const int status = server_->Stop(); status != 0) {
                found_.Add("the server stopped with status " + std::to_string(status) + " on SIGTERM: " +
                           server_->LogTail());
            }
            try {
                const auto storage = server::OpenStorage(database_);
                events = CheckEvents(*storage, ledger_.Events(), found_);
            } catch (const std::exception& error) {
                found_.Add(std::string("the storage does not open after the storm: ") + error.what());
            }
        }
        return Report(out, events);
    }

private:
    // GET /health answers 200 before the deadline.
    bool Healthy(int port, Clock::time_point deadline) {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(std::chrono::seconds(1));
        while (Clock::now() < deadline) {
            const auto result = client.Get("/health");
            if (result && result->status == 200) {
                return true;
            }
            std::this_thread::yield();
        }
        return false;
    }

    // A request through the storage (a login) succeeds.
    bool Serves() {
        httplib::Client client("127.0.0.1", port_);
        client.set_tcp_nodelay(true);
        client.set_read_timeout(std::chrono::milliseconds(settings_.RecoveryBoundMs));
        const std::string body =
            nlohmann::json{{"titleId", Title}, {"customId", "storm-" + run_ + "-prober"}, {"createAccount", true}}.dump();
        const auto result = client.Post("/v1/login", body, "application/json");
        if (result && result->status != 200) {
            found_.Add("after a database restart the server answered " + std::to_string(result->status) + ": " +
                       result->body);
        }
        return result && result->status == 200;
    }

    int Report(std::ostream& out, const EventCheck& events) {
        // Seen a few times in millions of requests; more than two, and one in ten thousand,
        // would be a server that drops connections.
        const std::int64_t closed = counts_.ClosedAtOnce.load();
        if (closed > 2 && closed * 10'000 > counts_.Requests.load()) {
            found_.Add(std::to_string(counts_.ClosedAtOnce.load()) + " connections of " +
                       std::to_string(counts_.Requests.load()) + " requests closed with no answer");
        }
        out << "server storm on " << settings_.Database << " (seed " << settings_.Seed << ", " << settings_.Clients
            << " clients of " << settings_.PlayersPerClient << " players, " << settings_.Seconds << " s of load)\n"
            << "  kills: " << figures_.Kills << "; starts: " << figures_.Starts << ", failed: " << figures_.FailedStarts
            << ", slowest to answer: " << figures_.SlowestStartMs << " ms\n"
            << "  database restarts: " << figures_.DatabaseRestarts << " (" << figures_.QuietRestarts
            << " in a quiet moment), longest away: " << figures_.LongestOutageMs << " ms, survived: " << figures_.Survived
            << ", slowest back to serving: " << figures_.SlowestRecoveryMs << " ms\n"
            << "  requests: " << counts_.Requests.load() << ", answered 2xx: " << counts_.Answered2xx.load()
            << ", without an answer across a kill: " << counts_.LostToKills.load()
            << ", refused with 503 during database restarts: " << counts_.RefusedInOutage.load()
            << ", connections closed as a request went out: " << counts_.ClosedAtOnce.load() << "\n"
            << "  scores acknowledged: " << counts_.ScoresAcknowledged.load() << "; checks: " << figures_.ScoreChecks
            << ", player places compared: " << figures_.ScoresChecked << ", lost: " << figures_.ScoresLost << "\n"
            << "  analytics batches acknowledged: " << counts_.BatchesAcknowledged.load() << " (" << counts_.BatchesSentAgain.load()
            << " of them sent again after a lost answer), events: " << events.Acknowledged
            << ", lost: " << events.Lost << ", stored twice: " << events.StoredTwice << "\n"
            << "  faults: " << found_.Count() << "\n";
        for (const std::string& fault : found_.First()) {
            out << "    " << fault << "\n";
        }
        return found_.Count() == 0 ? 0 : 1;
    }

    StormSettings settings_;
    std::string database_;
    std::mt19937 random_;
    std::string run_;
    Phase phase_;
    Counts counts_;
    Faults found_;
    Ledger ledger_;
    Shared shared_;
    Figures figures_;
    std::unique_ptr<ServerLaunch> server_;
    int port_ = 0;
    std::string checkerId_;
};

} // namespace

int RunStorm(const StormSettings& settings, std::ostream& out) {
    std::unique_ptr<scratch::ScratchPostgres> cluster;
    std::string database;
    std::filesystem::path sqliteFolder;
    if (settings.Database == "postgresql") {
        // fsync stays on: an immediate restart is a crash of the database, and what it
        // acknowledged must come back from its write-ahead log.
        cluster = std::make_unique<scratch::ScratchPostgres>("brimvale-storm",
                                                             scratch::ScratchPostgres::Durability::Fsync);
        database = cluster->CreateDatabase("storm");
    } else {
        sqliteFolder = std::filesystem::temp_directory_path() /
                       ("brimvale-storm-" + std::to_string(std::random_device()() % 1000000000));
        std::filesystem::create_directories(sqliteFolder);
        database = "sqlite:" + (sqliteFolder / "storm.db").string();
    }
    int result = 1;
    {
        Storm storm(settings, database);
        result = storm.Run(cluster.get(), out);
    }
    if (!sqliteFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(sqliteFolder, ignored);
    }
    return result;
}

} // namespace brimvale::serverstorm
