/*
 * Sends a token to the event counter. Move raises the level's count, then starts a jump and a
 * growth tween side by side, with a sound and particles where those are present. The jump's target
 * comes from CounterPosition, which turns the icon's place on the canvas into a point in the
 * world.
 */
#include "game/event/HLWPumpkin.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiRect.h"
#include "game/event/HLWData.h"
#include "game/event/HLWPumpkinTotal.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

void HLWPumpkin::Move()
{
    HLWData::SetPumpkinTotalText(HLWData::PumpkinTotalText() + 1);

    engine::Object& token = GetObject();
    const engine::Vec2 end = CounterPosition();
    engine::Handle<engine::Object> self = token.Self();
    engine::TweenManager& tweens = GetEngine().Tweens();
    tweens.Play(engine::JumpTo(token, end, JumpPower, 1, Duration).SetEase(Ease).OnComplete([self] {
        // Looked up again at landing, because the token may have been destroyed during the flight.
        if (engine::Object* object = self.Get()) {
            object->GetEngine().Destroy(*object);
        }
    }));
    // Both tweens share Duration, so a token at scale 1 reaches 1.5 just as it lands.
    const engine::Vec2 scale = token.GetTransform().LocalScale();
    tweens.Play(engine::ScaleTo(token, scale * 1.5f, Duration));

    if (SoundController* sound = SoundController::Instance()) {
        sound->PlayOnce(SoundType::PumpkinJump);
    }
    if (engine::ParticleEmitter* fx = FX.Get()) {
        fx->GetObject().SetActive(true);
        fx->Play();
    }
}

engine::Vec2 HLWPumpkin::CounterPosition() const
{
    const engine::Vec2 here = GetTransform().Position();
    HLWPumpkinTotal* counter = HLWPumpkinTotal::Instance();
    engine::Object* icon = counter != nullptr ? counter->Pumpkin.Get() : nullptr;
    const engine::UiRect* rect = icon != nullptr ? icon->GetComponent<engine::UiRect>().Get() : nullptr;
    const engine::Handle<engine::Camera> camera = engine::Camera::Main(GetEngine());
    if (rect == nullptr || !rect->IsLaidOut() || !camera) {
        // The jump then ends where it began, and its completion still destroys the token.
        return here;
    }
    // The counter's canvas covers the screen, so its root's size is the screen's.
    const engine::Object* root = icon;
    // Climbs while the parent has a UiRect; an icon whose parent has none is its own root.
    while (root->Parent() != nullptr && root->Parent()->GetComponent<engine::UiRect>()) {
        root = root->Parent();
    }
    const engine::UiRect* screen = root->GetComponent<engine::UiRect>().Get();
    const engine::RectF bounds = screen->ScreenBounds();
    return camera->ScreenToWorld(rect->ScreenCentre(), {bounds.W, bounds.H});
}

} // namespace brimvale::game
