#include "game/progression/coins/ShopPopup.h"

#include "game/ads/AdController.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

void ShopPopup::OnClickMoreCoins()
{
    AdController* ads = AdController::Instance();
    if (ads == nullptr) {
        return;
    }
    ads->ShowRewardedAd([] {
        Data::SetCoinTotal(Data::CoinTotal() + CoinsPerVideo);
        // The skin screens show what the new total can buy.
        EventController::SkinPopupReseted().Raise();
    });
}

} // namespace brimvale::game
