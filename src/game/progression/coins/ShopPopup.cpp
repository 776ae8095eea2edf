#include "game/progression/coins/ShopPopup.h"

#include <algorithm>

#include "game/ads/AdController.h"
#include "game/shell/data/Constants.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

namespace {

// The count belongs to the day it was counted on; another day starts from nothing.
std::int32_t WatchedToday()
{
    if (Data::GetInt(Constants::SHOP_VIDEO_DAY, -1) != Data::TotalDays()) {
        return 0;
    }
    return Data::GetInt(Constants::SHOP_VIDEO_COUNT, 0);
}

} // namespace

std::int32_t ShopPopup::VideosLeftToday()
{
    return std::max(0, VideosPerDay - WatchedToday());
}

void ShopPopup::BeforeShow()
{
    Refresh();
}

void ShopPopup::Refresh()
{
    const bool left = VideosLeftToday() > 0;
    if (engine::Object* button = MoreCoinsButton.Get()) {
        button->SetActive(left);
    }
    if (engine::Object* notice = LimitNotice.Get()) {
        notice->SetActive(!left);
    }
}

void ShopPopup::OnClickMoreCoins()
{
    AdController* ads = AdController::Instance();
    if (ads == nullptr || VideosLeftToday() == 0) {
        return;
    }
    engine::Handle<ShopPopup> self = engine::HandleTo(this);
    ads->ShowRewardedAd([self] {
        // Counted against the day the reward arrives on.
        const std::int32_t watched = WatchedToday() + 1;
        Data::SetInt(Constants::SHOP_VIDEO_DAY, Data::TotalDays());
        Data::SetInt(Constants::SHOP_VIDEO_COUNT, watched);
        Data::SetCoinTotal(Data::CoinTotal() + CoinsPerVideo);
        // The skin screens show what the new total can buy.
        EventController::SkinPopupReseted().Raise();
        if (ShopPopup* shop = self.Get()) {
            shop->Refresh();
        }
    });
}

} // namespace brimvale::game
