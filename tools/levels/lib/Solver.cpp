#include "lib/Solver.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "lib/Play.h"

namespace brimvale::game::level_tool {

namespace {

// One state of the search, with the tap that first reached it (its parent's index and the tap's
// map id), so that every plan can be read back without keeping a copy per state.
struct Node {
    PlayState State;
    int Parent = -1;
    std::int32_t Tap = 0;
    bool Expanded = false;
    bool Ends = false;            // some tap from here wins or loses
    std::vector<int> Successors;  // the states its safe taps lead to
};

void NoteUnsafe(Solution& solution, const std::string& reason)
{
    ++solution.Unsafe;
    if (std::find(solution.UnsafeReasons.begin(), solution.UnsafeReasons.end(), reason) == solution.UnsafeReasons.end()) {
        solution.UnsafeReasons.push_back(reason);
    }
}

std::vector<std::int32_t> PlanTo(const std::vector<Node>& nodes, int node)
{
    std::vector<std::int32_t> taps;
    for (; nodes[static_cast<std::size_t>(node)].Parent >= 0; node = nodes[static_cast<std::size_t>(node)].Parent) {
        taps.push_back(nodes[static_cast<std::size_t>(node)].Tap);
    }
    std::reverse(taps.begin(), taps.end());
    return taps;
}

// Every state from which safe taps can still reach an end, walking the taps backwards from the
// states that end. A state the search never expanded counts as one: nothing is known about it,
// and a dead end is only reported when the model is sure.
void FindDeadEnds(const std::vector<Node>& nodes, Solution& solution)
{
    std::vector<std::vector<int>> reachedFrom(nodes.size());
    std::vector<bool> leadsOn(nodes.size(), false);
    std::deque<int> open;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (int next : nodes[i].Successors) {
            reachedFrom[static_cast<std::size_t>(next)].push_back(static_cast<int>(i));
        }
        if (nodes[i].Ends || !nodes[i].Expanded) {
            leadsOn[i] = true;
            open.push_back(static_cast<int>(i));
        }
    }
    while (!open.empty()) {
        const int node = open.front();
        open.pop_front();
        for (int before : reachedFrom[static_cast<std::size_t>(node)]) {
            if (!leadsOn[static_cast<std::size_t>(before)]) {
                leadsOn[static_cast<std::size_t>(before)] = true;
                open.push_back(before);
            }
        }
    }
    // States are numbered in breadth-first order, so the first dead end is among the nearest.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!leadsOn[i]) {
            if (!solution.Stuck) {
                solution.Stuck = PlanTo(nodes, static_cast<int>(i));
            }
            ++solution.DeadEnds;
        }
    }
}

} // namespace

Solution Solve(const LevelModel& level, SolveLimits limits)
{
    Solution solution;
    const TapResult start = StartLevel(level);
    if (start.Result == Outcome::Unsafe) {
        NoteUnsafe(solution, start.Reason);
        return solution;
    }
    if (start.Result == Outcome::Won) {
        solution.Win = std::vector<std::int32_t>();
        return solution;
    }
    // Breadth first, so the first win and the first loss found are among the shortest.
    std::vector<Node> nodes(1);
    nodes[0].State = start.Next;
    std::unordered_map<PlayState, int, PlayStateHash> seen{{start.Next, 0}};
    const int things = static_cast<int>(level.Things().size());
    for (std::size_t current = 0; current < nodes.size(); ++current) {
        if (solution.Explored >= limits.MaxStates) {
            solution.Truncated = true;
            break;
        }
        ++solution.Explored;
        nodes[current].Expanded = true;
        const PlayState state = nodes[current].State;
        for (int thing = 0; thing < things; ++thing) {
            const TapResult result = Tap(level, state, thing);
            const std::int32_t id = level.Things()[static_cast<std::size_t>(thing)].Source.Id;
            const auto planHere = [&] {
                std::vector<std::int32_t> taps = PlanTo(nodes, static_cast<int>(current));
                taps.push_back(id);
                return taps;
            };
            switch (result.Result) {
            case Outcome::Ignored: break;
            case Outcome::Unsafe: NoteUnsafe(solution, result.Reason); break;
            case Outcome::Won:
                nodes[current].Ends = true;
                if (!solution.Win) {
                    solution.Win = planHere();
                }
                break;
            case Outcome::Lost:
                nodes[current].Ends = true;
                if (!solution.Lose) {
                    solution.Lose = planHere();
                }
                break;
            case Outcome::Waits: {
                const auto [found, added] = seen.try_emplace(result.Next, static_cast<int>(nodes.size()));
                if (added) {
                    Node next;
                    next.State = result.Next;
                    next.Parent = static_cast<int>(current);
                    next.Tap = id;
                    nodes.push_back(std::move(next));
                }
                nodes[current].Successors.push_back(found->second);
                break;
            }
            }
        }
    }
    FindDeadEnds(nodes, solution);
    return solution;
}

std::vector<TapResult> ReplayPlan(const LevelModel& level, const std::vector<std::int32_t>& taps)
{
    std::vector<TapResult> results;
    TapResult current = StartLevel(level);
    for (const std::int32_t id : taps) {
        const std::optional<int> thing = level.ThingById(id);
        if (current.Result != Outcome::Waits || !thing) {
            break;
        }
        current = Tap(level, current.Next, *thing);
        results.push_back(current);
    }
    return results;
}

} // namespace brimvale::game::level_tool
