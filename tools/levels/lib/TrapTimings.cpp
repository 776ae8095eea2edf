/*
 * Gets each trap's number from the "Attack" animation in its skeleton file. The traps are read
 * separately: a failed load, or a missing animation or event, adds a line to Problems and leaves
 * that number empty, so one broken file does not cost the other number.
 */
#include "lib/TrapTimings.h"

#include <exception>

#include "engine/skeleton/SkeletonLoader.h"

namespace brimvale::game::level_tool {

namespace {

// The animation belongs to the data in `keep`, so the pointer is good until `keep` is assigned
// again. Null means a problem has been added.
const engine::Animation* AttackOf(const std::filesystem::path& root, const std::string& file,
                                  std::shared_ptr<const engine::SkeletonData>& keep, std::vector<std::string>& problems)
{
    try {
        keep = engine::LoadSkeletonData(root, file, root / "art");
    } catch (const std::exception& e) {
        problems.push_back(e.what());
        return nullptr;
    }
    const engine::Animation* attack = keep->FindAnimation("Attack");
    if (attack == nullptr) {
        problems.push_back(file + ": no animation \"Attack\"; the trap's run-through cannot be timed");
    }
    return attack;
}

} // namespace

TrapTimings LoadTrapTimings(const std::filesystem::path& assetRoot)
{
    TrapTimings timings;
    std::shared_ptr<const engine::SkeletonData> data;
    if (const engine::Animation* attack = AttackOf(assetRoot, "skeletons/traps/Thorn.json", data, timings.Problems)) {
        timings.Thorn = attack->Duration();
    }
    if (const engine::Animation* attack = AttackOf(assetRoot, "skeletons/traps/Bow.json", data, timings.Problems)) {
        for (const auto& event : attack->Events()) {
            // The first match ends the loop, so later OnBullet events do not count.
            if (event.Name == "OnBullet") {
                timings.Bow = event.Time;
                break;
            }
        }
        if (!timings.Bow) {
            timings.Problems.push_back("skeletons/traps/Bow.json: animation \"Attack\" has no event \"OnBullet\"; the "
                                       "trap's run-through cannot be timed");
        }
    }
    return timings;
}

} // namespace brimvale::game::level_tool
