#pragma once

#include <string>

namespace brimvale::game {

// A completed daily quest as its toast shows it. The toast, once it has shown the quest, marks it
// shown by storing 1 under Id + "ShownNoti", so the daily quests announce it only once.
struct QuestToastItem {
    std::string Id;
    std::string Title;
    std::string Number; // "5/5"
    std::string Sprite;
};

} // namespace brimvale::game
