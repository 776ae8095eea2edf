#pragma once

#include <string>

#include "lib/StateGraph.h"

namespace brimvale::game::level_tool {

// A level's play in 16 hex digits: a hash of its state graph up to renaming, where a state is
// known only by the taps it offers and each tap only by what it does: wins, loses, is unsafe, or
// leads to another state; whether it raises, lowers or keeps his power; and where its change
// ranks among the changes the other taps on offer would make (the biggest gain, a tie...). Map
// ids, positions, floors and the numbers themselves do not enter: two levels that offer the same
// choices with the same consequences, however they are laid out, numbered and scaled, get the
// same fingerprint, and levels whose choices differ almost surely do not.
std::string Fingerprint(const StateGraph& graph);

} // namespace brimvale::game::level_tool
