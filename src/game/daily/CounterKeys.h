#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brimvale::game::daily {

// The stored values of quests, achievements and milestones, under keys made of the item's Id
// and a suffix with nothing between ("NUMBER_CURRENT" + Id + "DailyQuest", Id + "Claimed").
std::int32_t NumberCurrent(std::string_view id, std::string_view suffix);
void SetNumberCurrent(std::string_view id, std::string_view suffix, std::int32_t value);
bool Flag(std::string_view id, std::string_view suffix);
void SetFlag(std::string_view id, std::string_view suffix, bool value);

// `text` with every "{}" replaced by `target`.
std::string WithTarget(std::string_view text, std::int32_t target);
// "3/5": the count, at most the target, over the target.
std::string Progress(std::int32_t current, std::int32_t target);

} // namespace brimvale::game::daily
