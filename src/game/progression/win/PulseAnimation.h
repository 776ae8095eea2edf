#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/tween/TweenHandle.h"

namespace brimvale::game {

// Draws the eye to an offer: the object's scale swings between its own and 1.1, half a second
// each way, for as long as the component lives. Removing it puts the scale back.
class PulseAnimation final : public engine::Component {
public:
    static constexpr float PeakScale = 1.1f;
    static constexpr float HalfPeriod = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Vec2 origin_{1, 1};
    engine::TweenHandle swing_;
};

} // namespace brimvale::game
