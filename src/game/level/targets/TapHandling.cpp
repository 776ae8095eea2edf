#include "game/level/targets/TapHandling.h"

#include "engine/render/ParticleEmitter.h"
#include "game/level/floors/Elements.h"
#include "game/level/hero/Hero.h"
#include "game/level/loop/Level.h"
#include "game/shell/Services.h"

namespace brimvale::game {

namespace {

// A short golden burst where the player tapped: enough to say "this one".
void SelectionEffect(engine::Object& target, engine::Vec2 localPosition)
{
    const GameConfig* config = Services().Config.Game;
    engine::Handle<engine::Object> fx = target.CreateChild(config != nullptr ? config->FXSelectEnemy : "FXSelectEnemy");
    fx->GetTransform().SetLocalPosition(localPosition);
    engine::Handle<engine::ParticleEmitter> emitter = fx->AddComponent<engine::ParticleEmitter>();
    engine::ParticleSettings& s = emitter->Settings;
    s.Burst = 14;
    s.Duration = 0.01f;
    s.Lifetime = 0.45f;
    s.Speed = 2.2f;
    s.SpeedSpread = 1.0f;
    s.StartSize = 0.14f;
    s.StartColor = engine::Color::Hex(0xFFE97A);
    s.EndColor = engine::Color::Hex(0xFFC21A).WithAlpha(0);
    emitter->Order = 50;
    target.GetEngine().After(0.6, [fx] {
        if (fx) {
            fx->GetEngine().Destroy(*fx);
        }
    }, fx->Self().Token());
}

} // namespace

bool TapHandling::OnClickTarget(engine::Object& target, Elements* roads, engine::Object* selectedImage, TargetKind kind)
{
    Level* level = Level::Of(target);
    Hero* hero = level != nullptr ? level->Hero.Get() : nullptr;
    if (hero == nullptr || hero->HeroState != HeroState::Wait) {
        return false;
    }
    if (!(target.GetTransform().Position().x > hero->GetTransform().Position().x)) {
        return false;
    }
    if (roads != nullptr) {
        roads->EnableAll(true);
    }
    hero->CheckJump(target);
    SelectionEffect(target, kind == TargetKind::Enemy ? engine::Vec2{0, 1} : engine::Vec2{0, 0});
    if (selectedImage != nullptr) {
        selectedImage->SetActive(true);
    }
    return true;
}

} // namespace brimvale::game
