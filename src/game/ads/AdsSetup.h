#pragma once

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// The ads' part of a run: the ad facade, which lives across screens.
void InstallAds(SubsystemInstall& install);

} // namespace brimvale::game
