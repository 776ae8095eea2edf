#include "game/shell/noti/NotiQuestController.h"

#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

namespace {

// Stored by the toast when it shows a quest; the daily quests then never announce it again.
constexpr std::string_view ShownNotiSuffix = "ShownNoti";

} // namespace

void NotiQuestController::OnSingletonAwake()
{
    GetObject().SetSurvivesSceneChange();
    EventController::DailyQuestCompleted().Subscribe(this, &NotiQuestController::Save);
    EventController::QuestToastRequested().Subscribe(this, &NotiQuestController::Show);
}

void NotiQuestController::Save(const QuestToastItem& item) { item_ = item; }

void NotiQuestController::Show()
{
    if (!item_ || Data::IndexLevelCurrent() <= 0 || !Toast) {
        return;
    }
    Data::SetBool(item_->Id + std::string(ShownNotiSuffix), true);
    engine::Handle<NotiQuest> toast = Toast(GetObject());
    if (toast) {
        toast->Init(*item_);
        toast->MoveIn();
    }
    item_.reset();
}

} // namespace brimvale::game
