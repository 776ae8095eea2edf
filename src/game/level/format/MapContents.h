#pragma once

#include <vector>

#include "game/level/format/LevelDefinition.h"

namespace brimvale::game {

// What a map holds once read, before the checks across objects: the level with every
// object in place (but no segment assigned to the things standing on floors yet), and every
// hero found, since a map may wrongly hold none or several.
struct MapContents {
    LevelDefinition Level;
    std::vector<HeroDefinition> Heroes;
};

} // namespace brimvale::game
