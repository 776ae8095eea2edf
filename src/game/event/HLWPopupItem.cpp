/*
 * Works out which marks a prize row shows from the stored total, what has been claimed and, for
 * the board's prize, an answer that arrives later. Init binds the row to a skin or to the coin
 * gift, and Reset hides the marks and picks them again. A claim stores the prize, tells the owner
 * through the callback and then resets the row.
 */
#include "game/event/HLWPopupItem.h"

#include "engine/core/Engine.h"
#include "game/event/HLWConstant.h"
#include "game/event/HLWData.h"
#include "game/event/HLWTop100.h"
#include "game/online/playfab/Playfab.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

void HLWPopupItem::Init(std::optional<SkinData> skin, onClickHanle clickcb)
{
    skinData = std::move(skin);
    clickCallBack = std::move(clickcb);
    bound_ = true;
}

void HLWPopupItem::HideAll()
{
    engine::ShowIfPresent(IconDone, false);
    engine::ShowIfPresent(EnableButton, false);
    engine::ShowIfPresent(DisableButton, false);
}

void HLWPopupItem::Reset()
{
    HideAll();
    // An unbound row has no skin either, so without this check it would pass for the coin gift.
    if (!bound_) {
        return;
    }
    const std::int32_t total = HLWData::PumpkinTotal();
    if (!skinData) {
        if (HLWData::IsClaimedGold()) {
            engine::ShowIfPresent(IconDone, true);
            engine::ShowIfPresent(iconLock, false);
        } else if (total < GiftThreshold) {
            // The threshold itself is enough: with GiftThreshold at 50, a total of 49 lands here
            // and 50 goes on to the enabled branch.
            engine::ShowIfPresent(DisableButton, true);
            engine::ShowIfPresent(iconLock, true);
        } else {
            engine::ShowIfPresent(EnableButton, true);
            engine::ShowIfPresent(iconLock, false);
        }
        return;
    }
    if (SkinCollection::IsUnlocked(*skinData)) {
        engine::ShowIfPresent(IconDone, true);
        engine::ShowIfPresent(iconLock, false);
        return;
    }
    // Has to come before the comparison with the total: 0 is not less than -1, so the board's
    // prize would otherwise open for everyone.
    if (skinData->PumpkinCount < 0) {
        ResetTop100();
        return;
    }
    if (total < skinData->PumpkinCount) {
        engine::ShowIfPresent(DisableButton, true);
        return;
    }
    engine::ShowIfPresent(EnableButton, true);
    engine::ShowIfPresent(iconLock, false);
}

void HLWPopupItem::ResetTop100()
{
    engine::ShowIfPresent(DisableButton, true);
    if (!HLWTop100::IsOffered(Services().Engine().Wall().Now())) {
        return;
    }
    // The board is asked at every showing; an answer meant for an earlier one is dropped, and a
    // failed request leaves the row shut until the next.
    const int asked = ++top100Asked_;
    // The answer may come after the row is destroyed, so the callback holds a handle and not
    // `this`.
    const engine::Handle<HLWPopupItem> self = engine::HandleTo(this);
    Playfab::IsTop100(std::string(HLWConstant::TABLE_NAME), [self, asked](bool top) {
        HLWPopupItem* row = self.Get();
        if (row == nullptr || row->top100Asked_ != asked || !row->skinData || SkinCollection::IsUnlocked(*row->skinData)) {
            return;
        }
        engine::ShowIfPresent(row->EnableButton, top);
        engine::ShowIfPresent(row->DisableButton, !top);
        if (top) {
            engine::ShowIfPresent(row->iconLock, false);
        }
    });
}

void HLWPopupItem::OnClickClaim()
{
    // The gift's claim and the coins its flight owes are one commit.
    const auto together = Data::Together();
    if (skinData) {
        SkinCollection::Unlock(*skinData);
    } else {
        HLWData::SetIsClaimedGold(true);
    }
    if (clickCallBack) {
        clickCallBack(skinData);
    }
    // Runs after the prize is stored, so the marks are worked out from the new state.
    Reset();
}

} // namespace brimvale::game
