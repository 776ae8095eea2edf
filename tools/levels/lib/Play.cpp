/*
 * Works out what one tap does to a level: which floor the hero jumps to, what he meets on the run,
 * and whether he then wins, loses or waits. StartLevel builds the first state and checks it; Tap
 * takes a state and gives the next one. Inside, Playthrough::Tap picks a floor, JumpLegs takes him
 * there, Run moves him right until he meets something, and Resolve applies it and ends in
 * CheckWait. His x is held as a range, XLow to XHigh, and where the outcome could differ within
 * it, or the model cannot settle it, the answer is Unsafe with a reason.
 */
#include "lib/Play.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/time/GameClock.h"
#include "game/level/builder/BodySizes.h"
#include "game/level/combat/PowerArithmetic.h"
#include "lib/Queries.h"

namespace brimvale::game::level_tool {

namespace bs = body_sizes;

namespace {

// Two of Box2D's skins: how much earlier than their outlines two boxes start to overlap.
constexpr float Touch = 2 * Skin;
// One physics step.
const float StepTime = static_cast<float>(engine::GameClock::FixedDeltaTime);
// How high a jump lifts him above the floor he leaves: when the floors above turn solid again
// (0.5 s after take-off), and at the top of the jump.
constexpr float JumpAtEnable = 3.85f;
constexpr float JumpPeak = 4.2f;
// The hero's floor trigger, relative to his feet.
constexpr float TriggerBottom = bs::HeroTriggerOffset.y - bs::HeroTriggerSize.y / 2;
constexpr float TriggerTop = bs::HeroTriggerOffset.y + bs::HeroTriggerSize.y / 2;
// He reaches this far to each side of his x, so floor checks widen his range by it at both ends.
constexpr float HalfWidth = bs::HeroTriggerSize.x / 2;
// A landing or a support this close to a floor's end could go either way.
constexpr float EdgeMargin = 0.3f;
// Jumps and runs that never settle are cut off here.
constexpr int MaxJumpLegs = 16;

// The set has 64 bits, so i must lie between 0 and 63; a larger shift is undefined. Things and
// floors are both indexed this way, in separate sets.
bool Bit(std::uint64_t set, int i)
{
    return (set >> i) & 1u;
}

void SetBit(std::uint64_t& set, int i, bool on)
{
    if (on) {
        set |= std::uint64_t{1} << i;
    } else {
        set &= ~(std::uint64_t{1} << i);
    }
}

struct Box {
    float Left, Bottom, Right, Top;
};

// Boxes that are apart by less than Touch already count as meeting. The comparisons are strict, so
// a gap of exactly Touch does not.
bool Meet(const Box& a, const Box& b)
{
    return a.Left < b.Right + Touch && a.Right > b.Left - Touch && a.Bottom < b.Top + Touch && a.Top > b.Bottom - Touch;
}

std::string Name(const MapObjectRef& ref)
{
    return "object " + std::to_string(ref.Id) + " \"" + ref.Name + "\" (" + ref.Type + ")";
}

// One tap, or the start, worked out on a private copy of the state. The methods change s_ as they
// go, so an object serves a single call, and the caller's state stays as it was whatever the
// outcome.
class Playthrough {
public:
    Playthrough(const LevelModel& level, const PlayState& state) : level_(level), s_(state) {}

    TapResult Start();
    TapResult Tap(int thing);

private:
    const Floor& F(int i) const { return level_.Floors()[static_cast<std::size_t>(i)]; }
    const Thing& T(int i) const { return level_.Things()[static_cast<std::size_t>(i)]; }
    int ThingCount() const { return static_cast<int>(level_.Things().size()); }
    bool Solid(int segment) const { return Bit(s_.Solid, segment); }

    // Next is left at its default: the half-changed s_ is not handed out, so play cannot go on
    // from an Unsafe result.
    TapResult Unsafe(std::string reason)
    {
        TapResult r;
        r.Result = Outcome::Unsafe;
        r.Reason = std::move(reason);
        return r;
    }

    void Enable(int segment, bool on) { SetBit(s_.Solid, segment, on); }
    // Switches a segment together with those in its before-list whose start differs in height by
    // more than 1. For a segment starting at height 4, one starting at 1 goes with it, and one
    // starting at 3.5 is left alone.
    void EnableAll(int segment, bool on)
    {
        Enable(segment, on);
        for (int before : F(segment).Before) {
            if (std::fabs(F(before).Start.y - F(segment).Start.y) > 1.0f) {
                Enable(before, on);
            }
        }
    }

    // The hero's boxes at feet (x, y): the attack box meets enemies, his triggers the rest.
    Box BoxFor(const Thing& thing, float x, float y) const
    {
        // The attack box begins at his x and reaches only to the right, by Range, so a weapon with
        // a longer range meets an enemy earlier. The trigger box reaches equally to both sides.
        if (thing.Kind == ThingKind::Enemy) {
            return {x, y + bs::AttackBoxBottom, x + s_.Range, y + bs::AttackBoxBottom + bs::AttackBoxHeight};
        }
        return {x - HalfWidth, y + TriggerBottom, x + HalfWidth, y + TriggerTop};
    }
    Box BodyOf(const Thing& thing) const
    {
        const Interval x = thing.BodyX();
        const Interval y = thing.BodyY();
        return {x.Low, y.Low, x.High, y.High};
    }
    bool Overlaps(int thing, float x, float y) const { return Meet(BoxFor(T(thing), x, y), BodyOf(T(thing))); }
    // Over the whole stretch from XLow to XHigh at once: the box swept across the uncertainty.
    bool OverlapsAnywhere(int thing, float xLow, float xHigh, float yLow, float yHigh) const
    {
        // Joins the box at the low corner to the box at the high corner, so xLow must not exceed
        // xHigh, nor yLow exceed yHigh.
        Box a = BoxFor(T(thing), xLow, yLow);
        const Box b = BoxFor(T(thing), xHigh, yHigh);
        a.Right = b.Right;
        a.Top = b.Top;
        return Meet(a, BodyOf(T(thing)));
    }
    bool OverlapsEverywhere(int thing, float xLow, float xHigh, float y) const
    {
        return Overlaps(thing, xLow, y) && Overlaps(thing, xHigh, y);
    }

    std::optional<int> RoadsHero(float x) const;
    std::vector<int> RoadChain(float x, bool above) const;
    bool HasTarget(int segment, int thing, bool isAbove) const;
    // JumpLegs and Run return nothing on success, with the new place written to s_. A filled
    // result is a failure that the caller must pass on at once, since s_ may then be half changed.
    std::optional<TapResult> JumpLegs(int destination, bool up, std::uint64_t overlapping);
    // met is both input and output: a plain run sets it to the thing that stopped him, while a
    // timed run (runThrough above 0) reads from it the one thing he may overlap.
    std::optional<TapResult> Run(std::uint64_t overlapping, int& met, float runThrough = 0);
    TapResult Resolve(int thing);
    TapResult CheckWait(LevelTarget target);
    void TakeItem(const ItemData& item);
    std::uint64_t OverlappingNow() const;

    const LevelModel& level_;
    PlayState s_;
};

std::optional<int> Playthrough::RoadsHero(float x) const
{
    // From 1 unit ahead of him and 0.5 below his feet, which starts on the bottom face of the
    // tile under him, 0.5 down: the first enabled collider of a segment.
    const auto solid = [this](const Collider& c) { return c.Segment >= 0 && Solid(c.Segment); };
    const auto hits = VerticalRay(level_.FloorColliders(), {x + 1.0f, s_.Y - 0.5f + Skin / 2}, false, 0.5f, -1, solid);
    // No solid floor there means there is no road to start a chain from, so RoadChain comes back
    // empty.
    if (hits.empty()) {
        return std::nullopt;
    }
    return level_.FloorColliders()[hits.front().Index].Segment;
}

// Follows the neighbour lists up or down from the road under him, nearest step first; that
// starting road is not put in at the start. At each step it takes the first listed road whose
// span, widened by 3 at both ends, holds x: a road from 10 to 20 is taken for x between 7 and 23.
std::vector<int> Playthrough::RoadChain(float x, bool above) const
{
    std::vector<int> result;
    std::optional<int> current = RoadsHero(x);
    while (current) {
        std::optional<int> next;
        for (int road : above ? F(*current).Above : F(*current).Below) {
            if (F(road).Start.x - 3 < x && x < F(road).End.x + 3) {
                next = road;
                break;
            }
        }
        // Ends the chain when no road fits or when one comes up again, which would otherwise go
        // round for ever.
        if (!next || std::find(result.begin(), result.end(), *next) != result.end()) {
            break;
        }
        result.push_back(*next);
        current = next;
    }
    return result;
}

// Whether the thing can be reached from this segment by going on to the right. The search goes
// depth first through the Right lists, and follows a neighbour only if it starts level or higher
// when he jumps up, level or lower when he jumps down.
bool Playthrough::HasTarget(int segment, int thing, bool isAbove) const
{
    // A thing is in its segment's list until it is used up or dies; a tower stays.
    if (T(thing).Segment == segment && (Bit(s_.Present, thing) || T(thing).IsTower())) {
        return true;
    }
    for (int next : F(segment).Right) {
        if (next == segment) {
            continue;
        }
        const bool onTheWay = isAbove ? F(segment).Start.y <= F(next).Start.y : F(segment).Start.y >= F(next).Start.y;
        if (onTheWay && HasTarget(next, thing, isAbove)) {
            return true;
        }
    }
    return false;
}

// The things he already stands over, across his whole x range. Tap hands this set on so that they
// are not met a second time by the move that leaves them.
std::uint64_t Playthrough::OverlappingNow() const
{
    std::uint64_t set = 0;
    for (int i = 0; i < ThingCount(); ++i) {
        if (Bit(s_.Present, i) && OverlapsAnywhere(i, s_.XLow, s_.XHigh, s_.Y, s_.Y)) {
            SetBit(set, i, true);
        }
    }
    return set;
}

TapResult Playthrough::CheckWait(LevelTarget target)
{
    TapResult r;
    r.Next = s_;
    // With no enemy in the level this is true from the start, so a KillAll goal is then met at the
    // first check.
    const bool allDead = [this] {
        for (int i = 0; i < ThingCount(); ++i) {
            if (T(i).Kind == ThingKind::Enemy && Bit(s_.Present, i)) {
                return false;
            }
        }
        return true;
    }();
    if (target == level_.Goal() || (level_.Goal() == LevelTarget::KillAll && allDead)) {
        r.Result = Outcome::Won;
    } else {
        r.Result = Outcome::Waits;
    }
    return r;
}

TapResult Playthrough::Start()
{
    for (int i = 0; i < ThingCount(); ++i) {
        // XLow alone is enough here, because StartLevel gives both ends of the range the same x.
        if (Bit(s_.Present, i) && Overlaps(i, s_.XLow, s_.Y)) {
            return Unsafe("the hero starts overlapping " + Name(T(i).Source));
        }
    }
    return CheckWait(LevelTarget::None);
}

// An X above 0 multiplies his power and Damage is then ignored: X 2 on power 30 gives 60 before
// the clamp. Otherwise Damage is added. The result is not let below 0.
void Playthrough::TakeItem(const ItemData& item)
{
    const std::int32_t h = s_.Power;
    const std::int32_t changed =
        item.X > 0 ? ClampPower(static_cast<double>(item.X * static_cast<float>(h))) : AddPower(h, item.Damage);
    s_.Power = std::max(0, changed);
    // Only a weapon with a range of its own changes how far he reaches; with equipment, traps or a
    // range of 0 he keeps the old one.
    if (item.ItemType == ItemType::Weapon && item.Range > 0) {
        s_.Range = item.Range;
    }
}

TapResult Playthrough::Tap(int thing)
{
    const Thing& target = T(thing);
    if (!Bit(s_.Present, thing) && !target.IsTower()) {
        return {};
    }
    // He only runs to the right, so a thing level with his x or left of it is no tap at all. The
    // default result is returned, not an Unsafe one.
    if (target.Position.x <= s_.XLow) {
        return {};
    }
    if (target.Position.x <= s_.XHigh) {
        return Unsafe("the hero may stand right of " + Name(target.Source) + " or left of it");
    }
    const std::uint64_t overlapping = OverlappingNow();
    for (int i = 0; i < ThingCount(); ++i) {
        if (Bit(s_.Present, i) && !Bit(overlapping, i) && OverlapsAnywhere(i, s_.XLow, s_.XHigh, s_.Y, s_.Y)) {
            return Unsafe("the hero may or may not stand over " + Name(T(i).Source));
        }
    }
    // The tap makes the target's floor solid, and the segments before it at another height.
    EnableAll(target.Segment, true);

    const float dy = s_.Y - target.Position.y;
    // At a height difference of 1.95 the rule below would say run and at 2.05 jump, so anything
    // within 0.1 of 2 is refused.
    if (std::fabs(std::fabs(dy) - 2.0f) < 0.1f) {
        return Unsafe("the height to " + Name(target.Source) + " is too close to 2 to tell a run from a jump");
    }
    std::optional<int> destination;
    bool up = false;
    // dy is his height less the thing's: he at 6 and the thing at 1 gives 5, a jump down; he at 1
    // and the thing at 6 gives -5, a jump up. Between -2 and 2 he runs without jumping.
    if (dy > 2 || dy < -2) {
        up = dy < -2;
        std::optional<int> found[2];
        const float xs[2] = {s_.XLow, s_.XHigh};
        for (int k = 0; k < 2; ++k) {
            for (int road : RoadChain(xs[k], up)) {
                if (HasTarget(road, thing, up)) {
                    found[k] = road;
                    break;
                }
            }
        }
        // Both ends of his x range must lead to the same floor. If neither finds one, they also
        // agree, and he runs from where he stands instead.
        if (found[0] != found[1]) {
            return Unsafe("the floor the hero would jump to depends on where exactly he stands");
        }
        destination = found[0];
    }
    if (destination) {
        // Run sets Elements to -1 when it cannot tell whether he touched the next floor yet. That
        // does not matter for a run, but JumpLegs uses it as an index.
        if (s_.Elements < 0) {
            return Unsafe("which floor the hero touched last is not certain, and a jump starts from it");
        }
        if (auto failed = JumpLegs(*destination, up, overlapping)) {
            return *failed;
        }
    }
    int met = -1;
    // After a jump he has left what he stood over, so nothing is excused. Without one, the things
    // he overlaps at the start are ignored for the whole run.
    if (auto failed = Run(destination ? 0 : overlapping, met)) {
        return *failed;
    }
    // What he meets first is what counts, and it need not be the thing that was tapped.
    TapResult result = Resolve(met);
    result.Met = met;
    return result;
}

// Jumps floor by floor until he stands on the destination or on a stair that leads onto it. Each
// leg switches floors off and on as the jump does, checks that nothing solid is in his way, finds
// the landing, checks the path for things and then moves s_ there. The next leg starts from the
// floor landed on.
std::optional<TapResult> Playthrough::JumpLegs(int destination, bool up, std::uint64_t overlapping)
{
    const float x = s_.XLow;
    const float xHigh = s_.XHigh;
    for (int leg = 0; leg < MaxJumpLegs; ++leg) {
        const int elements = s_.Elements;
        if (up) {
            // The roads above are opened so that he can pass up through them. They are made solid
            // again further down, before the landing is looked for.
            for (int road : F(elements).Above) {
                EnableAll(road, false);
            }
            // A floor above whose before-list holds the one under him (within 3 of its start, as a
            // floor lying exactly 3 below it is) switches that one off too. The game does it the
            // moment his trigger meets the floor, before his feet are on it and before the jump's
            // push: he falls through it.
            if (!Solid(s_.Floor)) {
                return Unsafe("switching off the floors above also switches off " + Name(F(s_.Floor).Definition.Source) +
                              " under the hero, and he falls through it before he jumps");
            }
        }
        // The jump leaves from the floor he touched last; from a stair, from the floor it leads onto.
        std::optional<int> from = elements;
        if (!F(elements).IsRoad) {
            // A stair with nothing to its right leads onto no floor, so then none is switched off
            // here and the check below finds out whether the stair still holds him.
            from = F(elements).Right.empty() ? std::nullopt : std::optional<int>(F(elements).Right.front());
        }
        if (from) {
            EnableAll(*from, false);
        }
        if (!up) {
            // The roads below must be solid before the landing search, which looks only at solid
            // floors.
            for (int road : F(elements).Below) {
                EnableAll(road, true);
            }
        }
        const float y0 = s_.Y;
        // What is still solid under or around him keeps him there, or stops him mid-air.
        const float sweepLow = up ? y0 : -1e9f;
        const float sweepHigh = up ? y0 + JumpPeak + TriggerTop : y0 + TriggerTop;
        for (std::size_t f = 0; f < level_.Floors().size(); ++f) {
            const Floor& floor = level_.Floors()[f];
            if (!Solid(static_cast<int>(f)) || floor.End.x < x - HalfWidth - Touch || floor.Start.x > xHigh + HalfWidth + Touch) {
                continue;
            }
            const float from_ = std::max(floor.Start.x, x - HalfWidth);
            const float to = std::min(floor.End.x, xHigh + HalfWidth);
            const float top = std::max(floor.SurfaceAt(from_), floor.SurfaceAt(to));
            // A top within 0.2 of his feet counts as the floor he stands on. It should be off by
            // now; if it is still solid he cannot drop, and the leg cannot be told.
            if (std::fabs(top - y0) < 0.2f) {
                return Unsafe("the floor " + Name(floor.Definition.Source) + " still holds the hero when he jumps");
            }
            // A floor is 0.5 thick here, so its underside is top - 0.5. It blocks the jump if its
            // top is above his feet and its underside is below the highest point his trigger
            // reaches.
            if (up && top > sweepLow && top - 0.5f < sweepHigh) {
                return Unsafe("the hero's jump up meets the solid floor " + Name(floor.Definition.Source));
            }
        }
        if (up) {
            for (int road : F(elements).Above) {
                const Floor& floor = F(road);
                if (floor.End.x < x - HalfWidth || floor.Start.x > xHigh + HalfWidth) {
                    continue;
                }
                const float top = floor.SurfaceAt(std::clamp(x, floor.Start.x, floor.End.x));
                // When the floors above turn solid, his trigger's lower edge must have cleared the
                // floor's top. From height 1 that allows tops up to 4.8 plus TriggerBottom. A
                // higher floor is still harmless if its underside lies above the reach of the
                // jump's peak.
                if (top > y0 + JumpAtEnable + TriggerBottom - 0.05f && top - 0.5f < y0 + JumpPeak + TriggerTop) {
                    return Unsafe("the floor " + Name(floor.Definition.Source) + " turns solid around the jumping hero");
                }
            }
            for (int road : F(elements).Above) {
                EnableAll(road, true);
            }
        }
        // He comes down on the highest solid floor under him.
        const float ceiling = up ? y0 + JumpAtEnable + TriggerBottom - 0.05f : y0 - 0.2f;
        std::optional<int> landing;
        float landingY = -1e9f;
        for (std::size_t f = 0; f < level_.Floors().size(); ++f) {
            const Floor& floor = level_.Floors()[f];
            if (!Solid(static_cast<int>(f)) || floor.End.x < x - HalfWidth || floor.Start.x > xHigh + HalfWidth) {
                continue;
            }
            const float top = floor.SurfaceAt(std::clamp(x, floor.Start.x, floor.End.x));
            // Going down, the ceiling is 0.2 under his feet, so the level he leaves is not chosen
            // again: from 6, with solid tops at 6, 3 and 0, he lands on 3. On equal tops the first
            // floor in the list wins.
            if (top <= ceiling && top > landingY) {
                landingY = top;
                landing = static_cast<int>(f);
            }
        }
        if (!landing) {
            return Unsafe("the hero falls past every floor");
        }
        const Floor& land = F(*landing);
        // With a margin of 0.3, a floor from 0 to 10 takes him only if his whole x range lies
        // between 0.3 and 9.7.
        if (!land.Spans(x - EdgeMargin, xHigh + EdgeMargin)) {
            return Unsafe("the hero lands at the end of " + Name(land.Definition.Source));
        }
        // The landing search may also find a floor below him, so a jump up has to end more than
        // 0.5 higher to count.
        if (up && landingY <= y0 + 0.5f) {
            return Unsafe("the hero's jump up finds no floor above him and falls back");
        }
        landingY = land.SurfaceAt(x);
        // The vertical sweep must not meet a thing on the floors it passes.
        const float feetLow = std::min(y0, landingY);
        const float feetHigh = up ? y0 + JumpPeak : y0;
        for (int i = 0; i < ThingCount(); ++i) {
            if (Bit(s_.Present, i) && !Bit(overlapping, i) && OverlapsAnywhere(i, x, xHigh, feetLow, feetHigh)) {
                return Unsafe("the hero's jump meets " + Name(T(i).Source) + " on the way");
            }
        }
        // Only the first leg starts among the things he stood over. From the second on, each
        // present thing in the path counts.
        overlapping = 0;
        s_.Y = landingY;
        s_.Floor = *landing;
        // Landing settles which floor he touched last, so Elements is certain again for the next
        // leg and for the run.
        s_.Elements = *landing;
        if (!land.IsRoad) {
            s_.XLow -= 0.05f; // he settles on a slope a little off his line
            s_.XHigh += 0.05f;
        }
        const bool leadsOn =
            !land.IsRoad && std::find(land.Right.begin(), land.Right.end(), destination) != land.Right.end();
        // A stair that has the destination in its Right list is good enough, as the run carries
        // him on from there.
        if (leadsOn || *landing == destination) {
            return std::nullopt;
        }
    }
    return Unsafe("the hero keeps jumping without reaching the floor he was sent to");
}

// Has two uses. With runThrough at 0 he runs until he overlaps a thing, which becomes met. With a
// time above 0 he runs on for that long through the thing in met, and meeting any other is Unsafe.
std::optional<TapResult> Playthrough::Run(std::uint64_t overlapping, int& met, float runThrough)
{
    // Step by step as the game moves him: Speed x one physics step, every step.
    float x = s_.XLow;
    // Only the low end of his range is stepped; spread keeps how far ahead of it he may really be.
    float spread = s_.XHigh - s_.XLow;
    int floor = s_.Floor;
    int elements = s_.Elements;
    bool ignoreMeets = runThrough > 0;
    // The time is rounded to whole steps: 0.6 s at a step of 0.02 s would be 30 steps. A plain run
    // has a limit of about a million steps, so that it ends even if he meets nothing.
    int steps = runThrough > 0 ? static_cast<int>(std::lround(runThrough / StepTime)) : 1 << 20;
    for (int step = 0; step < steps; ++step) {
        // The floor he touched last sets the speed, even before his feet are on it. When that is
        // uncertain, the floor under his feet decides.
        const bool onStair = elements >= 0 ? !F(elements).IsRoad : !F(floor).IsRoad;
        const float speed = onStair ? level_.Speeds().Stair : level_.Speeds().Road;
        x += speed * StepTime;
        // On a slope his x is taken as uncertain by at least 0.1, and the spread is not narrowed
        // again during the run.
        if (onStair || !F(floor).IsRoad) {
            spread = std::max(spread, 0.1f);
        }
        // A loop, because one step may carry him past a whole short floor. At exactly End.x he
        // still belongs to the old floor.
        while (x > F(floor).End.x) {
            const std::optional<int> next = F(floor).Next;
            if (!next) {
                return Unsafe("the hero runs off the end of " + Name(F(floor).Definition.Source));
            }
            if (!Solid(*next)) {
                return Unsafe("the hero runs onto the switched-off " + Name(F(*next).Definition.Source));
            }
            floor = *next;
            elements = floor;
        }
        // His trigger reaches ahead of his feet, so it touches the next floor while floor still
        // names the old one. From then on Elements, and with it the speed and the next jump,
        // follow the new floor.
        if (const std::optional<int> next = F(floor).Next; next && Solid(*next)) {
            const float front = x + HalfWidth + Touch - F(*next).Start.x;
            if (front > 0) {
                elements = *next;
            }
        }
        const float y = F(floor).SurfaceAt(x);
        std::vector<int> now;
        for (int i = 0; i < ThingCount(); ++i) {
            if (Bit(s_.Present, i) && !Bit(overlapping, i) && Overlaps(i, x, y)) {
                now.push_back(i);
            }
        }
        if (ignoreMeets) {
            for (int i : now) {
                if (i != met) {
                    return Unsafe("the run through " + Name(T(met).Source) + " meets " + Name(T(i).Source));
                }
            }
            continue;
        }
        // Two things in the same step have no order the model could give, and Resolve deals with a
        // single one.
        if (now.size() > 1) {
            return Unsafe("the hero meets " + Name(T(now[0]).Source) + " and " + Name(T(now[1]).Source) + " at once");
        }
        if (now.size() == 1) {
            met = now.front();
            // Where he stops is known to a step; a thing just beyond might be met too.
            for (int i = 0; i < ThingCount(); ++i) {
                if (i != met && Bit(s_.Present, i) && !Bit(overlapping, i) && spread > 0 &&
                    OverlapsAnywhere(i, x, x + spread + 0.02f, y, F(floor).SurfaceAt(x + spread))) {
                    return Unsafe("the hero stops at " + Name(T(met).Source) + " too close to " + Name(T(i).Source));
                }
            }
            // An uncertain stop is widened to both sides: at x 12 with a spread of 0.1 he stands
            // between 11.9 and 12.1.
            s_.XLow = spread > 0 ? x - spread : x;
            s_.XHigh = spread > 0 ? x + spread : x;
            s_.Y = y;
            s_.Floor = floor;
            s_.Elements = elements;
            if (const std::optional<int> next = F(floor).Next; next && Solid(*next)) {
                const float low = s_.XLow + HalfWidth + Touch - F(*next).Start.x;
                const float high = s_.XHigh + HalfWidth + Touch - F(*next).Start.x;
                // If the next floor starts at 10 and his front edge lies between 9.98 and 10.08,
                // low is -0.02 and high is 0.08: one end touches it and the other does not. The
                // last floor touched is then unknown, and -1 makes a later jump Unsafe. A low
                // within 0.005 of 0 is treated the same.
                if ((low > 0) != (high > 0) || std::fabs(low) < 0.005f) {
                    s_.Elements = -1;
                }
            }
            return std::nullopt;
        }
    }
    if (ignoreMeets) {
        // The end of a timed run is known only to 0.15 either way, whatever the spread was before.
        s_.XLow = x - 0.15f;
        s_.XHigh = x + 0.15f;
        s_.Y = F(floor).SurfaceAt(x);
        s_.Floor = floor;
        s_.Elements = elements;
        if (!F(floor).Spans(s_.XLow, s_.XHigh) && !F(floor).Next) {
            return Unsafe("the run through " + Name(T(met).Source) + " ends at the end of its floor");
        }
        return std::nullopt;
    }
    return Unsafe("the hero never stops");
}

// Applies the thing he met to his power and to the Present set, then decides the outcome. s_ must
// already hold the place where he stopped.
TapResult Playthrough::Resolve(int thing)
{
    const Thing& t = T(thing);
    TapResult lost;
    lost.Result = Outcome::Lost;
    LevelTarget checked = t.LevelTarget;
    if (t.Kind == ThingKind::Enemy) {
        // Equal strength loses too: he needs more than PowerSize gives for the enemy's damage. On
        // a win the enemy's damage is added to his power.
        if (s_.Power <= PowerSize(t.Damage)) {
            lost.Next = s_;
            return lost;
        }
        s_.Power = AddPower(s_.Power, t.Damage);
        SetBit(s_.Present, thing, false);
        // Unless the goal is the WolfGhost itself, the item it carries is taken at once and that
        // item's target is checked against the goal in place of the enemy's.
        if (t.EnemyType == EnemyType::WolfGhost && level_.Goal() != LevelTarget::WolfGhost && t.CarriedItem) {
            TakeItem(*t.CarriedItem);
            checked = t.CarriedItem->LevelTarget;
        }
    } else if (t.Kind == ThingKind::Princess) {
        SetBit(s_.Present, thing, false);
    } else {
        switch (t.Item.ItemType) {
        case ItemType::Weapon:
        case ItemType::Equipment:
            TakeItem(t.Item);
            SetBit(s_.Present, thing, false);
            break;
        case ItemType::Trap: {
            // The trap changes his power before the run-through, but the loss is checked after it.
            // An uncertain run therefore gives Unsafe even if his power is already 0.
            TakeItem(t.Item);
            const TrapType type = t.Item.TrapType.value_or(TrapType::Thorn);
            if (type == TrapType::Thorn || type == TrapType::Bow) {
                const std::optional<float> time = type == TrapType::Thorn ? level_.Timings().Thorn : level_.Timings().Bow;
                if (!time) {
                    return Unsafe("the run-through of " + Name(t.Source) + " is not timed (its skeleton file is missing)");
                }
                // The trap is still present during this run, so it is passed as the thing he may
                // overlap. It is taken out of the set only afterwards.
                int through = thing;
                if (auto failed = Run(0, through, *time)) {
                    return *failed;
                }
            }
            SetBit(s_.Present, thing, false);
            if (s_.Power <= 0) {
                lost.Next = s_;
                return lost;
            }
            break;
        }
        case ItemType::Chest:
            SetBit(s_.Present, thing, false);
            break;
        default: // a tower keeps its body
            break;
        }
    }
    // Where he stops, he must not already overlap something else: that would be met at once.
    for (int i = 0; i < ThingCount(); ++i) {
        // The thing just met is left out, because a tower stays present and he is still standing
        // at it.
        if (i != thing && Bit(s_.Present, i) && OverlapsAnywhere(i, s_.XLow, s_.XHigh, s_.Y, s_.Y)) {
            return Unsafe("where the hero stops for " + Name(t.Source) + " he overlaps " + Name(T(i).Source));
        }
    }
    return CheckWait(checked);
}

} // namespace

std::size_t PlayStateHash::operator()(const PlayState& state) const
{
    std::size_t h = std::hash<std::uint64_t>()(state.Present) * 31 + std::hash<std::uint64_t>()(state.Solid);
    h = h * 31 + std::hash<float>()(state.XLow);
    h = h * 31 + std::hash<float>()(state.XHigh);
    h = h * 31 + std::hash<float>()(state.Y);
    h = h * 31 + static_cast<std::size_t>(state.Power);
    // Elements may be -1, so 1 is added to keep the number from going negative before the cast.
    h = h * 31 + static_cast<std::size_t>(state.Elements + 1) * 7 + static_cast<std::size_t>(state.Floor);
    return h * 31 + std::hash<float>()(state.Range);
}

// His place is exact at the start, with both ends of the x range equal, and the uncertainty grows
// only through runs and stairs. All things are present, and a floor is solid only if its
// definition has IsElementsStart set.
TapResult StartLevel(const LevelModel& level)
{
    PlayState state;
    const HeroDefinition& hero = level.Definition().Hero;
    state.XLow = state.XHigh = hero.At.Position.x;
    state.Y = hero.At.Position.y;
    state.Floor = state.Elements = static_cast<int>(hero.At.Segment);
    state.Power = hero.Damage;
    state.Range = bs::DefaultRange;
    for (std::size_t i = 0; i < level.Things().size(); ++i) {
        SetBit(state.Present, static_cast<int>(i), true);
    }
    for (std::size_t i = 0; i < level.Floors().size(); ++i) {
        SetBit(state.Solid, static_cast<int>(i), level.Floors()[i].Definition.IsElementsStart);
    }
    return Playthrough(level, state).Start();
}

TapResult Tap(const LevelModel& level, const PlayState& state, int thing)
{
    return Playthrough(level, state).Tap(thing);
}

} // namespace brimvale::game::level_tool
