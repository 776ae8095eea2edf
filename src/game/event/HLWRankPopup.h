#pragma once

#include "game/event/HLWRankPopupItem.h"
#include "game/online/rank/LeaderboardPopup.h"

namespace brimvale::game {

// The event's board: posts the player's stored event total to the event table, then ranks
// everyone on it the way the world board does.
class HLWRankPopup final : public LeaderboardPopup {
public:
    using Parts = BoardParts;
    explicit HLWRankPopup(Parts parts) : LeaderboardPopup(std::move(parts)) {}
    // The template builds the parts after the popup, whose buttons call it.
    void SetParts(Parts parts) { SetBoardParts(std::move(parts)); }

    void UpdateScore() override;

protected:
    std::string BoardTable() const override;
    std::int32_t ShownScore(const LeaderboardEntry& entry) const override { return entry.StatValue; }
};

} // namespace brimvale::game
