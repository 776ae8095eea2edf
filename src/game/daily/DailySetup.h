#pragma once

#include <vector>

#include "game/shell/SubsystemInstall.h"
#include "game/shell/popups/PopupTemplate.h"

namespace brimvale::game {

// Daily engagement's part of a run: the daily quests and the achievements on the managers, the
// shell's counter hooks they answer (level play, ads, the level-index setter, the home screen's
// castle checks, the start-up reset), their fields of the driver's state, and the daily
// rewards with the calendar's look (`popups`).
void InstallDaily(SubsystemInstall& install, std::vector<PopupTemplate> popups);

} // namespace brimvale::game
