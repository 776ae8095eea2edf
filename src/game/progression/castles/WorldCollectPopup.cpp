/*
 * Makes the world cards once from the configured worlds, then has each redraw itself before a
 * showing, since the player's level may have changed.
 */
#include "game/progression/castles/WorldCollectPopup.h"

#include "game/shell/ConfigController.h"

namespace brimvale::game {

void WorldCollectPopup::AfterInstantiate()
{
    engine::Object* content = Content.Get();
    if (content == nullptr || !WorldCollectTemplate) {
        return;
    }
    const auto& worlds = ConfigController::Universe().Worlds;
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        engine::Handle<game::WorldCollect> card = WorldCollectTemplate(*content, i);
        if (!card) {
            continue;
        }
        // The card keeps this address, so the config's world list must not be resized or replaced
        // while cards exist.
        card->Init(&worlds[i], this);
        worldCollects_.push_back(card);
    }
}

void WorldCollectPopup::BeforeShow()
{
    for (const auto& card : worldCollects_) {
        if (game::WorldCollect* c = card.Get()) {
            c->Reset();
        }
    }
}

} // namespace brimvale::game
