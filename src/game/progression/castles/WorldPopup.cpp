/*
 * Keeps the world screen in step with the store through two events: one plays a build on the
 * current view, the other picks the view again after a visit. Reset chooses that view, and Build
 * relies on its choice. The buttons only open other popups, and the music follows showing and
 * hiding.
 */
#include "game/progression/castles/WorldPopup.h"

#include "game/level/loop/GameController.h"
#include "game/progression/castles/CastlePopup.h"
#include "game/progression/castles/WorldCollectPopup.h"
#include "game/progression/coins/ShopPopup.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

namespace {

template <class T>
void ShowPopup()
{
    if (PopupController* popups = PopupController::Instance()) {
        popups->Show<T>();
    }
}

void PlayMusic(SoundType music)
{
    if (SoundController* sound = SoundController::Instance()) {
        sound->PlayBackground(music);
    }
}

} // namespace

void WorldPopup::AfterInstantiate()
{
    EventController::CastleBuilded().Subscribe(this, &WorldPopup::Build);
    EventController::CastleReseted().Subscribe(this, &WorldPopup::Reset);
    // Events tell only of later changes, so the first view has to be chosen here.
    Reset();
}

void WorldPopup::Reset()
{
    const WorldType current = Data::WorldCurrent();
    // Cleared first, so when no view matches the stored type Build does nothing instead of playing
    // on a view just hidden.
    worldCurrent_ = {};
    for (const engine::Handle<World>& view : Worlds) {
        World* world = view.Get();
        if (world == nullptr) {
            continue;
        }
        if (world->WorldType != current) {
            world->GetObject().SetActive(false);
            continue;
        }
        worldCurrent_ = view;
        world->GetObject().SetActive(true);
        world->Reset();
    }
}

void WorldPopup::Build(std::int32_t castleIndex)
{
    if (World* world = worldCurrent_.Get()) {
        world->Build(castleIndex);
    }
}

void WorldPopup::BeforeShow()
{
    PlayMusic(SoundType::BackgroundCastle);
    // Stages are bought only from here, so the picture is normally current already; a build
    // effect still playing keeps its hammer.
    const World* world = worldCurrent_.Get();
    // A missing view also leads to a reset, which gives a fresh chance to find one.
    if (world == nullptr || !world->IsBuilding()) {
        Reset();
    }
}

void WorldPopup::AfterHidden()
{
    // A live GameController means a level lies behind this screen, so its music returns; otherwise
    // the home music does.
    PlayMusic(GameController::Instance() != nullptr ? SoundType::BackgroundInGame : SoundType::BackgroundHome);
}

void WorldPopup::OnClickBuildButton() { ShowPopup<CastlePopup>(); }
void WorldPopup::OnClickWorldPopup() { ShowPopup<WorldCollectPopup>(); }
void WorldPopup::OnClickShopButton() { ShowPopup<ShopPopup>(); }

} // namespace brimvale::game
