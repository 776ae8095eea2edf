#pragma once

#include <vector>

#include "game/progression/castles/Castle.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The build screen: one row per castle of the current world, filled anew each time it is shown.
class CastlePopup final : public Popup {
public:
    explicit CastlePopup(std::vector<engine::Handle<Castle>> castles) : Castles(std::move(castles)) {}

    // Row i shows castle i; a world may have fewer castles than rows (the rest stay hidden).
    std::vector<engine::Handle<Castle>> Castles;

    void OnClickShopButton();

    const WorldConfig* WorldCurrent() const { return worldCurrent_; }

protected:
    void BeforeShow() override;

private:
    const WorldConfig* worldCurrent_ = nullptr;
};

} // namespace brimvale::game
