#pragma once

#include <vector>

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// Progression's part of a run: the shell's hooks it answers (the skin collections' start-up
// reset, whether coins are flying), its popups (win, lose, gift, congratulation, shop, the world,
// build and world selection screens) and the castles' fields of the driver's state.
void InstallProgression(SubsystemInstall& install, std::vector<PopupTemplate> popups);

} // namespace brimvale::game
