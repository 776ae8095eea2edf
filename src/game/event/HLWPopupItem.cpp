#include "game/event/HLWPopupItem.h"

#include "game/event/HLWData.h"
#include "game/progression/skins/SkinCollection.h"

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
    // The leaderboard's prize is claimed from the board itself, which another screen asks.
    if (skinData->PumpkinCount < 0 || total < skinData->PumpkinCount) {
        Show(DisableButton, true);
        return;
    }
    Show(EnableButton, true);
    Show(iconLock, false);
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
