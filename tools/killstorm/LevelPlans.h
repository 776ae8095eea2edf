#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brimvale::killstorm {

// The tap orders that win and lose each level of the game's list, found once by the level tool,
// so the storm's player wins and loses levels as a player who knows them would.
struct LevelPlan {
    std::string File;
    std::optional<std::vector<std::int32_t>> Win;
    std::optional<std::vector<std::int32_t>> Lose;
};

class LevelPlans {
public:
    explicit LevelPlans(const std::filesystem::path& assets);

    // The plan of the level named `name` (its file name without the extension, as the driver's
    // `state` gives it); null for a level not in the list.
    const LevelPlan* Find(const std::string& name) const;
    std::size_t Count() const { return plans_.size(); }

private:
    std::vector<LevelPlan> plans_;
};

} // namespace brimvale::killstorm
