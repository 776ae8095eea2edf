#pragma once

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// Daily engagement's part of a run: the daily quests and the achievements on the managers, the
// shell's counter hooks they answer (level play, ads, the level-index setter, the home screen's
// castle checks, the start-up reset), and their fields of the driver's state.
void InstallDaily(SubsystemInstall& install);

} // namespace brimvale::game
