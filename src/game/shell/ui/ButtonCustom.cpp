/*
 * Shrinks a button while it is pressed and calls onClick on a release over it. press_ keeps the
 * running tween so that the next press or release can stop it, and the enter and leave events keep
 * isMoveEnter up to date for the release.
 */
#include "game/shell/ui/ButtonCustom.h"

#include "engine/core/Engine.h"
#include "engine/tween/ObjectTweens.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

void ButtonCustom::Start()
{
    // Remembered so that a release restores the button's own scale, which need not be 1.
    scaleOrigin = GetTransform().LocalScale();
}

void ButtonCustom::OnPointerDown(const engine::PointerEvent&)
{
    if (!canClick) {
        return;
    }
    if (onPress) {
        onPress();
    }
    GetEngine().Tweens().Kill(press_, false);
    press_ = GetEngine().Tweens().Play(
        engine::ScaleTo(GetObject(), {0.9f, 0.9f}, 0.01f).SetEase(engine::Ease::OutQuint));
}

void ButtonCustom::OnPointerUp(const engine::PointerEvent&)
{
    if (!canClick) {
        return;
    }
    if (auto* sound = SoundController::Instance()) {
        sound->PlayOnce(SoundType::ButtonClick);
    }
    // The press tween may still be running: it must not shrink the button again afterwards.
    GetEngine().Tweens().Kill(press_, false);
    GetTransform().SetLocalScale(scaleOrigin);
    // A pointer that slid off before the release still gets the sound and the scale back, but no
    // click.
    if (isMoveEnter && onClick) {
        onClick();
    }
}

void ButtonCustom::OnPointerEnter(const engine::PointerEvent&)
{
    isMoveEnter = true;
}

void ButtonCustom::OnPointerLeave(const engine::PointerEvent&)
{
    isMoveEnter = false;
}

} // namespace brimvale::game
