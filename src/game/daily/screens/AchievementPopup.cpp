/*
 * Builds the achievement list, shows how many achievements are claimed, and offers a milestone's
 * skin when a claim reaches it. Reset makes the rows without data and BeforeShow fills them
 * through Display, so Reset has to come first. A row's click enters Claim, which hands the payment
 * to Achievements; the callback runs UpdateProgress with animation, and the end of that animation
 * runs CheckMilestone. The claimed state lives in Achievements, which each method looks up anew
 * when it needs it.
 */
#include "game/daily/screens/AchievementPopup.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "game/daily/achievements/Achievements.h"
#include "game/daily/screens/AchievementDailyQuestPopup.h"
#include "game/shell/ConfigController.h"
#include "game/shell/Util.h"
#include "game/shell/data/Data.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

class AchievementGiftPopup;

void AchievementPopup::Reset(engine::Handle<AchievementDailyQuestPopup> achievementDailyQuestPopup)
{
    // Cleared ahead of the checks, so an early return leaves no handles to the rows of an earlier
    // build.
    achievementItems_.clear();
    achievementDailyQuestPopup_ = std::move(achievementDailyQuestPopup);
    engine::Object* content = parts_.Content.Get();
    Achievements* achievements = Achievements::Instance();
    if (content == nullptr || achievements == nullptr || !parts_.AchievementItemTemplate) {
        return;
    }
    // Without this, a second Reset would add its rows to those already in the content.
    Util::Clear(*content);
    // Each opening starts at the top of the list.
    if (engine::Handle<engine::UiRect> rect = content->GetComponent<engine::UiRect>()) {
        rect->SetAnchoredPosition({0, 0});
    }
    const std::size_t count = achievements->All().size();
    for (std::size_t index = 0; index < count; ++index) {
        if (engine::Handle<AchievementItem> row = parts_.AchievementItemTemplate(*content, index)) {
            achievementItems_.push_back(row);
        }
    }
}

void AchievementPopup::BeforeShow() { Display(); }

void AchievementPopup::Display()
{
    Achievements* achievements = Achievements::Instance();
    if (achievements == nullptr) {
        return;
    }
    const std::vector<Achievement> all = achievements->All();
    const engine::Handle<AchievementPopup> self = engine::HandleTo(this);
    // Rows and achievements are paired by position, and the shorter list ends the loop.
    for (std::size_t k = 0; k < achievementItems_.size() && k < all.size(); ++k) {
        if (AchievementItem* row = achievementItems_[k].Get()) {
            row->Init(all[k], self);
        }
    }
}

void AchievementPopup::UpdateProgress(bool hasAnimation)
{
    Achievements* achievements = Achievements::Instance();
    if (achievements == nullptr) {
        return;
    }
    const auto claimed = achievements->GetDatasIsClaimed().size();
    const auto total = achievements->All().size();
    if (engine::Text* text = parts_.Text.Get()) {
        text->Content = "Complete " + std::to_string(claimed) + "/" + std::to_string(total);
    }
    // Claimed share of the bar: 3 of 12 gives 0.25. An empty list gives 0 instead of dividing by
    // zero.
    const float fill = total > 0 ? static_cast<float>(claimed) / static_cast<float>(total) : 0.0f;
    if (engine::Image* bar = parts_.Progress.Get()) {
        if (hasAnimation) {
            const engine::Handle<engine::Image> barHandle = parts_.Progress;
            const engine::Handle<AchievementPopup> self = engine::HandleTo(this);
            // The lambdas keep handles, not pointers, because the bar or the popup may be gone
            // before the tween ends. The getter reads the bar's present fill, so the bar moves on
            // from where it stands. Only this animated path leads to CheckMilestone; an update
            // without animation offers no skin.
            GetEngine().Tweens().Play(
                engine::Tween::To([barHandle] { return barHandle ? barHandle->FillAmount : 0.0f; },
                                  [barHandle](float value) {
                                      if (barHandle) {
                                          barHandle->FillAmount = value;
                                      }
                                  },
                                  fill, ProgressDuration)
                    .SetTarget(bar)
                    .SetAliveCheck([barHandle] { return static_cast<bool>(barHandle); })
                    .OnComplete([self] {
                        if (AchievementPopup* popup = self.Get()) {
                            popup->CheckMilestone();
                        }
                    }));
        } else {
            bar->FillAmount = fill;
        }
    }
    const auto& ladder = ConfigController::Achievement().AchievementTargetDatas;
    // Milestone k is drawn by Heroes[k] until it is taken and by DoneIcons[k] afterwards. The size
    // checks allow a ladder longer than either list of marks.
    for (std::size_t k = 0; k < ladder.size(); ++k) {
        const bool taken = achievements->IsMilestoneClaimed(k);
        if (k < parts_.Heroes.size() && parts_.Heroes[k]) {
            parts_.Heroes[k]->SetActive(!taken);
        }
        if (k < parts_.DoneIcons.size() && parts_.DoneIcons[k]) {
            parts_.DoneIcons[k]->SetActive(taken);
        }
    }
}

void AchievementPopup::CheckMilestone()
{
    Achievements* achievements = Achievements::Instance();
    if (achievements == nullptr) {
        return;
    }
    const std::optional<std::size_t> milestone = achievements->MilestoneOffered();
    if (!milestone) {
        return;
    }
    // Stored before Show, because the gift popup takes the milestone's index from here.
    Data::IndexSkinAchievement() = static_cast<std::int32_t>(*milestone);
    if (auto* popups = PopupController::Instance()) {
        popups->Show<AchievementGiftPopup>();
    }
    if (AchievementDailyQuestPopup* owner = achievementDailyQuestPopup_.Get()) {
        owner->Hide();
    }
}

void AchievementPopup::Claim(const Achievement& achievement, engine::Handle<engine::Object> from)
{
    Achievements* achievements = Achievements::Instance();
    game::CoinGeneration* flight = parts_.CoinGeneration.Get();
    // With no coin flight the claim is dropped whole: Achievements is not told of it, and the bar
    // is left alone.
    if (achievements == nullptr || flight == nullptr) {
        return;
    }
    const engine::Handle<AchievementPopup> self = engine::HandleTo(this);
    // The callback holds a handle, so it does nothing if this popup is gone by the time it runs.
    achievements->Claim(achievement.Id(), *flight, std::move(from), [self] {
        if (AchievementPopup* popup = self.Get()) {
            popup->UpdateProgress(true);
        }
    });
}

} // namespace brimvale::game
