#pragma once

#include <cstdint>

#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The shop: free coins for a rewarded video.
class ShopPopup final : public Popup {
public:
    static constexpr std::int32_t CoinsPerVideo = 500;

    // Pays only once the network reports the video watched; a refused, unavailable or closed
    // video pays nothing.
    void OnClickMoreCoins();
};

} // namespace brimvale::game
