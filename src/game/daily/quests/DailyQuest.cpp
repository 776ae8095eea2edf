/*
 * Reads and writes a quest's stored values by its id and a suffix for each kind of value, and
 * builds its texts from the count, the target and the run's data.
 */
#include "game/daily/quests/DailyQuest.h"

#include "game/daily/CounterKeys.h"

namespace brimvale::game {

namespace {
// These suffixes are part of the stored keys, so changing one would lose the values players
// already have.
constexpr std::string_view CountSuffix = "DailyQuest";
constexpr std::string_view ClaimedSuffix = "Claimed";
constexpr std::string_view ShownSuffix = "ShownNoti";
} // namespace

std::int32_t DailyQuest::NumberCurrent() const { return daily::NumberCurrent(Id(), CountSuffix); }
void DailyQuest::SetNumberCurrent(std::int32_t value) { daily::SetNumberCurrent(Id(), CountSuffix, value); }
bool DailyQuest::IsClaimed() const { return daily::Flag(Id(), ClaimedSuffix); }
void DailyQuest::SetIsClaimed(bool value) { daily::SetFlag(Id(), ClaimedSuffix, value); }
bool DailyQuest::IsShownNoti() const { return daily::Flag(Id(), ShownSuffix); }
void DailyQuest::SetIsShownNoti(bool value) { daily::SetFlag(Id(), ShownSuffix, value); }

std::string DailyQuest::Title() const
{
    // Data stays null until it is set for the run, so the title is empty then.
    return run_->Data ? daily::WithTarget(run_->Data->Text, NumberTarget()) : std::string();
}

std::string DailyQuest::Number() const { return daily::Progress(NumberCurrent(), NumberTarget()); }

std::string DailyQuest::Sprite() const { return run_->Data ? run_->Data->Sprite : std::string(); }

} // namespace brimvale::game
