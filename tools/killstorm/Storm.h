#pragma once

#include <filesystem>
#include <ostream>
#include <random>
#include <string>

#include "Figures.h"
#include "Ledger.h"
#include "LevelPlans.h"
#include "Player.h"

namespace brimvale::killstorm {

struct StormOptions {
    std::size_t Kills = 500;
    unsigned Seed = 1;
    std::filesystem::path DataDir;    // the player's data directory, kept when something was lost
    std::string Start = "2026-06-01T12:00:00";
    bool DiskFaults = true;
    bool Trace = false; // print each action and what it came to
};

// Plays the real game and SIGKILLs it again and again on one data directory, checking after each
// restart that the game starts and reports every acknowledged write.
class Storm {
public:
    Storm(StormOptions options, const LevelPlans& plans, std::ostream& out);

    // True when nothing was lost and every start succeeded.
    bool Run();
    const Figures& Result() const { return figures_; }

private:
    // One life of the game, from its start to its kill. False when it could not start.
    bool Life(std::size_t life);
    // Starts the game and checks it against the ledger; null when it failed to start.
    std::unique_ptr<Session> Restart(std::size_t life);
    void Play(Session& game, bool inFlight, std::size_t actionsBeforeKill);
    void Acknowledge(Session& game, const std::string& kind);
    void Report(const std::vector<Loss>& losses, std::size_t life);

    StormOptions options_;
    std::mt19937 random_;
    std::string now_;
    Player player_;
    Ledger ledger_;
    Figures figures_;
    std::ostream& out_;
    bool failed_ = false;
};

} // namespace brimvale::killstorm
