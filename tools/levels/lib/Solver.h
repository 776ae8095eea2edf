#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/LevelModel.h"
#include "lib/Play.h"

namespace brimvale::game::level_tool {

// What a search over every order of taps found for one level. Plans are lists of tap targets
// by their map object ids, shortest first found.
struct Solution {
    std::optional<std::vector<std::int32_t>> Win;  // a shortest winning order ([] when won at once)
    std::optional<std::vector<std::int32_t>> Lose; // a shortest losing order
    // Dead ends: states reached by safe taps where the hero waits and no order of safe taps
    // leads on to a win or a loss. The player is stranded there with nothing but going home.
    std::size_t DeadEnds = 0;
    std::optional<std::vector<std::int32_t>> Stuck; // a shortest order reaching one
    std::size_t Explored = 0;                      // states (tap orders up to repeats) expanded
    std::size_t Unsafe = 0;                        // taps the model cannot foresee, left out of every plan
    std::vector<std::string> UnsafeReasons;        // the distinct reasons, in the order met
    bool Truncated = false;                        // stopped at the state limit
};

struct SolveLimits {
    std::size_t MaxStates = 200000;
};

Solution Solve(const LevelModel& level, SolveLimits limits = {});

// Plays taps (map object ids) in the model from the level's start: one result per tap taken,
// ending early at a win, a loss, an unsafe tap or an id that is no tap target.
std::vector<TapResult> ReplayPlan(const LevelModel& level, const std::vector<std::int32_t>& taps);

} // namespace brimvale::game::level_tool
