#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace brimvale::game {

// Hops in place: up by Offset while growing to OffsetScale, down again, a rest as long as a hop,
// and again, from its first frame (after Delay) until it is destroyed. Its object sits at its
// parent's origin.
class JumpAnimation final : public engine::Component {
public:
    float Delay = 0;
    float Offset = 20;
    float Duration = 0.7f;
    float OffsetScale = 1.2f;
    engine::Ease EaseOut = engine::Ease::OutQuart;
    engine::Ease EaseIn = engine::Ease::InOutBack;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HopUp();
    void HopDown();
};

} // namespace brimvale::game
