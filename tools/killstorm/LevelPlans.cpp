/*
 * Solves each level in the game's list once, when the object is built, and later looks the plans
 * up by level name.
 */
#include "LevelPlans.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/level/format/LevelFile.h"
#include "lib/LevelModel.h"
#include "lib/RunSpeeds.h"
#include "lib/Solver.h"
#include "lib/TrapTimings.h"

namespace brimvale::killstorm {

using namespace brimvale::game::level_tool;

LevelPlans::LevelPlans(const std::filesystem::path& assets)
{
    std::ifstream in(assets / "config" / "game.json");
    // Parsing throws when the file is missing or malformed, so the object is never built with a
    // partial list.
    const nlohmann::json config = nlohmann::json::parse(in);
    const TrapTimings timings = LoadTrapTimings(assets);
    const RunSpeeds speeds = LoadRunSpeeds(assets);
    for (const nlohmann::json& entry : config.at("Levels")) {
        LevelPlan plan;
        plan.File = entry.get<std::string>();
        const LevelModel model(brimvale::game::LoadLevelFile(assets / "levels" / plan.File), timings, speeds);
        const Solution solution = Solve(model);
        plan.Win = solution.Win;
        plan.Lose = solution.Lose;
        plans_.push_back(std::move(plan));
    }
}

// The pointer leads into plans_, so it must not outlive this object. Should two files share a
// stem, the earlier one is returned.
const LevelPlan* LevelPlans::Find(const std::string& name) const
{
    for (const LevelPlan& plan : plans_) {
        if (std::filesystem::path(plan.File).stem() == name) {
            return &plan;
        }
    }
    return nullptr;
}

} // namespace brimvale::killstorm
