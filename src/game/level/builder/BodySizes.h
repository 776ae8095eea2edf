#pragma once

#include "engine/core/Vec2.h"

namespace brimvale::game::body_sizes {

// The boxes that decide where the hero meets things, in world units, relative to the point a
// thing stands on (its feet). The level builder makes them and the level tool's solver reasons
// with them, so a change here changes both.
//
// The hero's colliders:
//  - his foot: a solid circle standing on floors;
//  - his floor trigger: notices the floors and tiles he touches (floors only);
//  - his attack box: reaches forward from his centre by the weapon's range and meets enemy bodies;
//  - his item trigger and princess trigger: the size of his floor trigger, meeting only items and
//    only the princess.
inline constexpr float HeroFootRadius = 0.25f;
// How far above his floor his feet rest: the physics keeps a resting contact inside the floor's
// skin (0.01) but for its allowed slop (0.005). Heights to targets are reckoned from the floor.
inline constexpr float HeroRestHeight = 0.005f;
inline constexpr engine::Vec2 HeroTriggerSize{0.5f, 1.3f};
inline constexpr engine::Vec2 HeroTriggerOffset{0.0f, 0.55f};
// The attack box spans x from the hero's centre to centre + range, y from AttackBoxBottom up.
inline constexpr float DefaultRange = 1.5f;
inline constexpr float AttackBoxHeight = 1.2f;
inline constexpr float AttackBoxBottom = 0.1f;

// What he meets: the bodies of enemies, items (weapons, equipment, traps, chests, towers) and the
// princess, each centred over its point.
inline constexpr engine::Vec2 EnemyBodySize{0.8f, 1.2f};
// Items are as wide as their pictures, so that the hero stops at a chest or wall, not inside it.
inline constexpr engine::Vec2 ItemBodySize{1.2f, 1.0f};
inline constexpr engine::Vec2 PrincessBodySize{1.2f, 1.4f};

// How far to the left of a thing's point the running hero stops (his centre), before one physics
// step's overshoot: an enemy is met by the front of his attack box, anything else by his trigger.
constexpr float EnemyStopDistance(float range) { return EnemyBodySize.x / 2 + range; }
inline constexpr float ItemStopDistance = ItemBodySize.x / 2 + HeroTriggerSize.x / 2;
inline constexpr float PrincessStopDistance = PrincessBodySize.x / 2 + HeroTriggerSize.x / 2;

} // namespace brimvale::game::body_sizes
