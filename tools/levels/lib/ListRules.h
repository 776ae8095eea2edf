#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lib/Judge.h"

namespace brimvale::game::level_tool {

// The rules the game's level list is held to, over its entries in order:
// - every level can be won, and no two play alike (the same fingerprint);
// - from entry FirstPuzzle on (the teaching ramp comes before), every level has an order trap and
//   beats both naive players (each loses or gets stuck).
constexpr std::size_t FirstPuzzle = 9;

struct ListedLevel {
    std::string Name;                 // as the list names it
    std::optional<Judgement> Judged;  // none when the file cannot be read or modelled
    std::vector<std::string> Problems; // the reader's, for a file it refused
};

struct RuleBreak {
    std::size_t Entry = 0; // index in the list, from 0
    std::string Name;
    std::string Rule; // what is wrong, in a sentence
};

// Every rule each entry breaks, in list order; nothing when the list keeps them all.
std::vector<RuleBreak> CheckListRules(const std::vector<ListedLevel>& list, std::size_t firstPuzzle = FirstPuzzle);

// "entry 12 (stair_sentries.tmj): plays the same as entry 7 (stair_to_the_attic.tmj)"
std::string Describe(const RuleBreak& broken);

} // namespace brimvale::game::level_tool
