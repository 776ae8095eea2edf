#pragma once

#include <string>

#include "engine/time/Random.h"
#include "game/level/format/LevelDefinition.h"

namespace brimvale::game {

// One of the weapon's attack animations, drawn uniformly; `fallback` when it lists none.
inline std::string GetRandomAttack(const ItemData& weapon, engine::Random& random, const std::string& fallback)
{
    if (weapon.Attacks.empty()) {
        return fallback;
    }
    return weapon.Attacks[static_cast<std::size_t>(random.Range(0, static_cast<int>(weapon.Attacks.size())))];
}

} // namespace brimvale::game
