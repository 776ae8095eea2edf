#pragma once

#include <vector>

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// The online services' part of a run: the remote configuration controller, which lives across
// screens (it fills the update hook once its fetch is in), and the update prompt.
void InstallOnline(SubsystemInstall& install, std::vector<PopupTemplate> popups);

} // namespace brimvale::game
