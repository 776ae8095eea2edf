/*
 * Holds a list of judged levels to the rules in the header and collects a sentence for each break.
 * CheckListRules goes through the entries once, in order, and carries along the first entry seen
 * with each fingerprint, so a level is compared only with those before it. Describe turns one
 * break into a line of text.
 */
#include "lib/ListRules.h"

#include <unordered_map>

namespace brimvale::game::level_tool {

namespace {

std::string EntryName(std::size_t entry, const std::string& name)
{
    return "entry " + std::to_string(entry) + " (" + name + ")";
}

} // namespace

std::vector<RuleBreak> CheckListRules(const std::vector<ListedLevel>& list, std::size_t firstPuzzle)
{
    std::vector<RuleBreak> broken;
    std::unordered_map<std::string, std::size_t> firstWith;
    for (std::size_t entry = 0; entry < list.size(); ++entry) {
        const ListedLevel& level = list[entry];
        const auto breaks = [&](std::string rule) { broken.push_back({entry, level.Name, std::move(rule)}); };
        if (!level.Judged) {
            breaks("cannot be read: " + (level.Problems.empty() ? std::string("no level") : level.Problems.front()));
            continue;
        }
        const Judgement& judged = *level.Judged;
        if (!judged.Solved.Win) {
            breaks("cannot be won");
        }
        // try_emplace keeps the entry already stored, so with entries 2, 5 and 8 alike, both 5 and
        // 8 are reported against 2.
        const auto [earlier, first] = firstWith.try_emplace(judged.Fingerprint, entry);
        if (!first) {
            breaks("plays the same as " + EntryName(earlier->second, list[earlier->second].Name) + " (fingerprint " +
                   judged.Fingerprint + ")");
        }
        // Ramp entries have still been through the checks above, so their fingerprints count
        // against later levels.
        if (entry < firstPuzzle) {
            continue;
        }
        if (!judged.Traps.Shortest) {
            breaks("has no order trap (a tap that does not lose at once but leaves it unwinnable)");
        }
        for (const NaiveRun* run : {&judged.Greedy, &judged.Nearest}) {
            if (run->End == NaiveEnd::Won) {
                const NaiveRule rule = run == &judged.Greedy ? NaiveRule::Greedy : NaiveRule::Nearest;
                breaks("the " + std::string(ToString(rule)) + " player wins it with " + Taps(run->Taps));
            }
        }
    }
    return broken;
}

std::string Describe(const RuleBreak& broken)
{
    return EntryName(broken.Entry, broken.Name) + ": " + broken.Rule;
}

} // namespace brimvale::game::level_tool
