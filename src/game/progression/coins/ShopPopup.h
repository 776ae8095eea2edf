#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The shop: free coins for a rewarded video, a few times a day. Unbounded, the videos would buy
// every castle and skin and leave the levels' coins meaningless (docs/economy.md).
class ShopPopup final : public Popup {
public:
    static constexpr std::int32_t CoinsPerVideo = 500;
    // Videos that pay per day of play (a day as the daily features count it, from the first start).
    static constexpr std::int32_t VideosPerDay = 5;

    // Pays only once the network reports the video watched; a refused, unavailable or closed
    // video pays nothing. Pays nothing once today's videos are used up.
    void OnClickMoreCoins();

    // Videos still paying today.
    static std::int32_t VideosLeftToday();

    // Shown while videos are left today; the notice instead once they are used up. Optional.
    engine::Handle<engine::Object> MoreCoinsButton;
    engine::Handle<engine::Object> LimitNotice;

protected:
    void BeforeShow() override;

private:
    void Refresh();
};

} // namespace brimvale::game
