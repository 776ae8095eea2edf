/*
 * Reads and writes stored counters and flags by item, and builds the texts that show a target.
 * Data works on whichever key was last put in its id slot, so each accessor sets the slot first
 * and then reads or writes. Counters and flags have separate slots, and both keep their last key
 * after the call.
 */
#include "game/daily/CounterKeys.h"

#include <algorithm>

#include "game/shell/data/Data.h"

namespace brimvale::game::daily {

std::int32_t NumberCurrent(std::string_view id, std::string_view suffix)
{
    Data::IdNumberCurrent() = std::string(id) + std::string(suffix);
    return Data::NumberCurrent();
}

void SetNumberCurrent(std::string_view id, std::string_view suffix, std::int32_t value)
{
    Data::IdNumberCurrent() = std::string(id) + std::string(suffix);
    Data::SetNumberCurrent(value);
}

bool Flag(std::string_view id, std::string_view suffix)
{
    Data::IdCheckUnlocked() = std::string(id) + std::string(suffix);
    return Data::IsUnlocked();
}

void SetFlag(std::string_view id, std::string_view suffix, bool value)
{
    Data::IdCheckUnlocked() = std::string(id) + std::string(suffix);
    Data::SetIsUnlocked(value);
}

std::string WithTarget(std::string_view text, std::int32_t target)
{
    const std::string number = std::to_string(target);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test keeps a "{" at the very end from reading past the text; it is copied as
        // it stands. With target 5, "Win {} levels" becomes "Win 5 levels".
        if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '}') {
            out += number;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Progress(std::int32_t current, std::int32_t target)
{
    // Only the shown count is capped: 7 of 5 reads "5/5", while the stored count stays 7.
    return std::to_string(std::min(current, target)) + "/" + std::to_string(target);
}

} // namespace brimvale::game::daily
