#pragma once

#include <vector>

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// The seasonal event's part of a run: its screens, the level hooks (the count set back at each
// level load, kept on the win screen's continue, the token given to marked enemies), the test
// popup's total, and the driver's "event" state.
void InstallEvent(SubsystemInstall& install, std::vector<PopupTemplate> popups);

} // namespace brimvale::game
