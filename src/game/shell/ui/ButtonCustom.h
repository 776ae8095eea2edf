#pragma once

#include <functional>

#include "engine/core/Vec2.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Control.h"

namespace brimvale::game {

// The game's button: shrinks while pressed, clicks when released, and raises onClick only if
// the finger is still over it. With canClick off it ignores the finger altogether (the video
// buttons switch it off while no video is ready).
class ButtonCustom : public engine::Control {
public:
    std::function<void()> onClick;
    std::function<void()> onPress;
    bool canClick = true;
    bool isMoveEnter = false;
    engine::Vec2 scaleOrigin{1, 1};

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerLeave(const engine::PointerEvent& event) override;

protected:
    void Start() override;

private:
    // Only the press is stopped on release: other tweens of the object (a video button's pulse)
    // play on.
    engine::TweenHandle press_;
};

} // namespace brimvale::game
