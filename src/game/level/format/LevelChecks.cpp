/*
 * Checks the rules that hold between the objects of one map and fills in what depends on them.
 * CheckLevel runs the steps in a fixed order: floors against each other, then each thing onto its
 * segment, then the hero, the WolfGhosts and the level's target. A step that finds a broken rule
 * adds a line to the shared problem list and lets the rest go on, so the definition may be used
 * only if that list stays empty. Placement has to come before the hero check, which reads the
 * segment index it sets.
 */
#include "game/level/format/LevelChecks.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "game/level/format/LevelGeometry.h"

namespace brimvale::game {

namespace {

using level_geometry::LeadsOnto;
using level_geometry::Overlap;
using level_geometry::SegmentEnd;
using level_geometry::StandsOn;

// %g drops trailing zeros, so 2.5 and 3 print as "(2.5, 3)". Two floats in this form take far less
// than the 64 characters.
std::string At(engine::Vec2 point) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", static_cast<double>(point.x), static_cast<double>(point.y));
    return text;
}

void CheckFloors(const std::vector<SegmentDefinition>& segments, LevelProblems& problems) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Stopping at `i` takes each pair once and never a segment with itself. The message names
        // the later segment first; three segments that all overlap give three lines.
        for (std::size_t j = 0; j < i; ++j) {
            if (Overlap(segments[i], segments[j])) {
                problems.Add(Describe(segments[i].Source), "overlaps " + Describe(segments[j].Source));
            }
        }
    }
    // The hero runs up a stair and on along whatever starts at its top, and a jump from a
    // stair leaves from the segment it leads onto: a stair must lead somewhere.
    for (const auto& stair : segments) {
        if (stair.ElementType != ElementType::Stairs) {
            continue;
        }
        const bool leads = std::any_of(segments.begin(), segments.end(), [&](const SegmentDefinition& next) {
            // The stair itself is left out by address: one with no tiles ends at its own start and
            // would otherwise lead onto itself.
            return &next != &stair && LeadsOnto(stair, next);
        });
        if (!leads) {
            problems.Add(Describe(stair.Source), "no segment starts at the stair's top end " + At(SegmentEnd(stair)));
        }
    }
}

// The segment under a thing. Where a segment ends and the next begins, the thing belongs
// to the later one, whose start it is.
std::optional<std::size_t> FloorUnder(const std::vector<SegmentDefinition>& segments, engine::Vec2 point) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // With one road from x 0 to 6 and the next starting at 6, a thing at x 6 stands on both,
        // and the larger start picks the second. On equal starts the earlier segment in the list
        // stays.
        if (StandsOn(segments[i], point) && (!found || segments[i].Start.x > segments[*found].Start.x)) {
            found = i;
        }
    }
    return found;
}

// On failure `at.Segment` keeps its old value, by default 0, which looks like a real index. Only
// the reported problem tells the two apart.
void PlaceOnFloor(const std::vector<SegmentDefinition>& segments, const MapObjectRef& thing, Placement& at,
                  LevelProblems& problems) {
    if (const auto segment = FloorUnder(segments, at.Position)) {
        at.Segment = *segment;
    } else {
        problems.Add(Describe(thing), "stands on no floor at " + At(at.Position) +
                                          "; put its point on the walking surface of a road or stair");
    }
}

void PlaceEverything(MapContents& contents, LevelProblems& problems) {
    LevelDefinition& level = contents.Level;
    for (auto& hero : contents.Heroes) {
        PlaceOnFloor(level.Segments, hero.Source, hero.At, problems);
    }
    for (auto& enemy : level.Enemies) {
        PlaceOnFloor(level.Segments, enemy.Source, enemy.At, problems);
    }
    for (auto& item : level.Items) {
        PlaceOnFloor(level.Segments, item.Source, item.At, problems);
    }
    for (auto& princess : level.Princesses) {
        PlaceOnFloor(level.Segments, princess.Source, princess.At, problems);
    }
}

// The first hero in map order is the one kept; each further one is reported against it.
void CheckHero(MapContents& contents, LevelProblems& problems) {
    if (contents.Heroes.empty()) {
        problems.Add("map", "there is no hero; place one Hero in the Characters layer");
        return;
    }
    const HeroDefinition& hero = contents.Heroes.front();
    for (std::size_t i = 1; i < contents.Heroes.size(); ++i) {
        problems.Add(Describe(contents.Heroes[i].Source), "a second hero; " + Describe(hero.Source) + " is the first");
    }
    const auto& segments = contents.Level.Segments;
    // The floor is looked up again because a hero who stands on nothing still has index 0, which
    // would blame the wrong segment or, with no segments at all, read past the end of the list.
    if (FloorUnder(segments, hero.At.Position) && !segments[hero.At.Segment].IsElementsStart) {
        problems.Add(Describe(hero.Source), "stands on " + Describe(segments[hero.At.Segment].Source) +
                                                ", which is not solid at the start; set its IsElementsStart");
    }
    // This copies the hero with the segment index PlaceEverything gave him, so it cannot move
    // ahead of that step. It also runs when problems were found.
    contents.Level.Hero = hero;
}

void CheckWolfGhosts(const LevelDefinition& level, LevelProblems& problems) {
    if (level.LevelTarget == LevelTarget::WolfGhost) {
        return;
    }
    for (const auto& enemy : level.Enemies) {
        if (enemy.EnemyType == EnemyType::WolfGhost && !enemy.Item) {
            problems.Add(Describe(enemy.Source), "a WolfGhost hands the hero its item when it dies, unless the level's "
                                                 "target is WolfGhost; give it an \"Item\" (class CarriedItem)");
        }
    }
}

// Having the right kind of thing is not enough: a Chest level needs an item of type Chest whose
// own LevelTarget is Chest too.
bool HoldsTarget(const LevelDefinition& level) {
    const LevelTarget target = level.LevelTarget;
    const auto carries = [target](const auto& thing) { return thing.LevelTarget == target; };
    const auto itemOf = [&](ItemType type) {
        return std::any_of(level.Items.begin(), level.Items.end(), [&](const ItemDefinition& item) {
            return item.Item.ItemType == type && carries(item.Item);
        });
    };
    switch (target) {
    case LevelTarget::None:
    // These two need no carrier, so they pass even in a map without enemies.
    case LevelTarget::KillAll: return true;
    case LevelTarget::Princess: return std::any_of(level.Princesses.begin(), level.Princesses.end(), carries);
    case LevelTarget::Chest: return itemOf(ItemType::Chest);
    case LevelTarget::Tower: return itemOf(ItemType::Tower);
    // Each remaining target is looked for on the enemies, by their LevelTarget alone; their
    // EnemyType is not compared.
    default: return std::any_of(level.Enemies.begin(), level.Enemies.end(), carries);
    }
}

// The cases mirror those of HoldsTarget and must change with them, or the message names the wrong
// kind of thing. None and KillAll never get here, since HoldsTarget accepts them.
std::string WhatCarriesTarget(LevelTarget target) {
    switch (target) {
    case LevelTarget::Princess: return "no Princess";
    case LevelTarget::Chest: return "no Chest";
    case LevelTarget::Tower: return "no Tower";
    default: return "no Enemy";
    }
}

void CheckTarget(const LevelDefinition& level, LevelProblems& problems) {
    if (!HoldsTarget(level)) {
        const std::string target(ToString(level.LevelTarget));
        problems.Add("map", "property \"LevelTarget\": the level is won through " + target + ", but " +
                                WhatCarriesTarget(level.LevelTarget) + " carries LevelTarget " + target);
    }
}

} // namespace

void CheckLevel(MapContents& contents, LevelProblems& problems) {
    CheckFloors(contents.Level.Segments, problems);
    PlaceEverything(contents, problems);
    CheckHero(contents, problems);
    CheckWolfGhosts(contents.Level, problems);
    CheckTarget(contents.Level, problems);
}

} // namespace brimvale::game
