#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/level/format/LevelDefinition.h"

namespace brimvale::game {

// Collects the problems of one level file, each prefixed with the file and the place it
// concerns, so that a designer sees every fault of a map in one go.
class LevelProblems {
public:
    explicit LevelProblems(std::string file) : file_(std::move(file)) {}

    // `where` is what the problem concerns: Describe(object), "map", "layer 2 \"Items\"".
    void Add(std::string_view where, std::string_view problem);

    bool Empty() const { return lines_.empty(); }
    // Throws LevelError with every problem so far, if there is one.
    void ThrowIfAny() const;

    const std::string& File() const { return file_; }

private:
    std::string file_;
    std::vector<std::string> lines_;
};

// `object 7 "wolf" (Enemy)`
std::string Describe(const MapObjectRef& object);

} // namespace brimvale::game
