#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Ease.h"

namespace brimvale::game {

// A pulse that draws the eye: the object grows to EndValue and shrinks back to the scale it had
// when the component was added, Duration each way, again and again while IsLoop.
class ScaleAnimation final : public engine::Component {
public:
    engine::Ease Ease = engine::Ease::Linear;
    float Duration = 0.5f;
    engine::Vec2 EndValue{1.1f, 1.1f};
    bool IsLoop = true;
    bool LoopOnAwake = true;

    void StartScale();
    void ResetScale();
    void SetEndValue(engine::Vec2 endValue) { EndValue = endValue; }
    void SetDuration(float duration) { Duration = duration; }

    engine::Vec2 StartValue() const { return startValue_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Vec2 startValue_{1, 1};
};

} // namespace brimvale::game
