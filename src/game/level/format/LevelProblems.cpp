/*
 * Keeps the faults of a level file as finished lines, in the order they were added, until
 * ThrowIfAny turns them all into a single LevelError.
 */
#include "game/level/format/LevelProblems.h"

#include "game/level/format/LevelError.h"

namespace brimvale::game {

void LevelProblems::Add(std::string_view where, std::string_view problem) {
    lines_.push_back(file_ + ": " + std::string(where) + ": " + std::string(problem));
}

void LevelProblems::ThrowIfAny() const {
    if (!lines_.empty()) {
        throw LevelError(lines_);
    }
}

std::string Describe(const MapObjectRef& object) {
    return "object " + std::to_string(object.Id) + " \"" + object.Name + "\" (" + object.Type + ")";
}

} // namespace brimvale::game
