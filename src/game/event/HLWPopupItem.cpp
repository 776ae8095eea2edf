#include "game/event/HLWPopupItem.h"

#include "engine/core/Engine.h"
#include "game/event/HLWConstant.h"
#include "game/event/HLWData.h"
#include "game/event/HLWTop100.h"
#include "game/online/playfab/Playfab.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/Services.h"

namespace brimvale::game {

namespace {

void Show(const engine::Handle<engine::Object>& object, bool shown)
{
    if (engine::Object* o = object.Get()) {
        o->SetActive(shown);
    }
}

} // namespace

void HLWPopupItem::Init(std::optional<SkinData> skin, onClickHanle clickcb)
{
    skinData = std::move(skin);
    clickCallBack = std::move(clickcb);
    bound_ = true;
}

void HLWPopupItem::HideAll()
{
    Show(IconDone, false);
    Show(EnableButton, false);
    Show(DisableButton, false);
}

void HLWPopupItem::Reset()
{
    HideAll();
    if (!bound_) {
        return;
    }
    const std::int32_t total = HLWData::PumpkinTotal();
    if (!skinData) {
        if (HLWData::IsClaimedGold()) {
            Show(IconDone, true);
            Show(iconLock, false);
        } else if (total < GiftThreshold) {
            Show(DisableButton, true);
            Show(iconLock, true);
        } else {
            Show(EnableButton, true);
            Show(iconLock, false);
        }
        return;
    }
    if (SkinCollection::IsUnlocked(*skinData)) {
        Show(IconDone, true);
        Show(iconLock, false);
        return;
    }
    if (skinData->PumpkinCount < 0) {
        ResetTop100();
        return;
    }
    if (total < skinData->PumpkinCount) {
        Show(DisableButton, true);
        return;
    }
    Show(EnableButton, true);
    Show(iconLock, false);
}

void HLWPopupItem::ResetTop100()
{
    Show(DisableButton, true);
    if (!HLWTop100::IsOffered(Services().Engine().Wall().Now())) {
        return;
    }
    // The board is asked at every showing; an answer meant for an earlier one is dropped, and a
    // failed request leaves the row shut until the next.
    const int asked = ++top100Asked_;
    const engine::Handle<HLWPopupItem> self = engine::HandleTo(this);
    Playfab::IsTop100(std::string(HLWConstant::TABLE_NAME), [self, asked](bool top) {
        HLWPopupItem* row = self.Get();
        if (row == nullptr || row->top100Asked_ != asked || !row->skinData || SkinCollection::IsUnlocked(*row->skinData)) {
            return;
        }
        Show(row->EnableButton, top);
        Show(row->DisableButton, !top);
        if (top) {
            Show(row->iconLock, false);
        }
    });
}

void HLWPopupItem::OnClickClaim()
{
    if (skinData) {
        SkinCollection::Unlock(*skinData);
    } else {
        HLWData::SetIsClaimedGold(true);
    }
    if (clickCallBack) {
        clickCallBack(skinData);
    }
    Reset();
}

} // namespace brimvale::game
