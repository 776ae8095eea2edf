#pragma once

#include "engine/core/Component.h"

namespace brimvale::game {

class Hero;

// The hero frees the princess when his princess trigger meets her: he opens her cage, she jumps
// for joy, and the usual check decides the level.
class HeroPrincess : public engine::Component {
public:
    engine::Handle<game::Hero> Hero;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace brimvale::game
