#pragma once

#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The announcement of the leaderboard's prize: all it has is what its template shows.
class HLWPopupGift final : public Popup {};

} // namespace brimvale::game
