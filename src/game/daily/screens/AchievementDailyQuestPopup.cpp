/*
 * Runs the quest screen's frame and keeps its two tab popups in step with it. Opening first brings
 * the counters up to date, then rebuilds and displays both tabs, and ends by switching to the
 * quests. The tabs are looked up through PopupController at each use instead of being stored, and
 * a tab that is not found is skipped. Closing the frame hides both.
 */
#include "game/daily/screens/AchievementDailyQuestPopup.h"

#include "game/daily/achievements/Achievements.h"
#include "game/daily/quests/DailyQuests.h"
#include "game/daily/screens/AchievementPopup.h"
#include "game/daily/screens/DailyQuestPopup.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

namespace {

void SetShown(const engine::Handle<engine::Object>& object, bool shown)
{
    if (engine::Object* o = object.Get()) {
        o->SetActive(shown);
    }
}

} // namespace

game::AchievementPopup* AchievementDailyQuestPopup::AchievementPopup() const
{
    auto* popups = PopupController::Instance();
    // Inside this class the plain name AchievementPopup means this method, so the popup type needs
    // its game:: prefix. DailyQuestPopup below works the same way.
    return popups != nullptr ? popups->Get<game::AchievementPopup>() : nullptr;
}

game::DailyQuestPopup* AchievementDailyQuestPopup::DailyQuestPopup() const
{
    auto* popups = PopupController::Instance();
    return popups != nullptr ? popups->Get<game::DailyQuestPopup>() : nullptr;
}

void AchievementDailyQuestPopup::BeforeShow()
{
    // Set to the number of hero skins owned, so a skin bought a moment ago counts at once.
    if (DailyQuests* quests = DailyQuests::Instance()) {
        // The 1 has no effect on the daily count: for this kind DailyQuests stores the size of the
        // owned skin list.
        quests->IncreaseByType(DailyQuestType::BuySkin, 1);
    }
    if (Achievements* achievements = Achievements::Instance()) {
        achievements->IncreaseByType(AchievementType::BuySkin, 1);
    }
    if (DailyQuests* quests = DailyQuests::Instance()) {
        // Must come before the tabs are rebuilt, so that yesterday's counts and claims are already
        // cleared. With 3 lists and 7 total days, list 0 is cleared and list 1 is today's.
        quests->Reset();
    }
    game::AchievementPopup* achievements = AchievementPopup();
    game::DailyQuestPopup* quests = DailyQuestPopup();
    // The tabs draw above the frame, so the back key reaches the frame's close through them.
    const engine::Handle<ButtonCustom> close = engine::HandleTo(BackControl());
    if (achievements != nullptr) {
        achievements->SetBackControl(close);
        achievements->Reset(engine::HandleTo(this));
        achievements->Display();
        achievements->UpdateProgress(false);
    }
    if (quests != nullptr) {
        quests->SetBackControl(close);
        quests->Reset();
        quests->Display();
    }
    // Both tabs have been displayed by now; this hides the achievements, shows the quests and sets
    // the two tab buttons to match.
    OnClickDailyQuestButton();
}

void AchievementDailyQuestPopup::BeforeHide()
{
    // Hide both without asking which tab is on view, as they are separate popups and would not
    // close through this method otherwise.
    if (game::AchievementPopup* achievements = AchievementPopup()) {
        achievements->Hide();
    }
    if (game::DailyQuestPopup* quests = DailyQuestPopup()) {
        quests->Hide();
    }
}

void AchievementDailyQuestPopup::OnClickDailyQuestButton()
{
    if (game::AchievementPopup* achievements = AchievementPopup()) {
        achievements->Hide();
    }
    if (game::DailyQuestPopup* quests = DailyQuestPopup()) {
        quests->Show();
    }
    SetShown(DailyQuestButtonActive, false);
    SetShown(AchievementButtonActive, true);
}

void AchievementDailyQuestPopup::OnClickAchievementButton()
{
    if (game::DailyQuestPopup* quests = DailyQuestPopup()) {
        quests->Hide();
    }
    if (game::AchievementPopup* achievements = AchievementPopup()) {
        achievements->Show();
    }
    SetShown(DailyQuestButtonActive, true);
    SetShown(AchievementButtonActive, false);
}

} // namespace brimvale::game
