#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

class AchievementPopup;
class DailyQuestPopup;

// The quest screen: a frame with two tabs, the day's quests and the achievements. Each tab is a
// popup of its own drawn above the frame, shown and hidden with it; the quest tab comes first.
// Opening it counts the hero skins owned, turns the quest day if it has turned, and rebuilds
// both lists.
class AchievementDailyQuestPopup final : public Popup {
public:
    // The tab buttons: each is shown while its tab is not the one on view.
    AchievementDailyQuestPopup(engine::Handle<engine::Object> dailyQuestButtonActive,
                               engine::Handle<engine::Object> achievementButtonActive)
        : DailyQuestButtonActive(std::move(dailyQuestButtonActive)),
          AchievementButtonActive(std::move(achievementButtonActive))
    {
    }

    engine::Handle<engine::Object> DailyQuestButtonActive;
    engine::Handle<engine::Object> AchievementButtonActive;

    void OnClickDailyQuestButton();
    void OnClickAchievementButton();

    game::AchievementPopup* AchievementPopup() const;
    game::DailyQuestPopup* DailyQuestPopup() const;

protected:
    void BeforeShow() override;
    void BeforeHide() override;
};

} // namespace brimvale::game
