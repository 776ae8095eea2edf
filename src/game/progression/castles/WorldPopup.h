#pragma once

#include <cstdint>
#include <vector>

#include "game/progression/castles/World.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The world screen: the current world with each castle at its highest built stage. It plays the
// build effect when a stage is bought and redraws itself when the player visits another world.
class WorldPopup final : public Popup {
public:
    explicit WorldPopup(std::vector<engine::Handle<World>> worlds) : Worlds(std::move(worlds)) {}

    // One view per world type.
    std::vector<engine::Handle<World>> Worlds;

    // Shows the view of the stored current world, hides the others.
    void Reset();
    void Build(std::int32_t castleIndex);

    void OnClickBuildButton();
    void OnClickWorldPopup();
    void OnClickShopButton();

    World* WorldCurrent() const { return worldCurrent_.Get(); }

protected:
    void AfterInstantiate() override;
    void BeforeShow() override;
    void AfterHidden() override;

private:
    engine::Handle<World> worldCurrent_;
};

} // namespace brimvale::game
