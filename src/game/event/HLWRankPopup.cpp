/*
 * Gives the shared leaderboard the event's table name and posts the player's stored total to it.
 */
#include "game/event/HLWRankPopup.h"

#include "game/event/HLWConstant.h"
#include "game/event/HLWData.h"

namespace brimvale::game {

void HLWRankPopup::UpdateScore() { PostScore(BoardTable(), HLWData::PumpkinTotal()); }

std::string HLWRankPopup::BoardTable() const { return std::string(HLWConstant::TABLE_NAME); }

} // namespace brimvale::game
