#pragma once

#include "game/shell/Hooks.h"

namespace brimvale::game {

// The menu badges that the daily features answer: a reward day to claim, an achievement or a
// quest done and not claimed, a lucky spin due.
void FillDailyBadges(ShellHooks& hooks);

} // namespace brimvale::game
