/*
 * Fills one leaderboard row from plain values, giving each background and medal a state on every
 * call, so a row can take another rank without keeping marks of the last.
 */
#include "engine/core/Object.h"
#include "game/online/rank/RankItem.h"

#include "game/shell/data/Data.h"

namespace brimvale::game {

void RankItem::Init(int index, const std::string& icon, const std::string& name, int level, const std::string& playerId)
{
    if (engine::Text* text = parts_.IndexText.Get()) {
        text->Content = std::to_string(index);
    }
    if (engine::Text* text = parts_.LevelText.Get()) {
        text->Content = std::to_string(level);
    }
    if (engine::Image* flag = parts_.Flag.Get()) {
        flag->Sprite = icon;
    }
    if (engine::Text* text = parts_.NameText.Get()) {
        text->Content = name;
    }
    engine::ShowIfPresent(parts_.Background1, index == 1);
    engine::ShowIfPresent(parts_.Medal1, index == 1);
    engine::ShowIfPresent(parts_.Background2, index == 2);
    engine::ShowIfPresent(parts_.Medal2, index == 2);
    engine::ShowIfPresent(parts_.Background3, index == 3);
    engine::ShowIfPresent(parts_.Medal3, index == 3);
    // An empty id never matches, so a row without one stays plain even while Data::PlayerId() is
    // empty too.
    engine::ShowIfPresent(parts_.BackgroundCurrent, !playerId.empty() && playerId == Data::PlayerId());
    // The medal stands where the rank would.
    if (engine::Text* text = parts_.IndexText.Get()) {
        // Rank 3 hides its number, rank 4 shows it.
        text->GetObject().SetActive(index > 3);
    }
}

} // namespace brimvale::game
