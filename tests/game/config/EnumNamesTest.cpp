#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "game/shell/config/AchievementType.h"
#include "game/shell/config/CharacterType.h"
#include "game/shell/config/DailyQuestType.h"
#include "game/shell/config/DailyRewardType.h"
#include "game/shell/config/EnemyType.h"
#include "game/shell/config/LevelTarget.h"
#include "game/shell/config/SkinType.h"
#include "game/shell/config/SoundType.h"
#include "game/shell/config/WorldType.h"

namespace brimvale::game {
namespace {

// Each enumeration with the parser the files use, so one typed test covers all of them.
template <typename E, std::optional<E> (*Parse)(std::string_view)>
struct Named {
    using Enum = E;
    static std::optional<E> FromString(std::string_view name) { return Parse(name); }
};

template <typename T>
class EnumNamesTest : public ::testing::Test {};

using AllEnums = ::testing::Types<
    Named<SoundType, SoundTypeFromString>, Named<LevelTarget, LevelTargetFromString>,
    Named<EnemyType, EnemyTypeFromString>, Named<SkinType, SkinTypeFromString>,
    Named<CharacterType, CharacterTypeFromString>, Named<WorldType, WorldTypeFromString>,
    Named<DailyRewardType, DailyRewardTypeFromString>, Named<DailyQuestType, DailyQuestTypeFromString>,
    Named<AchievementType, AchievementTypeFromString>>;
TYPED_TEST_SUITE(EnumNamesTest, AllEnums);

TYPED_TEST(EnumNamesTest, EveryValueRoundTripsThroughItsName) {
    using E = typename TypeParam::Enum;
    for (std::size_t i = 0; i < EnumCount<E>; ++i) {
        const auto value = static_cast<E>(static_cast<std::int32_t>(i));
        const std::string_view name = ToString(value);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(TypeParam::FromString(name), value) << name;
    }
}

TYPED_TEST(EnumNamesTest, StrayValuesAndNamesAreRefused) {
    using E = typename TypeParam::Enum;
    EXPECT_EQ(ToString(static_cast<E>(static_cast<std::int32_t>(EnumCount<E>))), "");
    EXPECT_EQ(ToString(static_cast<E>(-1)), "");
    EXPECT_EQ(TypeParam::FromString(""), std::nullopt);
    // Names are case-sensitive: a lower-cased first name is a typo, not an alias.
    std::string lowered(ToString(static_cast<E>(0)));
    lowered[0] = static_cast<char>(lowered[0] - 'A' + 'a');
    EXPECT_EQ(TypeParam::FromString(lowered), std::nullopt);
}

// Stored and compared as integers elsewhere, so the positions that other code and the
// player's store depend on are pinned here.
TEST(EnumValuesTest, ValuesThatTheGameRelyOn) {
    EXPECT_EQ(static_cast<int>(SoundType::ButtonClick), 3);
    EXPECT_EQ(static_cast<int>(SoundType::DragonStart), 32);
    EXPECT_EQ(static_cast<int>(SoundType::PrincessStart), 56);
    EXPECT_EQ(static_cast<int>(SoundType::LuckySpinRotate), 69);
    EXPECT_EQ(static_cast<int>(LevelTarget::KillAll), 27);
    EXPECT_EQ(static_cast<int>(WorldType::Iceland), 5);
    EXPECT_EQ(static_cast<int>(DailyQuestType::WatchVideoReward), 29);
    EXPECT_EQ(static_cast<int>(AchievementType::ClaimDailyReward), 17);
}

// Every enemy kind is also a level target, three places further on and under the same name.
TEST(EnumValuesTest, EachEnemyKindIsALevelTargetThreeFurtherOn) {
    for (std::size_t i = 0; i < EnumCount<EnemyType>; ++i) {
        const auto enemy = static_cast<EnemyType>(static_cast<std::int32_t>(i));
        const auto target = LevelTargetFromString(ToString(enemy));
        ASSERT_TRUE(target.has_value()) << ToString(enemy);
        EXPECT_EQ(static_cast<std::size_t>(*target), i + 3) << ToString(enemy);
    }
}

} // namespace
} // namespace brimvale::game
