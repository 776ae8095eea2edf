#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/online/rank/LeaderboardPopup.h"

namespace brimvale::app::ui {

// The look both leaderboards share, on a popup's panel: the player's name and rank at the top
// left, the ten rows under their captions (`scoreCaption` over the score column), the loading
// mark, and the paging buttons at the bottom, which call `popup`. Fills `parts`; the caller
// hands them to its popup.
void BuildLeaderboardBoard(engine::Object& panel, const std::string& scoreCaption,
                           engine::Handle<game::LeaderboardPopup> popup, game::LeaderboardPopup::BoardParts& parts);

} // namespace brimvale::app::ui
