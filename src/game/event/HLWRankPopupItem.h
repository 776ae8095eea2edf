#pragma once

#include "game/online/rank/RankItem.h"

namespace brimvale::game {

// A row of the event's board is a row of the world board: rank, flag, name, and the event total
// where the world board has the level.
using HLWRankPopupItem = RankItem;

} // namespace brimvale::game
