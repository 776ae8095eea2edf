#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/level/format/LevelProblems.h"
#include "game/level/format/LevelSchema.h"
#include "game/level/format/PropertyValues.h"
#include "game/shell/config/StrictJson.h"

namespace brimvale::game {

// Reads a Tiled "properties" array (null when the object has none) against the properties
// its owner declares. Each entry must name a declared property, store it as the Tiled type
// the property is declared with, and hold a value of that type; an enum value must be one of
// its names. "propertytype" is checked when present: Tiled drops it when it saves a map
// without the project open, and the property's name already says which enum it is.
// Problems go to `problems` under `where`; `owner` names the type in messages ("Enemy").
PropertyValues ReadProperties(const Json* properties, const std::vector<PropertyDeclaration>& declarations,
                              std::string_view owner, std::string_view where, LevelProblems& problems);

} // namespace brimvale::game
