#pragma once

#include "engine/core/Component.h"

namespace brimvale::game {

// What an enemy may carry for the seasonal event. The event builds on the level, so the level
// knows only this face of it: the enemy finds it among its children on its first frame and
// sends it off when it dies.
class EventToken : public engine::Component {
public:
    virtual void Move() = 0;
};

} // namespace brimvale::game
