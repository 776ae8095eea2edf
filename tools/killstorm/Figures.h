#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <ostream>

namespace brimvale::killstorm {

// What a storm counts; printed at its end and written down in docs/reliability.md.
struct Figures {
    std::size_t Kills = 0;
    std::size_t KillsInFlight = 0;   // while the game had a command to answer
    std::size_t KillsBetween = 0;    // after an answer, before the next command
    std::map<std::string, std::size_t> InFlightByCommand; // what the game was answering
    std::map<std::string, std::size_t> InFlightByAction;  // what the player was doing
    std::size_t Starts = 0;
    std::size_t FailedStarts = 0;
    std::size_t Actions = 0;
    std::size_t Commands = 0;
    std::size_t AcknowledgedWrites = 0; // keys whose reported value changed after an action answered
    std::size_t WritesChecked = 0;      // keys compared after restarts
    std::size_t WritesLost = 0;
    std::size_t DiskFaultRounds = 0;
    std::size_t DiskFaultRoundsFailed = 0;
    double Seconds = 0;

    void Print(std::ostream& out) const;
};

} // namespace brimvale::killstorm
