#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "game/event/HLWPopupItem.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The event screen: the stored total and the prize rows, the coin gift first, then the event
// skins by their thresholds, the leaderboard's princess last.
class HLWPopup final : public Popup {
public:
    HLWPopup(std::vector<engine::Handle<HLWPopupItem>> items, engine::Handle<engine::Text> pumpkinTotalText,
             engine::Handle<CoinGeneration> coinGeneration, engine::Handle<engine::Object> coinTotalWrapper)
        : Items(std::move(items)), PumpkinTotalText(std::move(pumpkinTotalText)),
          CoinGeneration(std::move(coinGeneration)), CoinTotalWrapper(std::move(coinTotalWrapper))
    {
    }

    static constexpr std::int32_t GiftCoins = 10000;

    std::vector<engine::Handle<HLWPopupItem>> Items;
    engine::Handle<engine::Text> PumpkinTotalText;
    std::vector<SkinData> skinDatas;
    engine::Handle<game::CoinGeneration> CoinGeneration;
    engine::Handle<engine::Object> CoinTotalWrapper;

    void AfterInstantiate() override;
    void BeforeShow() override;
    // The board: straight away for a player with an account, after the login screen otherwise.
    void OnClickTop100Button();
    void AddCoinEffect(std::int32_t coin, engine::Handle<engine::Object> from, engine::Handle<engine::Object> to);

    // The event skins in row order: the hero's and the princess's by threshold, then the
    // leaderboard's princess.
    static std::vector<SkinData> EventSkins();
};

} // namespace brimvale::game
