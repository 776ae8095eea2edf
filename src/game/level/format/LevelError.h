#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brimvale::game {

// A level file that cannot be played. It carries every problem found, one line each, and
// each line alone tells the designer which file, which object and which rule, e.g.
//   assets/levels/level003.tmj: object 7 "wolf" (Enemy): a WolfGhost must carry an Item ...
class LevelError : public std::runtime_error {
public:
    explicit LevelError(std::vector<std::string> problems)
        : std::runtime_error(Join(problems)), problems_(std::move(problems)) {}

    const std::vector<std::string>& Problems() const { return problems_; }

private:
    static std::string Join(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& line : lines) {
            text += text.empty() ? line : "\n" + line;
        }
        return text;
    }

    std::vector<std::string> problems_;
};

} // namespace brimvale::game
