/*
 * Decides whether a menu badge is lit and switches its dot accordingly. Start subscribes CheckNoti
 * to the events that can change an answer and then runs it once; CheckNoti passes the badge's type
 * to Holds, which reads stored data for some types and asks the feature hooks in Services() for
 * the others.
 */
#include "game/shell/noti/ButtonNoti.h"

#include "game/shell/Services.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

namespace {

// The social group pays once: its progress reaches 2 when the reward is taken.
constexpr std::int32_t FacebookRewardTaken = 2;

bool AskFeature(NotiType type)
{
    const auto index = static_cast<std::size_t>(type);
    const auto& conditions = Services().Hooks.HasNoti;
    // The checks run in this order so that a type beyond the table or an empty hook gives false
    // without a call. A negative type becomes a huge index and fails the first check.
    return index < conditions.size() && conditions[index] && conditions[index]();
}

} // namespace

bool ButtonNoti::Holds(NotiType type)
{
    switch (type) {
    case NotiType::Facebook:
        // Progress 0 or 1 keeps the badge lit; 2 turns it off.
        return Data::JoinFbProgress() < FacebookRewardTaken;
    case NotiType::Login:
        return Data::PlayerId().empty();
    case NotiType::AchievementDailyQuest:
        // One badge for two features: its own slot in HasNoti is not asked, and either feature is
        // enough to light it.
        return AskFeature(NotiType::Achievement) || AskFeature(NotiType::DailyQuest);
    case NotiType::Halloween:
        return false;
    default:
        return AskFeature(type);
    }
}

void ButtonNoti::Start()
{
    EventController::CoinTotalChanged().Subscribe(this, &ButtonNoti::CheckNoti);
    EventController::LoginSuccess().Subscribe(this, &ButtonNoti::CheckNoti);
    EventController::FacebookSuccess().Subscribe(this, &ButtonNoti::CheckNoti);
    EventController::LuckySpinChanged().Subscribe(this, &ButtonNoti::CheckNoti);
    // Skins won without paying and quests done in a level move no coins.
    EventController::SkinPopupReseted().Subscribe(this, &ButtonNoti::CheckNoti);
    EventController::SkinHeroCurrentChanged().Subscribe(this, &ButtonNoti::CheckNoti);
    // CheckNoti takes no argument, so a lambda drops the quest item.
    EventController::DailyQuestCompleted().Subscribe(this, "CheckNoti", [this](const QuestToastItem&) { CheckNoti(); },
                                                     Life());
    CheckNoti();
}

void ButtonNoti::CheckNoti()
{
    if (engine::Object* noti = Noti.Get()) {
        noti->SetActive(Holds(Type));
    }
}

// Reads the dot's own active flag, so hidden parents do not matter; a missing dot counts as unlit.
bool ButtonNoti::IsLit() const
{
    const engine::Object* noti = Noti.Get();
    return noti != nullptr && noti->ActiveSelf();
}

} // namespace brimvale::game
