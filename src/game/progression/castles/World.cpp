/*
 * Draws the castles of the stored current world and runs the build effect in two steps. Build
 * shows the hammer and starts a timer; FinishBuild then redraws from the store, adds the smoke and
 * plays the closing sound. The bought stage must therefore be stored before the timer ends, and
 * only one build is pending at a time.
 */
#include "game/progression/castles/World.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/UiRect.h"
#include "game/progression/castles/Universe.h"
#include "game/shell/ConfigController.h"
#include "game/shell/analytics/AnalyticController.h"
#include "game/shell/data/Data.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

namespace {

void Play(SoundType sound)
{
    if (SoundController* controller = SoundController::Instance()) {
        controller->PlayOnce(sound);
    }
}

engine::Vec2 PlaceOf(const engine::Object& object)
{
    // PlaceAt makes the same choice between anchored and local position, so a place read here can
    // be handed straight to it.
    if (const engine::UiRect* rect = object.GetComponent<engine::UiRect>().Get()) {
        return rect->AnchoredPosition();
    }
    return object.GetTransform().LocalPosition();
}

void PlaceAt(engine::Object& object, engine::Vec2 at)
{
    if (engine::UiRect* rect = object.GetComponent<engine::UiRect>().Get()) {
        rect->SetAnchoredPosition(at);
    } else {
        object.GetTransform().SetLocalPosition(at);
    }
}

} // namespace

void World::Reset()
{
    const WorldConfig* world = Universe::WorldCurrent(ConfigController::Universe());
    for (std::size_t i = 0; i < Castles.size(); ++i) {
        engine::Image* image = Castles[i].Get();
        if (image == nullptr) {
            continue;
        }
        const CastleLevel* stage = nullptr;
        if (world != nullptr && i < world->Castles.size()) {
            stage = Universe::CastleCurrent(world->Castles[i]);
        }
        if (stage != nullptr) {
            image->Sprite = stage->Sprite;
        }
        image->GetObject().SetActive(stage != nullptr);
    }
    // Also hides a hammer in mid swing, which is why WorldPopup::BeforeShow leaves out the reset
    // while a build is playing.
    StopHammer();
}

void World::Build(std::int32_t castleIndex)
{
    if (castleIndex < 0 || static_cast<std::size_t>(castleIndex) >= Castles.size() || !Castles[castleIndex]) {
        return;
    }
    // A second purchase while the first still plays (the build screen reopened at once) first
    // lands the first one.
    if (building_) {
        // Without the cancel, the first timer would still fire and end the second build early,
        // clearing building_ and hiding its hammer.
        GetEngine().GetTimers().Cancel(buildTimer_);
        FinishBuild(buildingIndex_);
    }
    building_ = true;
    buildingIndex_ = castleIndex;
    Play(SoundType::BuildItem);
    if (engine::Object* hammer = Hammer.Get()) {
        PlaceAt(*hammer, PlaceOf(Castles[castleIndex]->GetObject()) + HammerOffset);
        hammer->SetActive(true);
    }
    // The callback holds a bare this, so the timer is tied to this component's life.
    buildTimer_ = GetEngine().After(BuildSeconds, [this, castleIndex] { FinishBuild(castleIndex); }, Life());
}

void World::FinishBuild(std::int32_t castleIndex)
{
    building_ = false;
    Reset();
    engine::Image* image = Castles[castleIndex].Get();
    if (image == nullptr) {
        return;
    }
    engine::Object& castle = image->GetObject();
    // The smoke becomes a sibling of the castle, so the castle's position can be used for it; a
    // castle without a parent falls back to this object.
    engine::Object& layer = castle.Parent() != nullptr ? *castle.Parent() : GetObject();
    engine::Handle<engine::Object> smoke = layer.CreateChild("Smoke");
    smoke->AddComponent<engine::UiRect>()->Anchor({0, 0}, {0.5f, 0.5f}, {10, 10});
    PlaceAt(*smoke, PlaceOf(castle));
    engine::Handle<engine::ParticleEmitter> emitter = smoke->AddComponent<engine::ParticleEmitter>();
    emitter->Settings = Smoke.Settings;
    emitter->Sprite = Smoke.Sprite;
    GetEngine().After(Smoke.RemoveAfter, [smoke] {
        if (smoke) {
            smoke->GetEngine().Destroy(*smoke);
        }
    }, smoke->Self().Token());
    Play(SoundType::BuildItemDone);
    // The stored flag makes this event go out for the first finished build only, not once per
    // session.
    if (!Data::IsBuildFirstKingdomItem()) {
        Data::SetIsBuildFirstKingdomItem(true);
        AnalyticController::BuildFirstKingdomItem();
    }
}

void World::StopHammer()
{
    if (engine::Object* hammer = Hammer.Get()) {
        hammer->SetActive(false); // its swing puts it back upright
    }
}

} // namespace brimvale::game
