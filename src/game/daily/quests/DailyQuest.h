#pragma once

#include <cstdint>
#include <string>

#include "game/shell/config/DailyQuestConfig.h"

namespace brimvale::game {

// What a quest holds for one run beside its authored record: the running level's count and the
// kind's text and icon. The published records are shared read-only, so this lives with the
// daily quests.
struct DailyQuestRun {
    std::int32_t NumberTemp = 0;
    const DailyQuestData* Data = nullptr;
};

// One quest of a day's list: its authored record, its run state and its stored values. A view,
// cheap to copy; valid while the daily quests live.
class DailyQuest {
public:
    DailyQuest(const DailyQuestDayItem& item, DailyQuestRun& run) : item_(&item), run_(&run) {}

    const DailyQuestDayItem& Item() const { return *item_; }
    const std::string& Id() const { return item_->Id; }
    DailyQuestType Type() const { return item_->Type; }
    std::int32_t NumberTarget() const { return item_->NumberTarget; }
    std::int32_t Bonus() const { return item_->Bonus; }

    std::int32_t NumberTemp() const { return run_->NumberTemp; }
    void SetNumberTemp(std::int32_t value) { run_->NumberTemp = value; }

    // Stored under "NUMBER_CURRENT" + Id + "DailyQuest".
    std::int32_t NumberCurrent() const;
    void SetNumberCurrent(std::int32_t value);
    // Stored under Id + "Claimed".
    bool IsClaimed() const;
    void SetIsClaimed(bool value);
    // Stored under Id + "ShownNoti"; the toast writes it when it shows the quest.
    bool IsShownNoti() const;
    void SetIsShownNoti(bool value);

    bool IsUnlocked() const { return NumberCurrent() >= NumberTarget(); }
    bool HasNoti() const { return IsUnlocked() && !IsClaimed(); }
    // Empty when the kind has no text and icon.
    std::string Title() const;
    std::string Number() const;
    std::string Sprite() const;

private:
    const DailyQuestDayItem* item_;
    DailyQuestRun* run_;
};

} // namespace brimvale::game
