#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "game/config/ScratchConfigFolder.h"
#include "game/shell/config/ConfigAssets.h"

namespace brimvale::game {
namespace {

// Loaded once for the suite; a faulty shipped file fails every test here with its message.
class ShippedConfigTest : public ::testing::Test {
protected:
    static const ConfigAssets& Shipped() {
        static const ConfigAssets assets = LoadConfigAssets(testing::ShippedConfigDir());
        return assets;
    }
    const ConfigAssets* assets_ = &Shipped();
};

// The sound controller fills its table from the first entry of each type; a type without
// one would be silent for good.
TEST_F(ShippedConfigTest, EverySoundHasAClip) {
    for (std::size_t i = 0; i < EnumCount<SoundType>; ++i) {
        const auto type = static_cast<SoundType>(i);
        const auto& sounds = assets_->sound.SoundDatas;
        const auto it = std::find_if(sounds.begin(), sounds.end(), [type](const SoundData& s) { return s.SoundType == type; });
        ASSERT_NE(it, sounds.end()) << ToString(type);
        EXPECT_FALSE(it->Clip.empty()) << ToString(type);
    }
}

// The goal banner looks its entry up by the level's target; any level may use any target.
TEST_F(ShippedConfigTest, EveryLevelTargetHasABanner) {
    std::set<LevelTarget> covered;
    for (const TargetData& data : assets_->target.TargetDatas) {
        EXPECT_FALSE(data.Text.empty()) << ToString(data.LevelTarget);
        covered.insert(data.LevelTarget);
    }
    EXPECT_EQ(covered.size(), EnumCount<LevelTarget>);
}

TEST_F(ShippedConfigTest, NewPlayerDefaultsExist) {
    EXPECT_EQ(assets_->hero.DefaultSkinName(), "hero_default");
    EXPECT_EQ(assets_->princess.DefaultSkinName(), "princess_default");
    EXPECT_EQ(assets_->universe.DefaultWorldType(), WorldType::Earth);
}

TEST_F(ShippedConfigTest, UniverseHoldsEachWorldOnceWithCastlesToBuild) {
    std::set<WorldType> worlds;
    for (const WorldConfig& world : assets_->universe.Worlds) {
        worlds.insert(world.WorldType);
        EXPECT_FALSE(world.Castles.empty()) << ToString(world.WorldType);
        for (const CastleConfig& castle : world.Castles) {
            EXPECT_FALSE(castle.Levels.empty()) << ToString(world.WorldType);
        }
    }
    EXPECT_EQ(worlds.size(), EnumCount<WorldType>);
    EXPECT_EQ(assets_->universe.Worlds.size(), EnumCount<WorldType>);
}

} // namespace
} // namespace brimvale::game
