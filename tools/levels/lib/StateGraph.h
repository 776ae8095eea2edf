#pragma once

#include <cstdint>
#include <vector>

#include "lib/LevelModel.h"
#include "lib/Play.h"
#include "lib/Solver.h"

namespace brimvale::game::level_tool {

// One tap taken from a state, labelled by what it does: the judgements below read a level's
// play from these alone, never from positions or map ids, except to name a plan.
struct TapEdge {
    std::int32_t Tap = 0;          // the target's map object id
    Outcome Result = Outcome::Waits; // Waits, Won, Lost or Unsafe (taps the game ignores are left out)
    std::int64_t PowerChange = 0;
    int To = -1; // the state it leads to, for Waits
};

struct StateNode {
    PlayState State;
    int Parent = -1;          // the state that first reached it, breadth first
    std::int32_t Via = 0;     // and by which tap
    bool Expanded = false;    // false past the state limit: nothing is known about its taps
    std::vector<TapEdge> Taps; // in the order of the level's things
};

// Every state the taps reach from the level's start, numbered breadth first (node 0 is the start).
// A level won at once or starting unsafe has no nodes; Start says which.
struct StateGraph {
    Outcome Start = Outcome::Waits;
    std::vector<StateNode> Nodes;
    bool Truncated = false;

    // The taps that first reach `node` from the start: a shortest order to it.
    std::vector<std::int32_t> PlanTo(int node) const;
};

StateGraph ExploreStates(const LevelModel& level, SolveLimits limits = {});

// For each state: whether some order of safe taps from it still wins. A state the search did not
// expand counts as winnable, so that nothing is called lost on a guess.
std::vector<bool> WinnableStates(const StateGraph& graph);

} // namespace brimvale::game::level_tool
