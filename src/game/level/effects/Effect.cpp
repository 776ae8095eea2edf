/*
 * Turns an Effect recipe into a child object with an emitter of its own, and schedules the
 * object's removal when the recipe sets a time. The caller gets the emitter's handle, through
 * which an effect that does not play on start can be played later.
 */
#include "game/level/effects/Effect.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "game/level/builder/LevelArt.h"

namespace brimvale::game {

engine::Handle<engine::ParticleEmitter> SpawnEffect(engine::Object& parent, const Effect& effect,
                                                    engine::Vec2 localPosition)
{
    engine::Handle<engine::Object> object = parent.CreateChild(effect.Name);
    object->GetTransform().SetLocalPosition(localPosition);
    engine::Handle<engine::ParticleEmitter> emitter = object->AddComponent<engine::ParticleEmitter>();
    emitter->Settings = effect.Settings;
    emitter->Shapes = effect.Shapes;
    emitter->PlayOnStart = effect.PlayOnStart;
    emitter->Order = level_art::EffectOrder;
    if (effect.RemoveAfter > 0) {
        engine::Engine& engine = parent.GetEngine();
        engine.After(effect.RemoveAfter, [object] {
            // The object may be gone before the delay ends, for instance together with its parent,
            // so the handle is tested first.
            if (object) {
                object->GetEngine().Destroy(*object);
            }
        }, object->Self().Token());
    }
    return emitter;
}

engine::Handle<engine::ParticleEmitter> SpawnEffectAt(engine::Object& parent, const Effect& effect,
                                                      engine::Vec2 worldPosition)
{
    // The zero offset is only a placeholder, replaced at once by the world position.
    engine::Handle<engine::ParticleEmitter> emitter = SpawnEffect(parent, effect, {0, 0});
    emitter->GetTransform().SetPosition(worldPosition);
    return emitter;
}

} // namespace brimvale::game
