#include "game/shell/popups/PopupTypes.h"

#include <algorithm>

#include "game/shell/popups/PopupTemplate.h"

namespace brimvale::game {

// Named by their keys only: most of them belong to subsystems above the shell.
class WorldPopup;
class CastlePopup;
class WorldCollectPopup;
class LibraryPopup;
class LibraryItemInfoPopup;
class SkinHeroPopup;
class SkinPrincessPopup;
class DailyQuestPopup;
class AchievementPopup;
class AchievementDailyQuestPopup;
class AchievementGiftPopup;
class DailyRewardPopup;
class LuckySpinPopup;
class RankPopup;
class HLWPopup;
class HLWRankPopup;
class HLWPopupGift;
class FacebookPopup;
class GiftcodePopup;
class GiftcodeGiftPopup;
class SettingPopup;
class CommingSoonPopup;
class WinPopup;
class LosePopup;
class GiftPopup;
class CongratPopup;
class ShopPopup;
class LoginPopup;
class RatingPopup;
class UpdatePopup;
class DebugPopup;

const std::vector<const void*>& GamePopupTypes()
{
    static const std::vector<const void*> types = {
        // The features' screens, opened from the home screen; a prize they pay opens above them.
        PopupKey<WorldPopup>(), PopupKey<CastlePopup>(), PopupKey<WorldCollectPopup>(),
        PopupKey<LibraryPopup>(), PopupKey<LibraryItemInfoPopup>(),
        PopupKey<SkinHeroPopup>(), PopupKey<SkinPrincessPopup>(),
        // The quest screen's frame, then its two tabs drawn over it.
        PopupKey<AchievementDailyQuestPopup>(), PopupKey<DailyQuestPopup>(), PopupKey<AchievementPopup>(),
        PopupKey<AchievementGiftPopup>(),
        PopupKey<DailyRewardPopup>(), PopupKey<LuckySpinPopup>(),
        PopupKey<RankPopup>(), PopupKey<HLWPopup>(), PopupKey<HLWRankPopup>(), PopupKey<HLWPopupGift>(),
        PopupKey<FacebookPopup>(), PopupKey<GiftcodePopup>(), PopupKey<GiftcodeGiftPopup>(),
        PopupKey<SettingPopup>(), PopupKey<CommingSoonPopup>(),
        // The end of a level; the gift and the congratulation draw above the win screen (and the
        // congratulation above the seasonal event's screen, which shows it).
        PopupKey<WinPopup>(), PopupKey<LosePopup>(), PopupKey<GiftPopup>(), PopupKey<CongratPopup>(),
        // Opened above whatever is shown: the shop from any coin counter, the login before the
        // leaderboards, the prompts, the test popup.
        PopupKey<ShopPopup>(), PopupKey<LoginPopup>(), PopupKey<RatingPopup>(), PopupKey<UpdatePopup>(),
        PopupKey<DebugPopup>(),
    };
    return types;
}

int DrawingOrderOf(const void* key)
{
    const std::vector<const void*>& types = GamePopupTypes();
    const auto it = std::find(types.begin(), types.end(), key);
    return it == types.end() ? -1 : static_cast<int>(it - types.begin());
}

} // namespace brimvale::game
