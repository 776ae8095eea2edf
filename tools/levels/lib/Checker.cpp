/*
 * Loads a level into a model and looks for placements that would make the hero's run go wrong.
 * ReadLevel turns a refusal into problem lines and leaves the model empty, so CheckAuthoringRules
 * can run only where a model is present. The authoring checks read the same const model and add to
 * one list of problems. Those about meeting things work alike: MeetX gives where the hero comes
 * into contact, SurfaceAlong the height of his feet there, HeroBox the box that matters for the
 * other thing, and Meet whether that box reaches its body.
 */
#include "lib/Checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/time/GameClock.h"
#include "game/level/builder/BodySizes.h"
#include "game/level/format/LevelError.h"
#include "game/level/format/LevelFile.h"
#include "game/level/format/LevelGeometry.h"
#include "game/level/format/LevelProblems.h"

namespace brimvale::game::level_tool {

namespace bs = body_sizes;
namespace lg = level_geometry;

namespace {

// Slack added on every side when boxes are compared, and taken off the meeting distance in MeetX,
// so a near contact counts as a contact.
constexpr float Touch = 2 * Skin;
// The hero's floor trigger reaches this far above his feet, and a tile this far below its
// surface: a floor closer above him than both would be touched as he runs under it.
constexpr float Headroom = bs::HeroTriggerOffset.y + bs::HeroTriggerSize.y / 2 + lg::FloorThickness + 0.05f;
// The width is centred on the thing's position and the height goes up from its feet, as
// CheckTapAreas reads it.
constexpr engine::Vec2 TapAreaSize{1.4f, 2.0f};

// Rounds to two decimals for a message; %g then drops trailing zeros, so 1.254 prints as "1.25"
// and 3.0 as "3".
std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(std::round(value * 100) / 100));
    return text;
}

struct Box {
    float Left, Bottom, Right, Top;
};

// Boxes separated by less than Touch count as meeting; the comparisons are strict, so a gap of
// exactly Touch does not.
bool Meet(const Box& a, const Box& b)
{
    return a.Left < b.Right + Touch && a.Right > b.Left - Touch && a.Bottom < b.Top + Touch && a.Top > b.Bottom - Touch;
}

Box Body(const Thing& thing)
{
    const Interval x = thing.BodyX();
    const Interval y = thing.BodyY();
    return {x.Low, y.Low, x.High, y.High};
}

// The hero's box that meets `thing` with his feet at (x, y).
Box HeroBox(const Thing& thing, float x, float y, float range)
{
    // Against an enemy only the attack box matters: it begins at the hero's centre and reaches to
    // the right by `range`. Other things are met by the trigger, which is centred on him and
    // ignores the range.
    if (thing.Kind == ThingKind::Enemy) {
        return {x, y + bs::AttackBoxBottom, x + range, y + bs::AttackBoxBottom + bs::AttackBoxHeight};
    }
    const float bottom = bs::HeroTriggerOffset.y - bs::HeroTriggerSize.y / 2;
    return {x - bs::HeroTriggerSize.x / 2, y + bottom, x + bs::HeroTriggerSize.x / 2, y + bottom + bs::HeroTriggerSize.y};
}

// One physics step at road speed: how far past the first overlap the hero may stop.
float RunStep(const LevelModel& level)
{
    return level.Speeds().Road * static_cast<float>(engine::GameClock::FixedDeltaTime);
}

// Where the running hero's centre first meets `thing`.
float MeetX(const Thing& thing, float range)
{
    // The stop distances are measured between centres. Only an enemy's depends on the range, so
    // callers may pass any range for an item or a princess.
    switch (thing.Kind) {
    case ThingKind::Enemy: return thing.Position.x - bs::EnemyStopDistance(range) - Touch;
    case ThingKind::Princess: return thing.Position.x - bs::PrincessStopDistance - Touch;
    default: return thing.Position.x - bs::ItemStopDistance - Touch;
    }
}

// The range the hero has after resolving `thing`, when it was `range` before.
float RangeAfter(const LevelModel& level, const Thing& thing, float range)
{
    // A weapon replaces the range even when the new one is shorter; a weapon whose range is zero
    // or less leaves the old one in place.
    if (thing.Kind == ThingKind::Item && thing.Item.ItemType == ItemType::Weapon && thing.Item.Range > 0) {
        return thing.Item.Range;
    }
    // A wolf ghost hands over the weapon it carries, except in a level whose goal is the wolf
    // ghost, where the range stays as it was.
    if (thing.Kind == ThingKind::Enemy && thing.EnemyType == EnemyType::WolfGhost && level.Goal() != LevelTarget::WolfGhost &&
        thing.CarriedItem && thing.CarriedItem->ItemType == ItemType::Weapon && thing.CarriedItem->Range > 0) {
        return thing.CarriedItem->Range;
    }
    return range;
}

// The walking surface under x on the floors the hero runs along from `segment`, if he gets there.
std::optional<float> SurfaceAlong(const LevelModel& level, int segment, float x)
{
    // Follows the Next links until a floor ends at or beyond x. The guard stops the walk after 64
    // floors, so links that form a ring cannot hang the tool.
    std::optional<int> floor = segment;
    for (int guard = 0; floor && guard < 64; ++guard) {
        const Floor& f = level.Floors()[static_cast<std::size_t>(*floor)];
        // A point up to 1 unit before the floor's start takes the height at the start. For a floor
        // from 3 to 9, x = 2.5 is read at 3, while x = 1.5 has no surface.
        if (x <= f.End.x) {
            return x >= f.Start.x - 1.0f ? std::optional<float>(f.SurfaceAt(std::max(x, f.Start.x))) : std::nullopt;
        }
        floor = f.Next;
    }
    return std::nullopt;
}

// Collects the ranges the hero could hold anywhere in the level, without working out which he has
// at a given point. Asking RangeAfter with 0 makes a thing that gives no weapon return 0, which is
// left out; the set drops duplicates.
std::set<float> RangesOf(const LevelModel& level)
{
    std::set<float> ranges{bs::DefaultRange};
    for (const Thing& thing : level.Things()) {
        const float after = RangeAfter(level, thing, 0);
        if (after > 0) {
            ranges.insert(after);
        }
    }
    return ranges;
}

// Tests ordered pairs: the hero stops at `a`, and `b` must be out of his reach there. Both orders
// are needed, since the boxes and stop distances differ by kind.
void CheckSpacing(const LevelModel& level, LevelProblems& problems)
{
    const auto& things = level.Things();
    const std::set<float> ranges = RangesOf(level);
    for (const Thing& a : things) {
        for (const Thing& b : things) {
            if (&a == &b) {
                continue;
            }
            for (float range : ranges) {
                if (MeetX(b, range) < MeetX(a, range) - RunStep(level)) {
                    continue; // b is met, and gone, before the hero reaches a
                }
                // The furthest he may get before he stops, one physics step past first contact,
                // which brings him closest to what lies beyond.
                const float stop = MeetX(a, range) + RunStep(level);
                // Where the floors he follows do not reach the stopping point, the height of `a`
                // itself stands in.
                const float y = SurfaceAlong(level, a.Segment, stop).value_or(a.Position.y);
                // Resolving `a` may change his weapon, so `b` is tested with the range he has
                // afterwards. With range 1 before and 3 after, an enemy clear of the shorter
                // attack box may be inside the longer one.
                if (Meet(HeroBox(b, stop, y, RangeAfter(level, a, range)), Body(b))) {
                    problems.Add(Describe(a.Source),
                                 "stands too close to " + Describe(b.Source) + ": the hero stopping at it (range " +
                                     Number(range) + ") already overlaps the other, and would meet both or pass one by; "
                                     "move them further apart");
                    // Leaves only the loop over ranges: a pair is reported once, with the smallest
                    // range that fails, as the set is sorted.
                    break;
                }
            }
        }
    }
}

// Follows the hero through thorn and bow traps, which he runs past instead of stopping at, and
// needs floor under him and no other thing in reach until the run ends.
void CheckRunThrough(const LevelModel& level, LevelProblems& problems)
{
    const std::set<float> ranges = RangesOf(level);
    for (const Thing& trap : level.Things()) {
        if (trap.Kind != ThingKind::Item || trap.Item.ItemType != ItemType::Trap) {
            continue;
        }
        // A trap without a type is treated as a thorn.
        const TrapType type = trap.Item.TrapType.value_or(TrapType::Thorn);
        if (type != TrapType::Thorn && type != TrapType::Bow) {
            continue;
        }
        const std::optional<float> time = type == TrapType::Thorn ? level.Timings().Thorn : level.Timings().Bow;
        // Without a time the distance is unknown, so the trap gets the first timing problem as its
        // reason and the walk is skipped.
        if (!time) {
            std::string why = level.Timings().Problems.empty() ? "no timing" : level.Timings().Problems.front();
            problems.Add(Describe(trap.Source), "the hero runs on through this trap for a time its skeleton gives, which "
                                                "could not be read: " + why);
            continue;
        }
        const bool stair = !level.Floors()[static_cast<std::size_t>(trap.Segment)].IsRoad;
        // Speed times time, at the speed of the floor the trap stands on: 3 units a second for 0.5
        // seconds gives 1.5 units. That speed is kept for the whole distance, even if the run
        // passes onto another kind of floor.
        const float distance = (stair ? level.Speeds().Stair : level.Speeds().Road) * *time;
        const float from = MeetX(trap, 0);
        // Adds the late physics step and a margin of 0.2 to the distance, so the stretch checked
        // is a little longer than the one named in the message.
        const float to = from + RunStep(level) + distance + 0.2f;
        bool reported = false;
        // Samples the path every 0.05 units, taking the floor height afresh each time so that the
        // box follows stairs.
        for (float x = from; x <= to && !reported; x += 0.05f) {
            const std::optional<float> y = SurfaceAlong(level, trap.Segment, x);
            // The floor must also go on for 0.3 of a tile ahead of his centre, so a run that ends
            // right at an edge is refused.
            if (!y || !SurfaceAlong(level, trap.Segment, x + lg::TileWidth * 0.3f)) {
                problems.Add(Describe(trap.Source), "no room after it for the run-through: the hero runs on " + Number(distance) +
                                                        " units past where he meets it, but his floor ends before that");
                break;
            }
            for (const Thing& other : level.Things()) {
                if (&other == &trap) {
                    continue;
                }
                for (float range : ranges) {
                    if (Meet(HeroBox(other, x, *y, range), Body(other))) {
                        problems.Add(Describe(trap.Source), "its run-through (" + Number(distance) + " units) reaches " +
                                                                Describe(other.Source) + "; leave room after the trap");
                        // Ends the loops over ranges, things and positions together, so a trap
                        // gets one message, for the first thing reached.
                        reported = true;
                        break;
                    }
                }
                if (reported) {
                    break;
                }
            }
        }
    }
}

// Uses the default range, as he has met no weapon yet.
void CheckHeroStart(const LevelModel& level, LevelProblems& problems)
{
    const HeroDefinition& hero = level.Definition().Hero;
    for (const Thing& thing : level.Things()) {
        if (Meet(HeroBox(thing, hero.At.Position.x, hero.At.Position.y, bs::DefaultRange), Body(thing))) {
            problems.Add(Describe(hero.Source), "overlaps " + Describe(thing.Source) +
                                                    " where he starts, and would meet it at once; move them apart");
        }
    }
}

void CheckHeadroom(const LevelModel& level, LevelProblems& problems)
{
    const auto& floors = level.Floors();
    for (const Floor& low : floors) {
        for (const Floor& high : floors) {
            if (&low == &high) {
                continue;
            }
            const float from = std::max(low.Start.x, high.Start.x);
            const float to = std::min(low.End.x, high.End.x);
            // Floors that only join end to end, or share no more than the tolerance, do not lie
            // above one another.
            if (to - from <= lg::ContactTolerance) {
                continue;
            }
            // Both surfaces are straight, so the gap between them changes evenly and is smallest
            // at one end of the shared stretch.
            const float gap = std::min(high.SurfaceAt(from) - low.SurfaceAt(from), high.SurfaceAt(to) - low.SurfaceAt(to));
            // A gap of zero or less means `high` is not the upper floor throughout; the loops also
            // visit the pair the other way round.
            if (gap > 0 && gap < Headroom) {
                problems.Add(Describe(high.Definition.Source),
                             "lies only " + Number(gap) + " above " + Describe(low.Definition.Source) +
                                 "; the hero on the lower one would touch it (leave at least " + Number(Headroom) + ")");
            }
        }
    }
}

void CheckTapAreas(const LevelModel& level, LevelProblems& problems)
{
    // A tap lands on the middle of a tap area and looks 0.1 to the right.
    for (const Thing& a : level.Things()) {
        // Half the area's height is 1, so a tap on `a` is tested 1 unit above its feet.
        const float y = a.Position.y + TapAreaSize.y / 2;
        for (const Thing& b : level.Things()) {
            if (&a == &b) {
                continue;
            }
            const bool inY = y >= b.Position.y && y <= b.Position.y + TapAreaSize.y;
            // The look to the right makes the test lopsided. On one floor, with `b` 0.75 to the
            // right of `a`, a tap on `a` reaches 0.85 and `b` begins at 0.05, so it is reported; a
            // tap on `b` starts 0.75 from `a`, past its half width of 0.7, and is not.
            const bool inX = a.Position.x + 0.1f >= b.Position.x - TapAreaSize.x / 2 && a.Position.x <= b.Position.x + TapAreaSize.x / 2;
            if (inX && inY) {
                problems.Add(Describe(a.Source), "a tap on it also lands on the tap area of " + Describe(b.Source) +
                                                     ", so one tap would send the hero to either; move them apart");
            }
        }
    }
}

} // namespace

std::vector<std::string> CheckAuthoringRules(const LevelModel& level)
{
    LevelProblems problems(level.Definition().File);
    CheckHeroStart(level, problems);
    CheckSpacing(level, problems);
    CheckRunThrough(level, problems);
    CheckHeadroom(level, problems);
    CheckTapAreas(level, problems);
    // The collected lines are handed out through the LevelError that ThrowIfAny raises, so it is
    // caught here at once; no exception means an empty list.
    try {
        problems.ThrowIfAny();
    } catch (const LevelError& e) {
        return e.Problems();
    }
    return {};
}

CheckedLevel ReadLevel(const std::filesystem::path& file, const TrapTimings& timings, const RunSpeeds& speeds)
{
    CheckedLevel checked;
    checked.File = file.string();
    try {
        // If loading or building the model throws, Model stays empty and the reason goes into
        // Problems.
        checked.Model.emplace(LoadLevelFile(file), timings, speeds);
    } catch (const LevelError& e) {
        checked.Problems = e.Problems();
    } catch (const std::exception& e) {
        // Other exceptions carry a single text, so the file name is put in front to match the form
        // of the other lines.
        checked.Problems.push_back(checked.File + ": " + e.what());
    }
    return checked;
}

} // namespace brimvale::game::level_tool
