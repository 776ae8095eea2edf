#pragma once

#include <vector>

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// The skin screens of the hero and the princess, and the driver's "skins" state.
void InstallSkins(SubsystemInstall& install, std::vector<PopupTemplate> popups);

} // namespace brimvale::game
