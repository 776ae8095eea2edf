#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "lib/LevelModel.h"

namespace brimvale::game::level_tool {

// Players who never think ahead. Each looks only at the taps in front of him, takes none that
// loses at once and none the model cannot foresee, and picks by one rule:
// - greedy: the tap that leaves him the most power (ties: the nearer, then the lower map id);
// - nearest: the tap whose thing is the shortest walk away (ties: the lower map id). The walk is
//   the distance his feet cover from where he waits to where he stops, across plus up or down.
enum class NaiveRule { Greedy, Nearest };

enum class NaiveEnd {
    Won,
    Lost,  // every tap left to him loses
    Stuck, // nothing left he can take: no tap at all, only unsafe ones, or he goes round in a loop
};

struct NaiveRun {
    NaiveEnd End = NaiveEnd::Stuck;
    std::vector<std::int32_t> Taps; // the taps he took, by map object id (the winning one included)
};

NaiveRun PlayNaively(const LevelModel& level, NaiveRule rule);

std::string_view ToString(NaiveRule rule);
std::string_view ToString(NaiveEnd end);

} // namespace brimvale::game::level_tool
