#pragma once

#include "game/level/format/LevelProblems.h"
#include "game/level/format/MapContents.h"
#include "game/shell/config/StrictJson.h"

namespace brimvale::game {

// Reads a parsed Tiled map: the map's own fields and properties, its layers and every
// object, each checked on its own. Problems are collected, not thrown, so that one pass
// shows the designer everything that is wrong with the map's contents.
MapContents ReadMap(const Json& map, LevelProblems& problems);

} // namespace brimvale::game
