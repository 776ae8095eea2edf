/*
 * Plays a level through with a player who looks one tap ahead. PlayNaively begins with StartLevel,
 * tries Tap on the present state for each thing, keeps the best outcome by Better and makes it the
 * next state, until he wins, has nothing to take or comes back to a state already seen.
 */
#include "lib/NaivePlayers.h"

#include <cmath>
#include <optional>
#include <unordered_set>

#include "lib/Play.h"

namespace brimvale::game::level_tool {

namespace {

// The middles of the x ranges stand for his place: from x 4 to 4.2 at y 0, to x 9 to 9.2 at y 3,
// gives 5 + 3 = 8.
float Walk(const PlayState& from, const PlayState& to)
{
    const float fromX = (from.XLow + from.XHigh) / 2;
    const float toX = (to.XLow + to.XHigh) / 2;
    return std::fabs(toX - fromX) + std::fabs(to.Y - from.Y);
}

struct Choice {
    TapResult Result;
    std::int32_t Id = 0;
    float Walk = 0;
};

// Whether `a` is the better pick than `b` under the rule.
bool Better(const Choice& a, const Choice& b, NaiveRule rule)
{
    if (rule == NaiveRule::Greedy && a.Result.Next.Power != b.Result.Next.Power) {
        return a.Result.Next.Power > b.Result.Next.Power;
    }
    if (a.Walk != b.Walk) {
        return a.Walk < b.Walk;
    }
    return a.Id < b.Id;
}

} // namespace

NaiveRun PlayNaively(const LevelModel& level, NaiveRule rule)
{
    NaiveRun run;
    TapResult current = StartLevel(level);
    if (current.Result == Outcome::Won) {
        run.End = NaiveEnd::Won;
        return run;
    }
    // A start that is neither won nor waiting leaves End at Stuck, with no taps.
    if (current.Result != Outcome::Waits) {
        return run;
    }
    std::unordered_set<PlayState, PlayStateHash> seen{current.Next};
    const int things = static_cast<int>(level.Things().size());
    // Every tap uses up a thing or moves him on; the bound only stops a loop among towers.
    for (int taps = 0; taps <= things * 4 + 4; ++taps) {
        std::optional<Choice> best;
        bool anyLoss = false;
        for (int thing = 0; thing < things; ++thing) {
            Choice choice{Tap(level, current.Next, thing), level.Things()[static_cast<std::size_t>(thing)].Source.Id, 0};
            if (choice.Result.Result == Outcome::Lost) {
                anyLoss = true;
            }
            if (choice.Result.Result != Outcome::Waits && choice.Result.Result != Outcome::Won) {
                continue;
            }
            choice.Walk = Walk(current.Next, choice.Result.Next);
            // A winning tap gets no preference: it competes by power and walk like a waiting one.
            if (!best || Better(choice, *best, rule)) {
                best = std::move(choice);
            }
        }
        if (!best) {
            run.End = anyLoss ? NaiveEnd::Lost : NaiveEnd::Stuck;
            return run;
        }
        run.Taps.push_back(best->Id);
        if (best->Result.Result == Outcome::Won) {
            run.End = NaiveEnd::Won;
            return run;
        }
        // From a state seen before the same choices would follow again. End keeps its default,
        // Stuck, and the repeating tap is already in Taps.
        if (!seen.insert(best->Result.Next).second) {
            return run;
        }
        current = std::move(best->Result);
    }
    return run;
}

std::string_view ToString(NaiveRule rule)
{
    return rule == NaiveRule::Greedy ? "greedy" : "nearest";
}

std::string_view ToString(NaiveEnd end)
{
    switch (end) {
    case NaiveEnd::Won: return "won";
    case NaiveEnd::Lost: return "lost";
    case NaiveEnd::Stuck: return "stuck";
    }
    return "stuck";
}

} // namespace brimvale::game::level_tool
