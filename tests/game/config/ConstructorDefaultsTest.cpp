/*
 * Checks that configuration fields left out of a file take their built-in defaults and that
 * authored values replace them. Each test edits one file in its own copy of the shipped folder,
 * loads the whole set from there and reads the part it needs. The edit has to come before the
 * load, and the copy is deleted when the test ends.
 */
#include <gtest/gtest.h>

#include "game/config/ScratchConfigFolder.h"
#include "game/shell/config/ConfigAssets.h"

namespace brimvale::game {
namespace {

using testing::ScratchConfigFolder;
using Json = nlohmann::ordered_json;

TEST(ConstructorDefaultsTest, OmittedGameTuningTakesTheDefaults) {
    const ScratchConfigFolder folder;
    folder.Edit("game.json", [](Json& j) {
        // Erasing the keys makes the result independent of the values in the shipped file.
        j.erase("DurationPopup");
        j.erase("SpeedRun");
        j.erase("SpeedRunUp");
    });
    const GameConfig game = LoadConfigAssets(folder.Path()).game;
    EXPECT_FLOAT_EQ(game.DurationPopup, 0.3f);
    EXPECT_FLOAT_EQ(game.SpeedRun, 5.0f);
    EXPECT_FLOAT_EQ(game.SpeedRunUp, 3.0f);
}

TEST(ConstructorDefaultsTest, AuthoredGameTuningOverridesTheDefaults) {
    const ScratchConfigFolder folder;
    folder.Edit("game.json", [](Json& j) {
        // Each value differs from its default, so a loader that ignored the file would fail. The
        // whole number 7 also checks that an integer is accepted for a fractional field.
        j["DurationPopup"] = 0.5;
        j["SpeedRun"] = 7;
        j["SpeedRunUp"] = 2.25;
    });
    const GameConfig game = LoadConfigAssets(folder.Path()).game;
    EXPECT_FLOAT_EQ(game.DurationPopup, 0.5f);
    EXPECT_FLOAT_EQ(game.SpeedRun, 7.0f);
    EXPECT_FLOAT_EQ(game.SpeedRunUp, 2.25f);
}

// Defaults apply per element of a list: one entry authors its placement, the next does not.
TEST(ConstructorDefaultsTest, LibraryEntriesFillOnlyWhatTheyOmit) {
    const ScratchConfigFolder folder;
    folder.Edit("library.json", [](Json& j) {
        // A braced list of pairs that each start with a string becomes a JSON object, while a list
        // such as {1, 2, 3} becomes an array.
        const Json animation = {{"Idle", "idle"}, {"SkinName", "default"}};
        // Replaces the shipped list outright, so exactly two entries are expected after loading.
        j["LibraryDatas"] = Json::array({
            Json{{"Image", "sprites/library/custom.svg"}, {"Name", "Custom"}, {"LevelUnlock", 3},
                 {"Sprite", "sprites/library/custom_avatar.svg"}, {"Description", "All placed by hand."},
                 {"LibraryAnimation", animation}, {"IsFlipX", true}, {"Scale", {1, 2, 3}},
                 {"Offset", {4, 5, 6}}, {"Rotation", {0, 0, 90}}, {"IsFlipX2", true},
                 {"Scale2", {0.5, 0.5, 0.5}}, {"Offset2", {-1, -2, -3}}},
            Json{{"Name", "Bare"}, {"LevelUnlock", 7}, {"Sprite", "sprites/library/bare_avatar.svg"},
                 {"Description", "Only the required fields."}, {"LibraryAnimation", animation}},
        });
    });
    const LibraryConfig library = LoadConfigAssets(folder.Path()).library;
    ASSERT_EQ(library.LibraryDatas.size(), 2u);

    const LibraryData& placed = library.LibraryDatas[0];
    EXPECT_EQ(placed.Image, "sprites/library/custom.svg");
    EXPECT_TRUE(placed.IsFlipX);
    EXPECT_EQ(placed.Scale, (Vec3{1, 2, 3}));
    EXPECT_EQ(placed.Offset, (Vec3{4, 5, 6}));
    EXPECT_EQ(placed.Rotation, (Vec3{0, 0, 90}));
    EXPECT_TRUE(placed.IsFlipX2);
    // Exact comparison works because halves have an exact float form.
    EXPECT_EQ(placed.Scale2, (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(placed.Offset2, (Vec3{-1, -2, -3}));

    // The two placements have separate defaults: both scale by 1.5, but the first is offset by
    // (-175, 200, 0) and the second not at all.
    const LibraryData& bare = library.LibraryDatas[1];
    EXPECT_EQ(bare.Image, "");
    EXPECT_EQ(bare.SkeDataAsset, "");
    EXPECT_FALSE(bare.IsFlipX);
    EXPECT_EQ(bare.Scale, (Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(bare.Offset, (Vec3{-175, 200, 0}));
    EXPECT_EQ(bare.Rotation, (Vec3{0, 0, 0}));
    EXPECT_FALSE(bare.IsFlipX2);
    EXPECT_EQ(bare.Scale2, (Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(bare.Offset2, (Vec3{0, 0, 0}));
}

} // namespace
} // namespace brimvale::game
