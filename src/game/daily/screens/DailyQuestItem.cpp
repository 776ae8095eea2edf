/*
 * Keeps one daily quest for a row, draws it and forwards its claim click to DailyQuestPopup. Init
 * only stores; the row is not drawn until Reset, which the popup calls from Display.
 */
#include "game/daily/screens/DailyQuestItem.h"

#include "game/daily/screens/DailyQuestPopup.h"

namespace brimvale::game {

void DailyQuestItem::Init(const DailyQuest& item, engine::Handle<DailyQuestPopup> dailyQuestPopup)
{
    item_ = item;
    dailyQuestPopup_ = std::move(dailyQuestPopup);
}

void DailyQuestItem::Reset()
{
    if (!item_) {
        return;
    }
    const DailyQuest& quest = *item_;
    Parts.Draw(quest.Sprite(), quest.Title(), quest.Number(), quest.Bonus(), quest.NumberCurrent(),
               quest.NumberTarget(), quest.IsClaimed());
}

void DailyQuestItem::OnClickClaimButton()
{
    DailyQuestPopup* popup = dailyQuestPopup_.Get();
    if (!item_ || popup == nullptr) {
        return;
    }
    popup->Claim(*item_, Parts.ButtonActive);
    // The row redraws itself here, as DailyQuestPopup::Claim does not do it.
    Reset();
}

} // namespace brimvale::game
