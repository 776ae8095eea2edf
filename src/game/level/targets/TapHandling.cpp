/*
 * Decides whether a tap sends the hero and, if so, carries out what follows. The checks all come
 * first, so a refused tap changes nothing: no floor turns solid, no effect appears and no marker
 * shows.
 */
#include "game/level/targets/TapHandling.h"

#include "game/level/effects/EffectCatalogue.h"
#include "game/level/floors/Elements.h"
#include "game/level/hero/Hero.h"
#include "game/level/loop/Level.h"
#include "game/shell/Services.h"

namespace brimvale::game {

namespace {

void SelectionEffect(engine::Object& target, engine::Vec2 localPosition)
{
    Effect effect = effects::SelectTarget();
    // The configured name replaces the built-in one only when the game config is available.
    if (const GameConfig* config = Services().Config.Game) {
        effect.Name = config->FXSelectEnemy;
    }
    SpawnEffect(target, effect, localPosition);
}

} // namespace

bool TapHandling::OnClickTarget(engine::Object& target, Elements* roads, engine::Object* selectedImage, TargetKind kind)
{
    Level* level = Level::Of(target);
    Hero* hero = level != nullptr ? level->Hero.Get() : nullptr;
    if (hero == nullptr || hero->HeroState != HeroState::Wait) {
        return false;
    }
    // Strictly to the right: a target at the hero's own x is refused as well.
    if (!(target.GetTransform().Position().x > hero->GetTransform().Position().x)) {
        return false;
    }
    if (roads != nullptr) {
        // Done before CheckJump, so the floor is already solid when the hero starts.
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
