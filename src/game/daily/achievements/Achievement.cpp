/*
 * Gives an achievement its stored count, claimed flag and display texts by joining its Id with a
 * suffix and passing both to the daily key helpers.
 */
#include "game/daily/achievements/Achievement.h"

#include "game/daily/CounterKeys.h"

namespace brimvale::game {

namespace {
// Both suffixes are part of the stored keys, so changing one would leave existing progress or
// claims under the old key.
constexpr std::string_view CountSuffix = "Achievement";
constexpr std::string_view ClaimedSuffix = "Claimed";
} // namespace

std::int32_t Achievement::NumberCurrent() const { return daily::NumberCurrent(Id(), CountSuffix); }
void Achievement::SetNumberCurrent(std::int32_t value) { daily::SetNumberCurrent(Id(), CountSuffix, value); }
bool Achievement::IsClaimed() const { return daily::Flag(Id(), ClaimedSuffix); }
void Achievement::SetIsClaimed(bool value) { daily::SetFlag(Id(), ClaimedSuffix, value); }
std::string Achievement::Title() const { return daily::WithTarget(data_->Text, NumberTarget()); }
std::string Achievement::Number() const { return daily::Progress(NumberCurrent(), NumberTarget()); }

} // namespace brimvale::game
