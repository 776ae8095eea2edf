#pragma once

#include <vector>

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// The online services' part of a run: the remote configuration controller, which lives across
// screens (it fills the update hook once its fetch is in), the update prompt, the login and
// leaderboard screens (the login hook sets the step the login screen runs when it is done),
// and the driver's "online" state.
void InstallOnline(SubsystemInstall& install, std::vector<PopupTemplate> popups);

} // namespace brimvale::game
