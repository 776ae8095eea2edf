/*
 * Maps out the waiting states a level can reach through taps, then works out from which of them a
 * win may still be possible. ExploreStates grows the node list breadth first, gives each distinct
 * state one index and records the taps that are not ignored as edges. WinnableStates walks those
 * edges backwards from the states with a winning tap, while PlanTo follows parent links to read
 * back a tap order.
 */
#include "lib/StateGraph.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace brimvale::game::level_tool {

std::vector<std::int32_t> StateGraph::PlanTo(int node) const
{
    std::vector<std::int32_t> taps;
    // A negative node gives an empty plan.
    for (; node >= 0 && Nodes[static_cast<std::size_t>(node)].Parent >= 0; node = Nodes[static_cast<std::size_t>(node)].Parent) {
        taps.push_back(Nodes[static_cast<std::size_t>(node)].Via);
    }
    std::reverse(taps.begin(), taps.end());
    return taps;
}

StateGraph ExploreStates(const LevelModel& level, SolveLimits limits)
{
    StateGraph graph;
    const TapResult start = StartLevel(level);
    graph.Start = start.Result;
    if (start.Result != Outcome::Waits) {
        return graph;
    }
    graph.Nodes.emplace_back();
    graph.Nodes[0].State = start.Next;
    std::unordered_map<PlayState, int, PlayStateHash> seen{{start.Next, 0}};
    const int things = static_cast<int>(level.Things().size());
    for (std::size_t current = 0; current < graph.Nodes.size(); ++current) {
        // Nodes are expanded in index order, so current equals the number already expanded. With
        // MaxStates 2, nodes 0 and 1 are expanded and later ones stay in the graph without taps.
        if (current >= limits.MaxStates) {
            graph.Truncated = true;
            break;
        }
        graph.Nodes[current].Expanded = true;
        // A copy, because the push_back below may move the nodes and leave a reference dangling.
        const PlayState state = graph.Nodes[current].State;
        for (int thing = 0; thing < things; ++thing) {
            const TapResult result = Tap(level, state, thing);
            if (result.Result == Outcome::Ignored) {
                continue;
            }
            TapEdge edge;
            edge.Tap = level.Things()[static_cast<std::size_t>(thing)].Source.Id;
            edge.Result = result.Result;
            if (result.Result != Outcome::Unsafe) {
                // Widened first, since the difference of two 32-bit powers may not fit in 32 bits.
                edge.PowerChange = std::int64_t{result.Next.Power} - std::int64_t{state.Power};
            }
            if (result.Result == Outcome::Waits) {
                // The index stored for a new state is the node count before its node is appended.
                const auto [found, added] = seen.try_emplace(result.Next, static_cast<int>(graph.Nodes.size()));
                if (added) {
                    StateNode next;
                    next.State = result.Next;
                    next.Parent = static_cast<int>(current);
                    next.Via = edge.Tap;
                    graph.Nodes.push_back(std::move(next));
                }
                edge.To = found->second;
            }
            graph.Nodes[current].Taps.push_back(edge);
        }
    }
    return graph;
}

std::vector<bool> WinnableStates(const StateGraph& graph)
{
    const std::size_t count = graph.Nodes.size();
    std::vector<std::vector<int>> reachedFrom(count);
    std::vector<bool> winnable(count, false);
    std::deque<int> open;
    for (std::size_t i = 0; i < count; ++i) {
        const StateNode& node = graph.Nodes[i];
        // An unexpanded state counts as winnable because its taps were not tried.
        bool wins = !node.Expanded;
        for (const TapEdge& edge : node.Taps) {
            wins = wins || edge.Result == Outcome::Won;
            if (edge.To >= 0) {
                reachedFrom[static_cast<std::size_t>(edge.To)].push_back(static_cast<int>(i));
            }
        }
        if (wins) {
            winnable[i] = true;
            open.push_back(static_cast<int>(i));
        }
    }
    while (!open.empty()) {
        const int node = open.front();
        open.pop_front();
        for (int before : reachedFrom[static_cast<std::size_t>(node)]) {
            // Marking a state as it is queued lets it enter the queue only once, so loops of taps
            // still end.
            if (!winnable[static_cast<std::size_t>(before)]) {
                winnable[static_cast<std::size_t>(before)] = true;
                open.push_back(before);
            }
        }
    }
    return winnable;
}

} // namespace brimvale::game::level_tool
