#include "lib/Solver.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "lib/Play.h"

namespace brimvale::game::level_tool {

namespace {

struct Node {
    PlayState State;
    std::vector<std::int32_t> Taps;
};

void NoteUnsafe(Solution& solution, const std::string& reason)
{
    ++solution.Unsafe;
    if (std::find(solution.UnsafeReasons.begin(), solution.UnsafeReasons.end(), reason) == solution.UnsafeReasons.end()) {
        solution.UnsafeReasons.push_back(reason);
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
    std::deque<Node> queue{{start.Next, {}}};
    std::unordered_set<PlayState, PlayStateHash> seen{start.Next};
    const int things = static_cast<int>(level.Things().size());
    while (!queue.empty()) {
        if (solution.Explored >= limits.MaxStates) {
            solution.Truncated = true;
            break;
        }
        Node node = std::move(queue.front());
        queue.pop_front();
        ++solution.Explored;
        for (int thing = 0; thing < things; ++thing) {
            const TapResult result = Tap(level, node.State, thing);
            std::vector<std::int32_t> taps = node.Taps;
            taps.push_back(level.Things()[static_cast<std::size_t>(thing)].Source.Id);
            switch (result.Result) {
            case Outcome::Ignored: break;
            case Outcome::Unsafe: NoteUnsafe(solution, result.Reason); break;
            case Outcome::Won:
                if (!solution.Win) {
                    solution.Win = taps;
                }
                break;
            case Outcome::Lost:
                if (!solution.Lose) {
                    solution.Lose = taps;
                }
                break;
            case Outcome::Waits:
                if (seen.insert(result.Next).second) {
                    queue.push_back({result.Next, std::move(taps)});
                }
                break;
            }
        }
    }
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
