#pragma once

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// The lucky spin's part of a run: "luckySpin" in the driver's state. The wheel's popup template
// comes from the app (LuckySpinPopupTemplates).
void InstallLuckySpin(SubsystemInstall& install);

} // namespace brimvale::game
