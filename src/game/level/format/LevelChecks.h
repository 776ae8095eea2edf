#pragma once

#include "game/level/format/LevelProblems.h"
#include "game/level/format/MapContents.h"

namespace brimvale::game {

// The rules across a map's objects, once each object has been read on its own: the floors
// fit together, everything stands on a floor (which sets each thing's segment), there is
// exactly one hero, and the level's target is something the level holds. Every broken rule
// is reported; on success `contents.Level.Hero` is the hero.
void CheckLevel(MapContents& contents, LevelProblems& problems);

} // namespace brimvale::game
