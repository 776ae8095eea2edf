/*
 * Pairs one quest of the day with the parts of its row and a handle to the popup that takes its
 * claim.
 */
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/daily/quests/DailyQuest.h"
#include "game/daily/screens/QuestRowParts.h"

namespace brimvale::game {

// Only declared, because DailyQuestPopup.h includes this header.
class DailyQuestPopup;

// One quest of the day on the quest tab.
class DailyQuestItem final : public engine::Component {
public:
    explicit DailyQuestItem(QuestRowParts parts) : Parts(std::move(parts)) {}

    QuestRowParts Parts;

    void Init(const DailyQuest& item, engine::Handle<DailyQuestPopup> dailyQuestPopup);
    void Reset();
    void OnClickClaimButton();

    const std::optional<DailyQuest>& Item() const { return item_; }

private:
    // Empty until Init; Reset draws nothing while it is.
    std::optional<DailyQuest> item_;
    engine::Handle<DailyQuestPopup> dailyQuestPopup_;
};

} // namespace brimvale::game
