/*
 * Shows an animated hand when the hero comes to rest and removes it at a pointer release. Awake
 * subscribes Init to the hero's wait event, Init builds the hand if the level is at this step, and
 * Update watches for the release. The two share hand_, which is empty while no hand stands.
 */
#include "game/level/tutorial/HandTutorial.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/input/SdlInput.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonError.h"
#include "game/level/builder/LevelArt.h"
#include "game/level/loop/Level.h"
#include "game/shell/ConfigController.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

void HandTutorial::Awake() { EventController::HeroWaited().Subscribe(this, &HandTutorial::Init); }

void HandTutorial::Init()
{
    const Level* level = Level::Of(GetObject());
    engine::Object* parent = GetObject().Parent();
    if (level == nullptr || parent == nullptr || Index != level->IndexHandTutorial || !skeletons_) {
        return;
    }
    std::shared_ptr<const engine::SkeletonData> data;
    try {
        data = skeletons_->Get(ConfigController::Game().HandTutorial);
    } catch (const engine::SkeletonError& error) {
        // The level plays on without its hand; the hint still says what to do.
        spdlog::error("tutorial hand: {}", error.what());
        return;
    }
    engine::Handle<engine::Object> hand = parent->CreateChild("Hand");
    // The hand is a sibling of this object, so both local positions share one space: an object at
    // (2, 1) puts the hand at (2, 1.5).
    hand->GetTransform().SetLocalPosition(GetObject().GetTransform().LocalPosition() + engine::Vec2{0, HandHeight});
    hand->AddComponent<engine::SkeletonAnimation>(std::move(data), engine::SkeletonStart("", HandAnimation, true))
        ->Order = level_art::LabelOrder + 10;
    hand_ = hand;
}

void HandTutorial::Update()
{
    engine::Object* hand = hand_.Get();
    if (hand == nullptr) {
        return;
    }
    const auto* input = dynamic_cast<const engine::SdlInput*>(GetEngine().Input());
    // The release is read from SdlInput alone; with another kind of input, or none, the hand
    // stays.
    if (input != nullptr && input->Pointer().Released) {
        GetEngine().Destroy(*hand);
        hand_ = {};
    }
}

} // namespace brimvale::game
