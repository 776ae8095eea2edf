/*
 * Times one frame of fifty animated figures that share one set of skeleton data. The figure is put
 * together in memory as JSON and dumped to text for ParseSkeletonData, so its parsing stays
 * outside the timed loop. In the loop each animation state is advanced and applied to the skeleton
 * at the same index, whose world transforms are then updated before its draw list is computed.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawList.h"
#include "engine/skeleton/SkeletonLoader.h"

using namespace brimvale::engine;

namespace {

std::string Numbered(char prefix, int i)
{
    std::string name(1, prefix);
    name += std::to_string(i);
    return name;
}

// A figure the size of the game's characters: 20 bones in a tree, a slot on each, and a looping
// animation that turns every bone with eased keys and fires two events.
std::shared_ptr<const SkeletonData> TwentyBoneFigure()
{
    nlohmann::ordered_json j;
    j["Bones"].push_back({{"Name", "b0"}});
    for (int i = 1; i < 20; ++i) {
        // Parent (i - 1) / 2 gives each bone up to two children: b1 and b2 hang from b0, and b19
        // from b9. A parent's number is lower than its child's, so it is listed first.
        j["Bones"].push_back({{"Name", Numbered('b', i)}, {"Parent", Numbered('b', (i - 1) / 2)},
                              {"X", 0.3}, {"Rotation", 10 * i}});
    }
    for (int i = 0; i < 20; ++i) {
        const std::string name = Numbered('s', i);
        j["Slots"].push_back({{"Name", name}, {"Bone", Numbered('b', i)}, {"Attachment", "part"}});
        j["Skins"]["default"][name]["part"] = {{"Art", "art/part.svg"}, {"Width", 0.3}, {"Height", 0.2}};
        // The angle goes from 0 to 15 and back to 0, so the loop closes without a jump.
        j["Animations"]["Idle"]["Bones"][Numbered('b', i)]["Rotate"] = {
            {{"Time", 0}, {"Angle", 0}, {"Curve", {0.25, 0.1, 0.25, 1}}},
            {{"Time", 0.5}, {"Angle", 15}, {"Curve", "InOutSine"}},
            {{"Time", 1}, {"Angle", 0}}};
    }
    j["Animations"]["Idle"]["Duration"] = 1;
    j["Animations"]["Idle"]["Events"] = {{{"Time", 0.3}, {"Name", "OnBullet"}}, {{"Time", 0.6}, {"Name", "EndAttack"}}};
    return ParseSkeletonData(j.dump(), "bench.json");
}

void AdvanceFiftySkeletonsOneFrame(benchmark::State& bench)
{
    const auto data = TwentyBoneFigure();
    std::vector<Skeleton> skeletons;
    std::vector<AnimationState> states;
    std::vector<SkeletonDrawItem> items;
    int events = 0;
    for (int i = 0; i < 50; ++i) {
        skeletons.emplace_back(data);
        states.emplace_back(data);
        states.back().AddEventListener([&](const TrackEntry&, const AnimationEvent&) { ++events; });
        states.back().SetAnimation("Idle", true);
        // The offsets run from 0 to 0.637 within a loop of length 1, which spreads the two events
        // over different frames.
        states.back().Update(0.013f * static_cast<float>(i)); // out of step with each other
    }
    for (auto _ : bench) {
        for (std::size_t i = 0; i < skeletons.size(); ++i) {
            states[i].Update(1.0f / 60.0f);
            states[i].Apply(skeletons[i]);
            skeletons[i].UpdateWorldTransform();
            ComputeDrawList(skeletons[i], items);
            benchmark::DoNotOptimize(items.data());
        }
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(AdvanceFiftySkeletonsOneFrame);

} // namespace


