#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawList.h"
#include "engine/skeleton/SkeletonLoader.h"

namespace brimvale::engine::tests {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(BRIMVALE_SOURCE_DIR) / "assets";

// The names of the game's EnemyType values, in their order: the level builder loads
// skeletons/enemies/<name>.json for an enemy of that kind. This test links only the engine, so the
// table is kept here.
const char* const kKinds[] = {"Bear",  "Buynip",      "Demon",       "Dragon",  "DragonGold", "DragonHead",
                              "Enemy", "EnemyHorn",   "Fire",        "Ghost",   "Goblin",     "IceDragon",
                              "Jung",  "Kappa",       "PoisonSnake", "PoliceStick", "Spider", "Umibozu",
                              "Wendigo", "Wolf",      "WolfGhost",   "Yeti",    "EnemyNormal"};

std::shared_ptr<const SkeletonData> Shipped(const std::string& kind)
{
    // strict: every art file must exist under the art folder and every name must resolve
    return LoadSkeletonData(kAssets, "skeletons/enemies/" + kind + ".json", kAssets / "art");
}

struct Pose {
    std::vector<SkeletonDrawItem> Items;
    float Left = 1e9f, Right = -1e9f, Bottom = 1e9f, Top = -1e9f;
};

// The figure as drawn `time` seconds into `animation`, played as the game plays it.
Pose PoseAt(const std::shared_ptr<const SkeletonData>& data, const std::string& animation, bool loop, float time)
{
    Skeleton skeleton(data);
    EXPECT_TRUE(skeleton.SetSkin("default"));
    skeleton.SetSlotsToSetupPose();
    AnimationState state(data);
    EXPECT_TRUE(state.SetAnimation(animation, loop));
    state.Update(time);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    Pose pose;
    pose.Items = ComputeDrawList(skeleton);
    for (const auto& item : pose.Items) {
        for (const Vec2& corner : item.Corners) {
            pose.Left = std::min(pose.Left, corner.x);
            pose.Right = std::max(pose.Right, corner.x);
            pose.Bottom = std::min(pose.Bottom, corner.y);
            pose.Top = std::max(pose.Top, corner.y);
        }
    }
    return pose;
}

TEST(ShippedEnemySkeletons, EveryKindHasIdleAttackAndDieWithOnlyTheEventsTheGameWaitsFor)
{
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        const auto data = Shipped(kind);
        ASSERT_NE(data->FindSkin("default"), nullptr);
        const std::map<std::string, std::set<std::string>> expected = {
            {"Idle", {}}, {"Attack", {"OnBullet", "EndAttack"}}, {"Die", {}}};
        EXPECT_EQ(data->Animations().size(), expected.size()) << "an animation nobody plays";
        for (const auto& [name, events] : expected) {
            SCOPED_TRACE(name);
            const Animation* animation = data->FindAnimation(name);
            ASSERT_NE(animation, nullptr);
            EXPECT_GT(animation->Duration(), 0);
            std::multiset<std::string> keyed;
            for (const auto& event : animation->Events()) {
                keyed.insert(event.Name);
            }
            EXPECT_EQ(keyed, std::multiset<std::string>(events.begin(), events.end())); // each exactly once
        }
        std::map<std::string, float> at;
        for (const auto& event : data->FindAnimation("Attack")->Events()) {
            at[event.Name] = event.Time;
        }
        EXPECT_GT(at["OnBullet"], 0.1f) << "a hit needs a wind-up the player can see";
        EXPECT_LT(at["OnBullet"], at["EndAttack"]);
        EXPECT_LE(at["EndAttack"], data->FindAnimation("Attack")->Duration());
    }
}

TEST(ShippedEnemySkeletons, StandOnTheirFeetUnderThePowerLabel)
{
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        const Pose idle = PoseAt(Shipped(kind), "Idle", true, 0);
        ASSERT_FALSE(idle.Items.empty());
        // The art's rectangles carry a little margin round the outline; the label sits at 1.7.
        EXPECT_NEAR(idle.Bottom, 0, 0.08f);
        EXPECT_GT(idle.Top, 0.8f);
        EXPECT_LE(idle.Top, 1.65f);
        EXPECT_LT(idle.Left, -0.25f);
        EXPECT_GT(idle.Right, 0.25f);
        EXPECT_GT(idle.Left, -0.8f);
        EXPECT_LT(idle.Right, 0.8f);
    }
}

TEST(ShippedEnemySkeletons, IdleLoopsWithoutAJumpAndTheDeadVanish)
{
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        const auto data = Shipped(kind);
        const float idle = data->FindAnimation("Idle")->Duration();
        const Pose start = PoseAt(data, "Idle", true, 0);
        const Pose end = PoseAt(data, "Idle", true, idle - 1e-4f);
        ASSERT_EQ(start.Items.size(), end.Items.size());
        for (std::size_t i = 0; i < start.Items.size(); ++i) {
            // the art may flicker or blink; where it is drawn must not jump
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR(start.Items[i].Corners[c].x, end.Items[i].Corners[c].x, 2e-3f) << start.Items[i].Art;
                EXPECT_NEAR(start.Items[i].Corners[c].y, end.Items[i].Corners[c].y, 2e-3f) << start.Items[i].Art;
            }
        }
        // A dead enemy stays in the level, holding the last frame of its death: nothing may show.
        const float die = data->FindAnimation("Die")->Duration();
        EXPECT_TRUE(PoseAt(data, "Die", false, die + 0.5f).Items.empty());
        EXPECT_FALSE(PoseAt(data, "Die", false, die * 0.25f).Items.empty());
    }
}

TEST(ShippedEnemySkeletons, NoTwoKindsLookAlike)
{
    std::map<std::vector<std::string>, std::string> looks;
    for (const char* kind : kKinds) {
        std::vector<std::string> art;
        // The draw list points into the skeleton data: keep the data alive while reading it.
        const auto data = Shipped(kind);
        for (const auto& item : PoseAt(data, "Idle", true, 0).Items) {
            art.emplace_back(item.Art);
        }
        std::sort(art.begin(), art.end());
        const auto [seen, fresh] = looks.emplace(art, kind);
        EXPECT_TRUE(fresh) << kind << " looks exactly like " << seen->second;
    }
}

} // namespace
} // namespace brimvale::engine::tests
