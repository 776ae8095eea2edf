/*
 * Checks how the default skin and the default world are picked from lists built in memory, and
 * that an empty optional comes back when nothing qualifies.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/config/SkinConfig.h"
#include "game/shell/config/UniverseConfig.h"

namespace brimvale::game {
namespace {

SkinData Skin(std::string name, SkinType type) {
    SkinData skin;
    skin.SkinName = std::move(name);
    skin.SkinType = type;
    return skin;
}

// The default skin is found by name, not by kind or position.
TEST(DefaultLookupTest, DefaultSkinIsTheOneNamedByTheCollection) {
    SkinConfig skins;
    // The wanted skin is second and of another kind, so taking the first entry or the first Coin
    // skin would fail.
    skins.SkinDatas = {Skin("hero_knight", SkinType::Coin), Skin("hero_plain", SkinType::Ads)};
    skins.SkinNameDefault = "hero_plain";
    EXPECT_EQ(skins.DefaultSkinName(), "hero_plain");

    skins.SkinNameDefault = "Hero_Plain"; // names compare exactly
    // A name without a match gives no skin; there is no fallback to the first entry.
    EXPECT_EQ(skins.DefaultSkinName(), std::nullopt);
}

WorldConfig World(WorldType type, int levelUnlock) {
    WorldConfig world;
    world.WorldType = type;
    world.LevelUnlock = levelUnlock;
    return world;
}

TEST(DefaultLookupTest, DefaultWorldIsTheFirstOpenFromTheStart) {
    struct Case {
        std::vector<WorldConfig> worlds;
        std::optional<WorldType> expected;
    };
    // A world qualifies only with LevelUnlock 0. In the second case Jade at 20 is passed over and
    // Desert wins over Iceland by coming earlier; in the third, Earth at 1 is not enough.
    const Case cases[] = {
        {{World(WorldType::Earth, 0), World(WorldType::Desert, 10)}, WorldType::Earth},
        {{World(WorldType::Jade, 20), World(WorldType::Desert, 0), World(WorldType::Iceland, 0)}, WorldType::Desert},
        {{World(WorldType::Earth, 1), World(WorldType::Desert, 10)}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        UniverseConfig universe;
        universe.Worlds = c.worlds;
        EXPECT_EQ(universe.DefaultWorldType(), c.expected);
    }
}

} // namespace
} // namespace brimvale::game
