#pragma once

#include "game/shell/Hooks.h"

namespace brimvale::game {

// The menu badges that castles and skins answer: a castle stage the coins can pay, in any open
// world, in the other open worlds or in the current one; a hero skin the coins can buy.
void FillProgressionBadges(ShellHooks& hooks);

} // namespace brimvale::game
