#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/achievements/Achievement.h"
#include "game/daily/screens/AchievementItem.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

class AchievementDailyQuestPopup;

// The achievement tab: a row per achievement and the bar of claimed achievements with one mark
// per milestone (the hero skin still to win, or a tick once taken). A claim whose coins bring
// the claimed count exactly onto a milestone not yet taken offers its skin.
class AchievementPopup final : public Popup {
public:
    using ItemTemplate = std::function<engine::Handle<AchievementItem>(engine::Object& content, std::size_t index)>;

    struct Parts {
        engine::Handle<engine::Object> Content;
        ItemTemplate AchievementItemTemplate; // the row template
        engine::Handle<engine::Image> Progress;
        engine::Handle<engine::Text> Text;
        std::vector<engine::Handle<engine::Object>> Heroes;
        std::vector<engine::Handle<engine::Object>> DoneIcons;
        engine::Handle<game::CoinGeneration> CoinGeneration;
    };

    explicit AchievementPopup(Parts parts) : parts_(std::move(parts)) {}

    static constexpr float ProgressDuration = 0.3f;

    void Reset(engine::Handle<AchievementDailyQuestPopup> achievementDailyQuestPopup);
    void Display();
    void UpdateProgress(bool hasAnimation);
    void Claim(const Achievement& achievement, engine::Handle<engine::Object> from);

    const std::vector<engine::Handle<game::AchievementItem>>& Items() const { return achievementItems_; }

protected:
    void BeforeShow() override;

private:
    // Offers the skin of the milestone the claimed count has just reached, if it is not taken.
    void CheckMilestone();

    Parts parts_;
    std::vector<engine::Handle<game::AchievementItem>> achievementItems_;
    engine::Handle<AchievementDailyQuestPopup> achievementDailyQuestPopup_;
};

} // namespace brimvale::game
