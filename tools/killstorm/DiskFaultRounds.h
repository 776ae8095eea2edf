#pragma once

#include <ostream>

#include "Figures.h"
#include "LevelPlans.h"

namespace brimvale::killstorm {

// Rounds where the data directory fills up or turns read-only in the middle of play, then the
// game is killed, the fault lifted and the game started again. The game must tell the player,
// play on, and lose nothing stored before the fault. Skipped, with the reason, where this
// machine cannot mount a small file system. False when a round failed.
bool RunDiskFaultRounds(unsigned seed, const LevelPlans& plans, Figures& figures, std::ostream& out);

} // namespace brimvale::killstorm
