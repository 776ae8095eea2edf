#pragma once

#include <filesystem>

#include "game/level/format/LevelDefinition.h"

namespace brimvale::game {

// Reads a level map (a Tiled 1.8 JSON map, .tmj) strictly. A file that does not parse stops
// at once; otherwise every fault of the map's contents is collected (its header, layers,
// object types, properties and their values), and only a map whose objects all read well
// is then checked across objects (floors, placement, the hero, the target), again
// collecting everything. Throws LevelError listing every problem, each line naming the file
// as given, the object (id and name) and the rule broken.
LevelDefinition LoadLevelFile(const std::filesystem::path& file);

} // namespace brimvale::game
