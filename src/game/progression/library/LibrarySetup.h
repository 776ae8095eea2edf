#pragma once

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// The library's part of progression's install: its book on the managers, the registry's reset
// step that orders it, and the driver's "library" state.
void InstallLibrary(SubsystemInstall& install);

} // namespace brimvale::game
