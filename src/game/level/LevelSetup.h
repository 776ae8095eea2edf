#pragma once

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// Level play's part of a run: what the driver's state tells of the level being played.
void InstallLevel(SubsystemInstall& install);

} // namespace brimvale::game
