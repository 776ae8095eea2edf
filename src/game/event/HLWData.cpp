/*
 * Reads and writes the event's values in the player store through Data, under the keys of
 * HLWConstant. No value is cached here. Setting either pumpkin count also raises its event, so
 * that listeners can follow the change.
 */
#include "game/event/HLWData.h"

#include "game/event/HLWConstant.h"
#include "game/event/HLWEvent.h"
#include "game/shell/SeasonalEvent.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

std::int32_t HLWData::PumpkinTotal() { return Data::GetInt(HLWConstant::PUMPKIN_TOTAL, 0); }

void HLWData::SetPumpkinTotal(std::int32_t value)
{
    Data::SetInt(HLWConstant::PUMPKIN_TOTAL, value);
    // Raised after the store is written, so a listener that reads the total gets the new value.
    // Setting an unchanged value raises it too.
    HLWEvent::PumpkinTotalChanged().Raise();
}

std::int32_t HLWData::PumpkinTotalText() { return Data::GetInt(HLWConstant::PUMPKIN_TOTAL_TEXT, 0); }

void HLWData::SetPumpkinTotalText(std::int32_t value)
{
    Data::SetInt(HLWConstant::PUMPKIN_TOTAL_TEXT, value);
    HLWEvent::PumpkinTotalTextChanged().Raise();
}

std::string HLWData::TimeStart() { return Data::GetString(HLWConstant::TIME_START, ""); }
void HLWData::SetTimeStart(std::string_view text) { Data::SetString(HLWConstant::TIME_START, text); }

// The flags are stored as 1 or 0, and a key not yet stored reads as false.
bool HLWData::IsCheckedTop100() { return Data::GetInt(HLWConstant::IS_CHECKED_TOP_100, 0) > 0; }
void HLWData::SetIsCheckedTop100(bool value) { Data::SetInt(HLWConstant::IS_CHECKED_TOP_100, value ? 1 : 0); }

bool HLWData::IsClaimedGold() { return Data::GetInt(HLWConstant::IS_CLAIMED_GOLD, 0) > 0; }
void HLWData::SetIsClaimedGold(bool value) { Data::SetInt(HLWConstant::IS_CLAIMED_GOLD, value ? 1 : 0); }

std::chrono::milliseconds HLWData::TimeToHalloween()
{
    return SeasonalEvent::TimeLeft(Services().Engine().Wall().Now());
}

} // namespace brimvale::game
