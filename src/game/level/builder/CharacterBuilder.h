#pragma once

#include "engine/core/Object.h"
#include "game/level/format/LevelDefinition.h"
#include "game/level/loop/LevelAssets.h"

namespace brimvale::game {

class Hero;

// The characters and things of a level: each with its body collider, art, power label and, for
// tap targets, a tap area and a selection marker. Placed under `parent` at `local`.
class CharacterBuilder {
public:
    CharacterBuilder() = delete;

    static engine::Handle<Hero> BuildHero(engine::Object& parent, engine::Vec2 local, const HeroDefinition& hero,
                                          const LevelAssets& assets);
    static void BuildEnemy(engine::Object& parent, engine::Vec2 local, const EnemyDefinition& enemy,
                           const LevelAssets& assets);
    static void BuildItem(engine::Object& parent, engine::Vec2 local, const ItemDefinition& item,
                          const LevelAssets& assets);
    static void BuildPrincess(engine::Object& parent, engine::Vec2 local, const PrincessDefinition& princess,
                              const LevelAssets& assets);
};

// A map object's name for the objects made from it: its own name, else its type and id.
std::string ObjectName(const MapObjectRef& source);

} // namespace brimvale::game
