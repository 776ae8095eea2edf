#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/daily/quests/DailyQuest.h"
#include "game/daily/screens/DailyQuestItem.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The quest tab: one row per quest of the day, rebuilt each time the quest screen opens, so a
// new day's list shows at the next opening. Claims pay through its coin flight.
class DailyQuestPopup final : public Popup {
public:
    // Makes row `index` under the list's content.
    using ItemTemplate = std::function<engine::Handle<DailyQuestItem>(engine::Object& content, std::size_t index)>;

    DailyQuestPopup(engine::Handle<engine::Object> content, ItemTemplate item,
                    engine::Handle<game::CoinGeneration> coinGeneration)
        : Content(std::move(content)), DailyQuestItemTemplate(std::move(item)), CoinGeneration(std::move(coinGeneration))
    {
    }

    engine::Handle<engine::Object> Content;
    ItemTemplate DailyQuestItemTemplate; // the row template
    engine::Handle<game::CoinGeneration> CoinGeneration;

    // Empties the list and makes a row for each of today's quests.
    void Reset();
    // Redraws every row.
    void Display();
    // Pays the quest's bonus through the coin flight from `from` and marks it claimed at once.
    void Claim(const DailyQuest& quest, engine::Handle<engine::Object> from);

    const std::vector<engine::Handle<game::DailyQuestItem>>& Items() const { return dailyQuestItems_; }

protected:
    void BeforeShow() override;

private:
    std::vector<engine::Handle<game::DailyQuestItem>> dailyQuestItems_;
};

} // namespace brimvale::game
