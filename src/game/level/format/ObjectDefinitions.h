#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "game/level/format/LevelProblems.h"
#include "game/level/format/LevelSchema.h"
#include "game/level/format/MapContents.h"
#include "game/level/format/PropertyValues.h"

namespace brimvale::game {

// One map object once its shape and properties have been read.
struct ReadObject {
    const ObjectTypeDeclaration& Type;
    MapObjectRef Ref;
    engine::Vec2 Position; // world position of its point, or of a text box's centre
    engine::Vec2 Size;     // a text box's extent in world units; zero for a point
    std::string Text;      // a text object's words
    const PropertyValues& Values;
};

// Turns one object into its definition and adds it to `contents`. The rules that concern
// the object alone (a segment's tile count, what an enemy may carry, a hint's words) are
// checked here.
void AddObject(const ReadObject& object, MapContents& contents, LevelProblems& problems);

} // namespace brimvale::game
