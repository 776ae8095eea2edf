#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace brimvale::game {

// Swings its object to and fro about its own z axis (a hammer at work): forward to
// AngleForward, back to AngleBackward, for as long as it is enabled. Disabling it puts the
// object back as it was; re-enabled it goes on in the direction it had.
class HammerAnimation final : public engine::Component {
public:
    float DurationForward = 0.2f;
    float DurationBackward = 0.3f;
    engine::Ease EaseForward = engine::Ease::Linear;
    engine::Ease EaseBackward = engine::Ease::Linear;
    float AngleForward = 60;
    float AngleBackward = 0;

    int Direction() const { return direction_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeSetting();
    void Swing();

    float duration_ = 1;
    engine::Ease ease_ = engine::Ease::Linear;
    float angle_ = 90;
    int direction_ = 1;
    float rotationOrigin_ = 0;
};

} // namespace brimvale::game
