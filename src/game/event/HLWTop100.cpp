/*
 * Decides when the board's prize may be offered and hands it out after the event. PrizeSkin finds
 * the skin by its marker, IsOffered guards the event screen's request, and CheckAtHome makes its
 * own request and records that it was answered.
 */
#include "game/event/HLWTop100.h"

#include <chrono>
#include <string>

#include "game/event/HLWConstant.h"
#include "game/event/HLWData.h"
#include "game/event/HLWPopupGift.h"
#include "game/online/playfab/Playfab.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"
#include "game/shell/data/FirstStartDate.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

std::optional<SkinData> HLWTop100::PrizeSkin()
{
    for (const SkinData& skin : ConfigController::Princess().SkinDatas) {
        if (skin.PumpkinCount == -1) {
            return skin;
        }
    }
    return std::nullopt;
}

bool HLWTop100::IsOffered(engine::LocalTime now)
{
    if (Data::PlayerId().empty()) {
        return false;
    }
    const std::optional<engine::LocalTime> start = ParseFirstStartDate(HLWData::TimeStart());
    if (!start) {
        return false;
    }
    // Days are fractional: 5 days and 12 hours give 5.5 and pass, while exactly 5 does not.
    const std::chrono::duration<double, std::ratio<86400>> days = now - *start;
    return days.count() > OfferAfterDays;
}

void HLWTop100::CheckAtHome()
{
    if (HLWData::IsRunning() || HLWData::IsCheckedTop100()) {
        return;
    }
    const std::optional<SkinData> prize = PrizeSkin();
    if (!prize || SkinCollection::IsUnlocked(*prize)) {
        return;
    }
    // The skin is copied into the callback, since `prize` is gone once this method returns.
    Playfab::IsTop100(std::string(HLWConstant::TABLE_NAME), [skin = *prize](bool top) {
        if (top) {
            SkinCollection::Unlock(skin);
            Data::SetSkinPrincessCurrent(skin.SkinName);
            if (PopupController* popups = PopupController::Instance()) {
                popups->Show<HLWPopupGift>();
            }
        }
        // Set for either answer, so a player outside the hundred is not asked about again.
        HLWData::SetIsCheckedTop100(true);
    });
}

} // namespace brimvale::game
