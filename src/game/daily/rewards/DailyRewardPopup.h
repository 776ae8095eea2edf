#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/daily/rewards/DailyRewardItem.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The daily reward calendar, one week at a time. Opening it moves the calendar to the present
// day, so a day missed is lost; each claim moves it one day on, ahead of the day now, until the
// next whole day since the first start begins.
class DailyRewardPopup final : public Popup {
public:
    DailyRewardPopup(engine::Handle<engine::Object> x2Button, engine::Handle<engine::Text> x2Text,
                     std::vector<engine::Handle<DailyRewardItem>> items,
                     engine::Handle<game::CoinGeneration> coinGeneration, engine::Handle<engine::Object> coinX2)
        : X2Button(std::move(x2Button)), X2Text(std::move(x2Text)), DailyRewardItems(std::move(items)),
          CoinGeneration(std::move(coinGeneration)), CoinX2(std::move(coinX2))
    {
    }

    engine::Handle<engine::Object> X2Button;
    engine::Handle<engine::Text> X2Text;
    std::vector<engine::Handle<DailyRewardItem>> DailyRewardItems;
    engine::Handle<game::CoinGeneration> CoinGeneration;
    engine::Handle<engine::Object> CoinX2;

    void Reset();
    void SetCoinCurrent(std::int32_t coin);
    void SetX2Text(std::int32_t coin);
    void OnClickClaim(const engine::Handle<engine::Object>& claimButton, bool isSkin);
    void OnClickClaimAds();
    void Claim();
    void SetX2ButtonActive(bool active);

    std::int32_t CoinCurrent() const { return coinCurrent_; }
    bool HasCoinCurrent() const { return hasCoinCurrent_; }

protected:
    void BeforeShow() override;

private:
    // Coins fly from `from`; each adds one to the wallet, and after the last the day is claimed
    // and the wallet set to what it was now plus `prize`.
    void PayThenClaim(std::int32_t prize, const engine::Handle<engine::Object>& from);

    std::int32_t coinCurrent_ = 0;
    bool hasCoinCurrent_ = false;
};

} // namespace brimvale::game
