/*
 * Points the rows at the stored current world just before the screen shows, and opens the shop on
 * request.
 */
#include "game/progression/castles/CastlePopup.h"

#include "game/progression/castles/Universe.h"
#include "game/progression/coins/ShopPopup.h"
#include "game/shell/ConfigController.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

void CastlePopup::BeforeShow()
{
    worldCurrent_ = Universe::WorldCurrent(ConfigController::Universe());
    for (std::size_t i = 0; i < Castles.size(); ++i) {
        Castle* row = Castles[i].Get();
        if (row == nullptr) {
            continue;
        }
        // With no current world this fails for each row and all are hidden. With 3 castles and 4
        // rows, row 3 is hidden and skips Init.
        const bool hasCastle = worldCurrent_ != nullptr && i < worldCurrent_->Castles.size();
        row->GetObject().SetActive(hasCastle);
        if (hasCastle) {
            row->Init(static_cast<std::int32_t>(i), this, worldCurrent_);
        }
    }
}

void CastlePopup::OnClickShopButton()
{
    if (PopupController* popups = PopupController::Instance()) {
        popups->Show<ShopPopup>();
    }
}

} // namespace brimvale::game
