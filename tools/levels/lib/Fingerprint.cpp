#include "lib/Fingerprint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_set>
#include <vector>

namespace brimvale::game::level_tool {

namespace {

// Fixed mixing, so that a fingerprint is the same on every build and machine.
std::uint64_t Mix(std::uint64_t h, std::uint64_t value)
{
    std::uint64_t z = h ^ (value + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::size_t Distinct(const std::vector<std::uint64_t>& colours)
{
    return std::unordered_set<std::uint64_t>(colours.begin(), colours.end()).size();
}

} // namespace

std::string Fingerprint(const StateGraph& graph)
{
    // Colour refinement: every state starts alike, then each round colours it by its old colour
    // and the multiset of its taps with the colours they lead to, until no round splits a class
    // any further. The start's final colour then stands for everything reachable from it.
    const std::size_t count = graph.Nodes.size();
    std::vector<std::uint64_t> colour(count, 1);
    std::size_t classes = count == 0 ? 0 : 1;
    std::vector<std::uint64_t> labels;
    std::vector<std::int64_t> changes;
    for (std::size_t round = 0; round <= count; ++round) {
        std::vector<std::uint64_t> next(count);
        for (std::size_t i = 0; i < count; ++i) {
            const StateNode& node = graph.Nodes[i];
            labels.clear();
            changes.clear();
            for (const TapEdge& edge : node.Taps) {
                changes.push_back(edge.PowerChange);
            }
            std::sort(changes.begin(), changes.end());
            changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
            for (const TapEdge& edge : node.Taps) {
                // Not the numbers, but how the taps on offer compare: which gains most, which
                // ties, which costs.
                const auto rank = std::lower_bound(changes.begin(), changes.end(), edge.PowerChange) - changes.begin();
                const int direction = edge.PowerChange > 0 ? 1 : edge.PowerChange < 0 ? 2 : 0;
                std::uint64_t label = Mix(static_cast<std::uint64_t>(edge.Result), static_cast<std::uint64_t>(direction));
                label = Mix(label, static_cast<std::uint64_t>(rank));
                if (edge.To >= 0) {
                    label = Mix(label, colour[static_cast<std::size_t>(edge.To)]);
                }
                labels.push_back(label);
            }
            std::sort(labels.begin(), labels.end());
            std::uint64_t h = Mix(colour[i], node.Expanded ? 1 : 2);
            for (std::uint64_t label : labels) {
                h = Mix(h, label);
            }
            next[i] = h;
        }
        colour = std::move(next);
        const std::size_t refined = Distinct(colour);
        if (refined == classes && round > 0) {
            break;
        }
        classes = refined;
    }
    std::uint64_t h = Mix(static_cast<std::uint64_t>(graph.Start), graph.Truncated ? 1 : 0);
    if (count > 0) {
        h = Mix(h, colour[0]);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

} // namespace brimvale::game::level_tool
