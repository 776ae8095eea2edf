/*
 * Checks what LoadLevelFile makes of maps that the tests build as JSON, write to a scratch folder
 * and read back from disk. One test loads a map holding many kinds of object and compares the
 * resulting LevelDefinition field by field, so the positions and omissions in the builder and the
 * expected values in the test have to change together. The parameterized test after it applies one
 * small change at a time to SmallLevel and asks only that loading raises no LevelError.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/level/LevelMaps.h"
#include "game/level/format/LevelError.h"
#include "game/level/format/LevelFile.h"

namespace brimvale::game {
namespace {

using namespace level_testing;
using engine::Vec2;

// Every kind of object once, on a map 20 x 8 units (800 pixels high): a road, a stair of a
// storey and the road it leads onto. Some enum and class properties come without their
// "propertytype", as Tiled saves them when the project is not open.
Json EveryKindOfObject() {
    Json map = SmallLevel();
    // Sizes are in tiles of 50 pixels: 16 x 50 = 800 pixels is 8 units high, and 40 x 50 = 2000
    // pixels is 20 units wide.
    map["height"] = 16;
    map["width"] = 40;
    map["properties"] = {Property("IndexHandTutorial", "int", 1),
                         EnumProperty("LevelTarget", "LevelTarget", "Princess")};
    // Dropping SmallLevel's layers frees ids 1 to 3 for the objects below; Objects then adds each
    // layer again, empty, when it is first asked for.
    map["layers"] = Json::array();
    // The pieces join up: the ground runs 4 tiles from x 1 to 5, where the stair starts, and 6
    // tiles on at x 11 the upper road begins 3 units higher. The stair and the upper road give no
    // Tiles, so that the test sees the default lengths.
    Objects(map, "Floors") = {
        Point(1, "ground", "Road", 100, 700, {Property("IsElementsStart", "bool", true), Property("Tiles", "int", 4)}),
        Point(2, "stair", "Stair", 500, 700),
        Point(3, "upper", "Road", 1100, 400),
    };
    // Has neither a "propertytype" nor a Damage, so the reader has to know the enemy's item by its
    // property name and fill in the damage itself.
    const Json carried{
        {"name", "Item"},
        {"type", "class"},
        {"value", {{"ItemName", "Axe"}, {"Attacks", "AttackAxe, AttackAxe2"}, {"Range", 2}, {"Name", "axe"}}}};
    Objects(map, "Characters") = {
        Point(4, "hero", "Hero", 200, 700, {Property("Damage", "int", 3)}),
        Point(5, "wolf", "Enemy", 300, 700,
              {Property("Damage", "int", -2), Property("EnemyType", "string", "WolfGhost"), carried}),
        Point(6, "princess", "Princess", 1300, 400),
    };
    Objects(map, "Items") = {
        Point(7, "sword", "Weapon", 700, 600,
              {Property("Damage", "int", 10), Property("HasBlood", "bool", true),
               Property("Name", "string", "sword_iron")}),
        Point(8, "shield", "Equipment", 1200, 400, {Property("X", "float", 2)}),
        Point(9, "chest", "Chest", 1250, 400),
    };
    Objects(map, "Traps") = {
        Point(10, "wall", "Trap", 500, 700,
              {EnumProperty("ItemName", "ItemName", "Wall"), Property("TrapType", "string", "Wall"),
               Property("Damage", "int", -5)}),
    };
    // Written out by hand because Point makes objects of zero size without a "text" member.
    Json text{{"height", 100},
              {"id", 12},
              {"name", "hint"},
              {"rotation", 0},
              {"text", {{"text", "Tap the wolf"}, {"wrap", true}}},
              {"type", "TextTutorial"},
              {"visible", true},
              {"width", 400},
              {"x", 200},
              {"y", 100}};
    Objects(map, "Tutorial") = {Point(11, "hand", "HandTutorial", 300, 500, {Property("Index", "int", 1)}), text};
    return map;
}

MapObjectRef Ref(int id, std::string name, std::string type) { return {id, std::move(name), std::move(type)}; }

TEST(LevelReaderTest, ReadsEveryKindOfObjectWithItsDefaultsAndItsFloor) {
    const ScratchLevelFolder folder;
    const auto file = folder.Write("every.tmj", EveryKindOfObject());
    const LevelDefinition level = LoadLevelFile(file);

    // The level keeps the path with forward slashes, whatever separator the platform prefers.
    EXPECT_EQ(level.File, file.generic_string());
    EXPECT_EQ(level.Size, Vec2(20, 8));
    EXPECT_EQ(level.LevelTarget, LevelTarget::Princess);
    EXPECT_EQ(level.IndexHandTutorial, 1);

    ASSERT_EQ(level.Segments.size(), 3u);
    // Pixels become units with y turned upwards: (100, 700) on the 800 pixel high map is x 1 and y
    // (800 - 700) / 100 = 1. Without Tiles a stair gets 6 and a road 3, and neither is a start
    // segment unless it says so.
    EXPECT_EQ(level.Segments[0], (SegmentDefinition{Ref(1, "ground", "Road"), ElementType::Roads, {1, 1}, 4, true}));
    EXPECT_EQ(level.Segments[1], (SegmentDefinition{Ref(2, "stair", "Stair"), ElementType::Stairs, {5, 1}, 6, false}));
    EXPECT_EQ(level.Segments[2], (SegmentDefinition{Ref(3, "upper", "Road"), ElementType::Roads, {11, 4}, 3, false}));

    // The number after a position is the index into Segments of the floor the object stands on,
    // here 0 for the ground.
    EXPECT_EQ(level.Hero, (HeroDefinition{Ref(4, "hero", "Hero"), {{2, 1}, 0}, 3}));

    // Damage 1 is the default for a weapon that names none, and the comma-separated Attacks string
    // arrives as two names without the space between them.
    ItemData axe;
    axe.ItemType = ItemType::Weapon;
    axe.Damage = 1;
    axe.ItemName = ItemName::Axe;
    axe.Name = "axe";
    axe.Attacks = {"AttackAxe", "AttackAxe2"};
    axe.Range = 2;
    ASSERT_EQ(level.Enemies.size(), 1u);
    EXPECT_EQ(
        level.Enemies[0],
        (EnemyDefinition{Ref(5, "wolf", "Enemy"), {{3, 1}, 0}, -2, LevelTarget::None, EnemyType::WolfGhost, axe}));

    ASSERT_EQ(level.Princesses.size(), 1u);
    // The princess has no properties at all: her damage of 0 and her being a Princess target
    // follow from the object type.
    EXPECT_EQ(level.Princesses[0],
              (PrincessDefinition{Ref(6, "princess", "Princess"), {{13, 4}, 2}, 0, LevelTarget::Princess}));

    ItemData sword;
    sword.ItemType = ItemType::Weapon;
    sword.Damage = 10;
    sword.Name = "sword_iron";
    sword.HasBlood = true;
    // ItemType stays at ItemData's own default for Equipment, while the Shield name and the damage
    // of 1 are filled in without any property asking for them.
    ItemData shield;
    shield.Damage = 1;
    shield.X = 2;
    shield.ItemName = ItemName::Shield;
    ItemData chest;
    chest.ItemType = ItemType::Chest;
    chest.ItemName = ItemName::Chest;
    chest.LevelTarget = LevelTarget::Chest;
    ItemData wall;
    wall.ItemType = ItemType::Trap;
    wall.Damage = -5;
    wall.ItemName = ItemName::Wall;
    wall.TrapType = TrapType::Wall;
    // In map order: the Items layer, then the Traps layer. The wall stands where the ground
    // ends and the stair begins, and so belongs to the stair.
    ASSERT_EQ(level.Items.size(), 4u);
    // The sword lies on the stair's slope: 2 units along from (5, 1), at half a unit up per unit,
    // is (7, 2), hence segment 1.
    EXPECT_EQ(level.Items[0], (ItemDefinition{Ref(7, "sword", "Weapon"), {{7, 2}, 1}, sword}));
    EXPECT_EQ(level.Items[1], (ItemDefinition{Ref(8, "shield", "Equipment"), {{12, 4}, 2}, shield}));
    EXPECT_EQ(level.Items[2], (ItemDefinition{Ref(9, "chest", "Chest"), {{12.5f, 4}, 2}, chest}));
    EXPECT_EQ(level.Items[3], (ItemDefinition{Ref(10, "wall", "Trap"), {{5, 1}, 1}, wall}));

    ASSERT_EQ(level.HandTutorials.size(), 1u);
    EXPECT_EQ(level.HandTutorials[0], (HandTutorialDefinition{Ref(11, "hand", "HandTutorial"), {3, 3}, 1}));
    ASSERT_EQ(level.TextTutorials.size(), 1u);
    // A text is placed by its centre: the box starts at (200, 100) and is 400 x 100 pixels, so its
    // centre is (400, 150), which is x 4 and y 8 - 1.5 = 6.5.
    EXPECT_EQ(level.TextTutorials[0],
              (TextTutorialDefinition{Ref(12, "hint", "TextTutorial"), {4, 6.5f}, {4, 1}, "Tap the wolf"}));
}

// Unusual maps that are nevertheless playable.
struct AllowedCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    // Edits a fresh SmallLevel in place before it is written out.
    std::function<void(Json&)> change;
};

// In these changes properties[0] is the LevelTarget of SmallLevel, and ids from 9 up avoid its
// objects 1 to 3.
const AllowedCase kAllowedCases[] = {
    {"NoneNeedsNothing", [](Json& m) { m["properties"][0]["value"] = "None"; }},
    {"KillAllWithoutEnemies", [](Json& m) { m["properties"][0]["value"] = "KillAll"; }},
    {"WolfGhostIsItselfTheTarget",
     [](Json& m) {
         // The enemy has to carry the target as well as be of that type, so both of its properties
         // say WolfGhost.
         m["properties"][0]["value"] = "WolfGhost";
         Objects(m, "Characters")
             .push_back(Point(9, "wolf", "Enemy", 400, 300,
                              {EnumProperty("EnemyType", "EnemyType", "WolfGhost"),
                               EnumProperty("LevelTarget", "LevelTarget", "WolfGhost")}));
     }},
    {"RoadsMeetingEndToStart",
     [](Json& m) {
         // SmallLevel's road covers x 1 to 7, so a road starting at pixel 700 shares just the end
         // point with it and does not overlap.
         Objects(m, "Floors").push_back(Point(9, "more", "Road", 700, 300, {Property("Tiles", "int", 2)}));
     }},
    {"StoreysThreeUnitsApart",
     [](Json& m) { Objects(m, "Floors").push_back(Point(9, "above", "Road", 100, 0, {Property("Tiles", "int", 6)})); }},
    {"EmptyLayersAndNoProperties",
     [](Json& m) {
         // Called only for the side effect: Objects adds a missing layer with an empty objects
         // array.
         Objects(m, "Traps");
         Objects(m, "Tutorial");
     }},
};

class AllowedLevelTest : public ::testing::TestWithParam<AllowedCase> {};

TEST_P(AllowedLevelTest, Loads) {
    const ScratchLevelFolder folder;
    Json map = SmallLevel();
    GetParam().change(map);
    try {
        LoadLevelFile(folder.Write("allowed.tmj", map));
    } catch (const LevelError& error) {
        // The reader's message goes into the failure, so a rejected map tells its own reason.
        FAIL() << error.what();
    }
}

// Names each test after its case instead of its index, which keeps test filters valid when cases
// are added or moved.
INSTANTIATE_TEST_SUITE_P(Maps, AllowedLevelTest, ::testing::ValuesIn(kAllowedCases),
                         [](const auto& named) { return named.param.name; });

} // namespace
} // namespace brimvale::game
