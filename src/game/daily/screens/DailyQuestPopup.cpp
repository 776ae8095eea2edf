/*
 * Builds a row for each quest of the current day, redraws the rows before the popup shows, and
 * passes their claims to DailyQuests. Reset both makes the rows and gives them their quests;
 * Display only redraws them, so a new day's quests need another Reset.
 */
#include "game/daily/screens/DailyQuestPopup.h"

#include "game/daily/quests/DailyQuests.h"
#include "game/shell/Util.h"

namespace brimvale::game {

void DailyQuestPopup::Reset()
{
    // Emptied first, so a failed check below leaves no old rows for Display.
    dailyQuestItems_.clear();
    engine::Object* content = Content.Get();
    DailyQuests* quests = DailyQuests::Instance();
    if (content == nullptr || quests == nullptr || !DailyQuestItemTemplate) {
        return;
    }
    Util::Clear(*content);
    const engine::Handle<DailyQuestPopup> self = engine::HandleTo(this);
    std::size_t index = 0;
    for (const DailyQuest& quest : quests->DayCurrent()) {
        // The index advances even when no row is made, so it stays the quest's position in the
        // day's list.
        engine::Handle<game::DailyQuestItem> row = DailyQuestItemTemplate(*content, index++);
        if (row) {
            row->Init(quest, self);
            dailyQuestItems_.push_back(row);
        }
    }
}

void DailyQuestPopup::BeforeShow() { Display(); }

void DailyQuestPopup::Display()
{
    for (const auto& row : dailyQuestItems_) {
        if (row) {
            row->Reset();
        }
    }
}

void DailyQuestPopup::Claim(const DailyQuest& quest, engine::Handle<engine::Object> from)
{
    DailyQuests* quests = DailyQuests::Instance();
    game::CoinGeneration* flight = CoinGeneration.Get();
    if (quests == nullptr || flight == nullptr) {
        return;
    }
    quests->Claim(quest.Id(), *flight, std::move(from));
}

} // namespace brimvale::game
