#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/shell/config/SkinConfig.h"

namespace brimvale::game {

class DailyRewardPopup;

// One day of the calendar: its number and gift (coins, or a hero skin on a skin day of the
// first cycle), and its state against the next day to claim: past (covered, with a tick if it
// was claimed here), today (the claim button), coming (a pending mark), or not yet due.
class DailyRewardItem final : public engine::Component {
public:
    struct References {
        engine::Handle<engine::Text> DayText;
        engine::Handle<engine::Text> CoinText;
        engine::Handle<engine::Object> CoinIcon;
        engine::Handle<engine::Object> DoneIcon;
        engine::Handle<engine::Object> Hero;
        engine::Handle<engine::Object> ClaimButton;
        engine::Handle<engine::Object> ClaimPendingButton;
        engine::Handle<engine::Object> ClaimDisableButton;
        engine::Handle<engine::Text> SkinName;
        engine::Handle<engine::Object> Overlay;
    };

    explicit DailyRewardItem(References references) : refs(std::move(references)) {}

    References refs;

    void Init(std::int32_t day, std::int32_t coin, std::int32_t dayTotal, bool isDayLoop,
              engine::Handle<DailyRewardPopup> dailyRewardPopup);
    void Reset();
    void OnClickClaim();

    std::int32_t Day() const { return day_; }
    std::int32_t Coin() const { return coin_; }
    bool IsSkin() const;
    bool IsUnlocked() const;

private:
    std::int32_t day_ = 0;
    std::int32_t coin_ = 0;
    std::int32_t dayTotal_ = 0;
    bool isDayLoop_ = false;
    engine::Handle<DailyRewardPopup> dailyRewardPopup_;
    std::optional<SkinData> skinData_;
};

} // namespace brimvale::game
