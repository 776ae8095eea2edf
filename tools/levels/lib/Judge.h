#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/LevelModel.h"
#include "lib/NaivePlayers.h"
#include "lib/Solver.h"

namespace brimvale::game::level_tool {

// An order trap: a tap that does not lose at once but leaves the level unwinnable, so that the
// player plays on into a loss (or a dead end) he chose several taps earlier.
struct OrderTraps {
    std::optional<std::vector<std::int32_t>> Shortest; // a shortest order of taps ending in one
    std::size_t Count = 0; // the trap taps over every state reached (a state and a tap each)
};

// What a designer wants to know of a level, beyond whether it can be won.
struct Judgement {
    Solution Solved; // shortest win and loss, dead ends, states explored, unsafe taps
    // Distinct orders of taps that win. Saturates at the largest value (a loop among towers
    // that can be repeated before winning, or simply too many), and says so.
    std::uint64_t WinningOrders = 0;
    bool WinningOrdersSaturated = false;
    OrderTraps Traps;
    NaiveRun Greedy;
    NaiveRun Nearest;
    std::string Fingerprint; // two levels that play the same share it

    // Both naive players lose or get stuck.
    bool BeatsNaivePlayers() const { return Greedy.End != NaiveEnd::Won && Nearest.End != NaiveEnd::Won; }
};

Judgement JudgeLevel(const LevelModel& level, SolveLimits limits = {});

// The judgement in one line, as a designer reads it:
// "winnable [5 4], 3 winning orders; order trap [4] (1 in all); greedy lost [4]; nearest won [5 4]; fingerprint 3f0c..."
std::string Verdict(const Judgement& judgement);

// A tap order as the tool prints it: "[4 5 6]".
std::string Taps(const std::vector<std::int32_t>& taps);

} // namespace brimvale::game::level_tool
