#pragma once

#include <vector>

#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// The ways of reaching the player outside the game: the gift-code screens, the social group
// screen, the rating prompt and the RatingController that lives across screens.
void InstallSocial(SubsystemInstall& install, std::vector<PopupTemplate> popups);

} // namespace brimvale::game
