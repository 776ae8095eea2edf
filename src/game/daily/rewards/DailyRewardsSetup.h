#pragma once

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// The daily rewards' part of a run: "dailyReward" in the driver's state. The calendar's popup
// template comes from the app (DailyRewardPopupTemplates).
void InstallDailyRewards(SubsystemInstall& install);

} // namespace brimvale::game
