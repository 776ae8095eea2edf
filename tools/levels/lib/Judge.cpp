/*
 * Judges how a level plays and puts the result in one line. JudgeLevel solves the level, explores
 * its states into a graph, and from that graph counts the winning orders, finds the order traps
 * and takes the fingerprint; the naive players run on the level itself. Verdict only formats a
 * finished Judgement and computes nothing new. The graph lives only inside JudgeLevel, so whatever
 * is wanted from it has to be copied into the Judgement there.
 */
#include "lib/Judge.h"

#include <limits>
#include <sstream>

#include "lib/Fingerprint.h"
#include "lib/StateGraph.h"

namespace brimvale::game::level_tool {

namespace {

// Both the ceiling of the count and the value that stands for endless orders.
constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();

// Adds without wrapping round: the room left is compared before the sum is made, so Most - 1 plus
// 3 gives Most and not 1.
std::uint64_t Add(std::uint64_t a, std::uint64_t b)
{
    return a > Most - b ? Most : a + b;
}

// Winning orders from every state, counted depth first over the safe taps. A state met again
// while its own count is still open lies on a loop; if that loop can win, the orders are endless.
class OrderCounter {
public:
    // Only a reference to the graph is kept, so the graph must outlive the counter.
    explicit OrderCounter(const StateGraph& graph)
        : graph_(graph), count_(graph.Nodes.size(), 0), mark_(graph.Nodes.size(), Mark::New)
    {
    }

    // The count of a state is the sum over its taps: 1 for a tap that wins, and the target's own
    // count for a tap that leads on. A state with one winning tap and one tap to a state with 2
    // orders has 3. Finished counts are stored, so a state reached by many paths is worked out
    // once. The recursion goes as deep as the longest chain of new states.
    std::uint64_t From(int node)
    {
        auto& mark = mark_[static_cast<std::size_t>(node)];
        if (mark == Mark::Done) {
            return count_[static_cast<std::size_t>(node)];
        }
        if (mark == Mark::Open) {
            // Returning 0 cuts the loop so that the recursion ends; the flag tells JudgeLevel that
            // the number alone is not the full answer.
            looped_ = true;
            return 0;
        }
        mark = Mark::Open;
        std::uint64_t total = 0;
        for (const TapEdge& edge : graph_.Nodes[static_cast<std::size_t>(node)].Taps) {
            if (edge.Result == Outcome::Won) {
                total = Add(total, 1);
            } else if (edge.To >= 0) {
                // A tap that neither wins nor leads to a state has a negative target and adds
                // nothing.
                total = Add(total, From(edge.To));
            }
        }
        mark_[static_cast<std::size_t>(node)] = Mark::Done;
        count_[static_cast<std::size_t>(node)] = total;
        return total;
    }

    bool Looped() const { return looped_; }

private:
    enum class Mark { New, Open, Done };
    const StateGraph& graph_;
    std::vector<std::uint64_t> count_;
    std::vector<Mark> mark_;
    bool looped_ = false;
};

// A trap is an edge from a winnable state to one that is not. `winnable` must hold one entry for
// each node, in node order.
OrderTraps FindOrderTraps(const StateGraph& graph, const std::vector<bool>& winnable)
{
    OrderTraps traps;
    // States are numbered breadth first, so the first trap met is at the end of a shortest order.
    for (std::size_t i = 0; i < graph.Nodes.size(); ++i) {
        if (!winnable[i]) {
            continue;
        }
        for (const TapEdge& edge : graph.Nodes[i].Taps) {
            // A tap that ends the level or is unsafe has no target state, so it is no trap,
            // however bad it is.
            if (edge.To < 0 || winnable[static_cast<std::size_t>(edge.To)]) {
                continue;
            }
            ++traps.Count;
            if (!traps.Shortest) {
                // The plan leads to the state before the mistake, so the trap tap itself is added
                // at the end.
                traps.Shortest = graph.PlanTo(static_cast<int>(i));
                traps.Shortest->push_back(edge.Tap);
            }
        }
    }
    return traps;
}

} // namespace

// Ids are separated by single spaces, and an empty order gives "[]".
std::string Taps(const std::vector<std::int32_t>& taps)
{
    // Appended piece by piece: a literal put before a temporary string trips a false -Wrestrict
    // in GCC 12 at -O3.
    std::string text = "[";
    for (std::size_t i = 0; i < taps.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text.append(std::to_string(taps[i]));
    }
    text += ']';
    return text;
}

Judgement JudgeLevel(const LevelModel& level, SolveLimits limits)
{
    Judgement judgement;
    judgement.Solved = Solve(level, limits);
    const StateGraph graph = ExploreStates(level, limits);
    if (graph.Start == Outcome::Won) {
        // A level won before the first tap has one winning order, the empty one.
        judgement.WinningOrders = 1;
    } else if (!graph.Nodes.empty()) {
        OrderCounter counter(graph);
        // Node 0 is the starting state, as nodes are numbered from the start outwards.
        judgement.WinningOrders = counter.From(0);
        // Loops met in a level without a win do not saturate the count: it stays 0, which is
        // exact.
        judgement.WinningOrdersSaturated =
            judgement.WinningOrders == Most || (counter.Looped() && judgement.WinningOrders > 0);
        if (judgement.WinningOrdersSaturated) {
            judgement.WinningOrders = Most;
        }
    }
    judgement.Traps = FindOrderTraps(graph, WinnableStates(graph));
    judgement.Greedy = PlayNaively(level, NaiveRule::Greedy);
    judgement.Nearest = PlayNaively(level, NaiveRule::Nearest);
    judgement.Fingerprint = Fingerprint(graph);
    return judgement;
}

} // namespace brimvale::game::level_tool

namespace brimvale::game::level_tool {

// The order of the parts is fixed: win, trap, the two naive runs, fingerprint. The count of
// winning orders appears only for a winnable level.
std::string Verdict(const Judgement& judgement)
{
    std::ostringstream out;
    const Solution& solved = judgement.Solved;
    if (solved.Win) {
        out << "winnable " << Taps(*solved.Win) << ", ";
        if (judgement.WinningOrdersSaturated) {
            out << "endless winning orders";
        } else {
            out << judgement.WinningOrders << " winning order" << (judgement.WinningOrders == 1 ? "" : "s");
        }
    } else {
        out << "unwinnable";
    }
    if (judgement.Traps.Shortest) {
        out << "; order trap " << Taps(*judgement.Traps.Shortest) << " (" << judgement.Traps.Count << " in all)";
    } else {
        out << "; no order trap";
    }
    // Pairs each rule with a pointer to its run, so both are printed by the same line without
    // copying the runs.
    for (const auto& [rule, run] : {std::pair{NaiveRule::Greedy, &judgement.Greedy}, std::pair{NaiveRule::Nearest, &judgement.Nearest}}) {
        out << "; " << ToString(rule) << " " << ToString(run->End) << " " << Taps(run->Taps);
    }
    out << "; fingerprint " << judgement.Fingerprint;
    return out.str();
}

} // namespace brimvale::game::level_tool
