/*
 * Shows one world as open or locked by comparing the player's level index with the world's unlock
 * level, and makes an open world the current one when it is visited. Init must supply the world
 * first; without one, Reset leaves both buttons hidden.
 */
#include "game/progression/castles/WorldCollect.h"

#include "game/progression/castles/WorldCollectPopup.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

void WorldCollect::Init(const WorldConfig* worldResources, WorldCollectPopup* worldCollectPopup)
{
    worldResources_ = worldResources;
    worldCollectPopup_ = worldCollectPopup;
}

void WorldCollect::Reset()
{
    if (engine::Object* visit = VisitButton.Get()) {
        visit->SetActive(false);
    }
    if (engine::Object* lock = LockButton.Get()) {
        lock->SetActive(false);
    }
    if (worldResources_ == nullptr) {
        return;
    }
    if (engine::Image* background = Background.Get()) {
        background->Sprite = worldResources_->Background;
    }
    // With LevelUnlock 10, index 9 shows the lock and "Level 10", and index 10 shows the visit
    // button.
    if (Data::IndexLevelCurrent() >= worldResources_->LevelUnlock) {
        if (engine::Object* visit = VisitButton.Get()) {
            visit->SetActive(true);
        }
        return;
    }
    if (engine::Object* lock = LockButton.Get()) {
        lock->SetActive(true);
    }
    if (engine::Text* level = Level.Get()) {
        level->Content = "Level " + std::to_string(worldResources_->LevelUnlock);
    }
}

void WorldCollect::OnClickVisitButton()
{
    if (worldResources_ == nullptr) {
        return;
    }
    // Stored before the event is raised, because WorldPopup::Reset reads the stored type to pick
    // its view.
    Data::SetWorldCurrent(worldResources_->WorldType);
    if (worldCollectPopup_ != nullptr) {
        worldCollectPopup_->Hide();
    }
    EventController::CastleReseted().Raise();
}

} // namespace brimvale::game
