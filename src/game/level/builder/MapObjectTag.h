#pragma once

#include "engine/core/Component.h"
#include "game/level/format/LevelDefinition.h"

namespace brimvale::game {

// Which map object a built object came from: automation and messages name level objects by
// their map ids.
class MapObjectTag : public engine::Component {
public:
    explicit MapObjectTag(MapObjectRef source) : Source(std::move(source)) {}

    MapObjectRef Source;
};

} // namespace brimvale::game
