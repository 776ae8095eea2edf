#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Ease.h"
#include "game/level/targets/EventToken.h"

namespace brimvale::game {

// The event token an enemy carries. When the enemy dies the level's count rises at once and
// the token jumps to the counter's icon, growing as it goes, and is gone when it lands.
class HLWPumpkin final : public EventToken {
public:
    float Duration = 0.5f;   // s
    engine::Ease Ease = engine::Ease::InBack;
    float JumpPower = 4.0f;  // world units
    engine::Handle<engine::ParticleEmitter> FX;

    void Move() override;

    // Where the level screen's counter icon is, in the world; the token's own place when no
    // counter is showing.
    engine::Vec2 CounterPosition() const;
};

} // namespace brimvale::game
