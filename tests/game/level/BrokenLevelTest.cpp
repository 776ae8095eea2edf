/*
 * Spoils a small level map in many ways and checks that LoadLevelFile refuses it with exactly the
 * expected lines. Each table row pairs a change with its problems; the parameterised test builds a
 * new map, applies the change, writes the file to a scratch folder and compares the thrown
 * LevelError's list. Faults in the contents are gathered over the whole map, and so are broken
 * rules across objects, while a file that cannot be read as JSON ends with a single message. The
 * changes address the map by layer name, object id and property position, so they depend on how
 * SmallLevel arranges it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/StrictJson.h"
#include "game/level/LevelMaps.h"
#include "game/level/format/LevelError.h"
#include "game/level/format/LevelFile.h"

namespace brimvale::game {
namespace {

using namespace level_testing;

// One way to spoil the small level, and every line the reader must refuse it with.
// "{file}" stands for the map's path.
struct BrokenCase {
    // Also becomes the test's name suffix, so it must be unique in the table and made of letters,
    // digits and underscores, as GoogleTest demands.
    std::string name;
    std::function<void(Json&)> spoil;
    // Compared as a whole list: a missing line, an additional one or another order fails the test.
    std::vector<std::string> problems;
};

// Returns a reference, so changes made through it reach the map. Brackets add an absent member as
// null and push_back turns null into an array, so this also serves an object without properties.
Json& Props(Json& object) { return object["properties"]; }

// An enemy of the one kind that may carry an item; `extra` follows its EnemyType. Without an item
// it breaks a rule of its own, unless the level's target is WolfGhost.
Json WolfGhost(int id, Json extra = Json::array()) {
    Json properties{EnumProperty("EnemyType", "EnemyType", "WolfGhost")};
    for (auto& property : extra) {
        properties.push_back(property);
    }
    return Point(id, "wolf", "Enemy", 400, 300, properties);
}

// A class property holds an object of members instead of a list of properties, which is why the
// expected lines name both the property "Item" and the member inside it.
Json CarriedItem(Json members) {
    return {{"name", "Item"}, {"propertytype", "CarriedItem"}, {"type", "class"}, {"value", std::move(members)}};
}

// Relies on LevelTarget being the first property of the small map, and changes only its value.
void Target(Json& map, const std::string& target) { map["properties"][0]["value"] = target; }

// Objects 1 to 3 are the small level's road, hero and tower; cases give the objects they add the
// ids 9 and 10. These strings must stay above the table, since globals of one file are initialised
// in order and the table's rows are built from them.
const std::string kHero = "{file}: object 2 \"hero\" (Hero): ";
const std::string kTower = "{file}: object 3 \"tower\" (Tower): ";
const std::string kWolf = "{file}: object 9 \"wolf\" (Enemy): ";

// A row's change must break no rule beyond those it lists, so added characters and items stand on
// the road, for example at pixel (400, 300). Pixels count down from the top and 100 make one unit:
// the tower moved to y 250 is reported at height 1.5, and the road's surface at y 300 has height
// 1.
const BrokenCase kBrokenCases[] = {
    // The map and its layers.
    {"NotATiledMap",
     [](Json& m) { m["type"] = "tileset"; },
     {"{file}: map: \"type\": expected \"map\", this is not a Tiled map"}},
    {"InfiniteMap",
     [](Json& m) { m["infinite"] = true; },
     {"{file}: map: \"infinite\": an infinite map has no bottom edge to measure heights from"}},
    {"TileLayer",
     [](Json& m) {
         // "Background" is not a known layer name either, yet the one line expected is about the
         // layer's type.
         m["layers"].push_back({{"id", 7}, {"name", "Background"}, {"type", "tilelayer"}});
     },
     {"{file}: layer \"Background\": only object layers are read; move art to the builder or remove the layer"}},
    {"UnknownLayer",
     [](Json& m) { Objects(m, "Enemies"); },
     {"{file}: layer \"Enemies\": unknown layer; the layers are Floors, Characters, Items, Traps, Tutorial, Decorations"}},
    {"MissingMapTarget",
     [](Json& m) { m["properties"] = Json::array(); },
     {"{file}: map: property \"LevelTarget\": missing"}},
    {"UnknownMapProperty",
     [](Json& m) { m["properties"].push_back(Property("Music", "string", "castle")); },
     {"{file}: map: property \"Music\": unknown property of the map"}},

    // Object types, shapes and layers.
    {"UnknownObjectType",
     [](Json& m) { Objects(m, "Characters").push_back(Point(9, "ghost", "Ghost", 400, 300)); },
     {"{file}: object 9 \"ghost\" (Ghost): unknown object type; the types are Road, Stair, Hero, Enemy, Princess, "
      "Weapon, Equipment, Chest, Tower, Trap, HandTutorial, TextTutorial, Decoration"}},
    {"ObjectInTheWrongLayer",
     [](Json& m) { Objects(m, "Characters").push_back(Point(9, "sword", "Weapon", 400, 300)); },
     {"{file}: object 9 \"sword\" (Weapon): belongs in the Items layer, not in Characters"}},
    {"RectangleInsteadOfPoint",
     [](Json& m) { ObjectById(m, 3).erase("point"); },
     {kTower + "must be a point object (Tiled: Insert Point), placed where it stands"}},
    {"TemplateInstance",
     [](Json& m) { ObjectById(m, 3)["template"] = "tower.tx"; },
     {kTower + "is a template instance; detach it so that the map holds its properties"}},

    // Properties.
    {"UnknownProperty",
     [](Json& m) { Props(ObjectById(m, 2)).push_back(Property("Power", "int", 4)); },
     {kHero + "property \"Power\": unknown property of Hero"}},
    {"PropertyOfTheWrongType",
     [](Json& m) { Props(ObjectById(m, 2))[0] = Property("Damage", "float", 3.5); },
     {kHero + "property \"Damage\": expected an int property, got a float"}},
    {"ValueOfTheWrongType",
     [](Json& m) { Props(ObjectById(m, 2))[0]["value"] = 2.5; },
     {kHero + "property \"Damage\": expected an integer, got 2.5"}},
    {"PropertyTwice",
     [](Json& m) { Props(ObjectById(m, 2)).push_back(Property("Damage", "int", 4)); },
     {kHero + "property \"Damage\": appears twice"}},
    {"UnknownEnumName",
     [](Json& m) { Props(ObjectById(m, 3)).push_back(EnumProperty("LevelTarget", "LevelTarget", "Towr")); },
     {kTower + "property \"LevelTarget\": unknown LevelTarget \"Towr\""}},
    {"EnumOfAnotherType",
     [](Json& m) { Props(ObjectById(m, 3)).push_back(EnumProperty("LevelTarget", "ItemName", "Tower")); },
     {kTower + "property \"LevelTarget\": expected propertytype LevelTarget, got \"ItemName\""}},
    {"NoTiles",
     [](Json& m) { Props(ObjectById(m, 1))[1]["value"] = 0; },
     {"{file}: object 1 \"road\" (Road): property \"Tiles\": a segment needs at least 1 tile, got 0"}},
    {"EmptyAttackName",
     [](Json& m) {
         // The comma at the end splits the text into "AttackAxe" and an empty name, and the second
         // is refused.
         Objects(m, "Items")
             .push_back(Point(9, "axe", "Weapon", 400, 300, {Property("Attacks", "string", "AttackAxe,")}));
     },
     {"{file}: object 9 \"axe\" (Weapon): property \"Attacks\": an empty name in \"AttackAxe,\""}},
    {"ItemCarriedByAnOrdinaryEnemy",
     [](Json& m) {
         // No EnemyType is given, so the reader takes the enemy for the kind Enemy, as its line
         // says. The item itself is empty and adds no fault of its own.
         Objects(m, "Characters").push_back(Point(9, "wolf", "Enemy", 400, 300, {CarriedItem(Json::object())}));
     },
     {kWolf + "property \"Item\": only a WolfGhost carries an item; this enemy's EnemyType is Enemy"}},
    {"CarriedChest",
     [](Json& m) {
         // The enemy's kind is right here, so the refusal comes from the member's value: Chest is
         // a known ItemType, but not one that can be carried.
         Objects(m, "Characters").push_back(WolfGhost(9, {CarriedItem({{"ItemType", "Chest"}})}));
     },
     {kWolf + "property \"Item\": member \"ItemType\": a carried item is a Weapon or Equipment, got Chest"}},
    {"UnknownCarriedMember",
     [](Json& m) {
         Objects(m, "Characters").push_back(WolfGhost(9, {CarriedItem({{"Power", 4}})}));
     },
     {kWolf + "property \"Item\": member \"Power\": unknown member of CarriedItem"}},
    {"EveryFaultOfTheContentsAtOnce",
     [](Json& m) {
         // Two faults in different objects, both reported in one load. The level is won through
         // its tower, and the misspelt type leaves it without one, yet no line about the target is
         // expected: rules across objects are judged only once the contents hold no faults.
         Props(ObjectById(m, 2))[0]["value"] = "3";
         ObjectById(m, 3)["type"] = "Towr";
     },
     {kHero + "property \"Damage\": expected an integer, got \"3\"",
      "{file}: object 3 \"tower\" (Towr): unknown object type; the types are Road, Stair, Hero, Enemy, Princess, "
      "Weapon, Equipment, Chest, Tower, Trap, HandTutorial, TextTutorial, Decoration"}},

    // Rules across objects.
    {"NoHero",
     [](Json& m) { Objects(m, "Characters").clear(); },
     {"{file}: map: there is no hero; place one Hero in the Characters layer"}},
    {"SecondHero",
     [](Json& m) { Objects(m, "Characters").push_back(Point(9, "hero2", "Hero", 400, 300)); },
     {"{file}: object 9 \"hero2\" (Hero): a second hero; object 2 \"hero\" (Hero) is the first"}},
    {"HeroOnAFloorThatIsNotSolid",
     [](Json& m) { Props(ObjectById(m, 1))[0]["value"] = false; },
     {kHero + "stands on object 1 \"road\" (Road), which is not solid at the start; set its IsElementsStart"}},
    {"FloatingThing",
     [](Json& m) { ObjectById(m, 3)["y"] = 250; },
     {kTower + "stands on no floor at (6, 1.5); put its point on the walking surface of a road or stair"}},
    {"BeyondTheRoadsEnd",
     [](Json& m) { ObjectById(m, 3)["x"] = 750; },
     {kTower + "stands on no floor at (7.5, 1); put its point on the walking surface of a road or stair"}},
    {"StairLeadingNowhere",
     [](Json& m) {
         // The stair starts at (7, 1) and goes one unit right and half a unit up per tile, so 2
         // tiles end at (9, 2), where no other segment begins.
         Objects(m, "Floors").push_back(Point(9, "stair", "Stair", 700, 300, {Property("Tiles", "int", 2)}));
     },
     {"{file}: object 9 \"stair\" (Stair): no segment starts at the stair's top end (9, 2)"}},
    {"OverlappingRoads",
     [](Json& m) {
         // Pixel y 320 is height 0.8, just 0.2 below the first road's surface, so the two roads
         // cut into each other although their surfaces differ.
         Objects(m, "Floors").push_back(Point(9, "road2", "Road", 300, 320, {Property("Tiles", "int", 2)}));
     },
     {"{file}: object 9 \"road2\" (Road): overlaps object 1 \"road\" (Road)"}},
    {"StairThroughARoad",
     [](Json& m) {
         // Starts at (3, 0) and climbs 6 tiles to (9, 3), passing the road's height of 1 at x 5.
         Objects(m, "Floors").push_back(Point(9, "stair", "Stair", 300, 400, {Property("Tiles", "int", 6)}));
         // Pixel (900, 100) is (9, 3), the stair's top end. Without this road the stair would also
         // be reported as leading nowhere.
         Objects(m, "Floors").push_back(Point(10, "upper", "Road", 900, 100));
     },
     {"{file}: object 9 \"stair\" (Stair): overlaps object 1 \"road\" (Road)"}},
    {"WolfGhostWithNothingToHandOver",
     [](Json& m) { Objects(m, "Characters").push_back(WolfGhost(9)); },
     {kWolf + "a WolfGhost hands the hero its item when it dies, unless the level's target is WolfGhost; give it an "
              "\"Item\" (class CarriedItem)"}},
    {"PrincessTargetWithoutPrincess",
     [](Json& m) { Target(m, "Princess"); },
     {"{file}: map: property \"LevelTarget\": the level is won through Princess, but no Princess carries LevelTarget "
      "Princess"}},
    {"ChestTargetWithAChestThatDoesNotCount",
     [](Json& m) {
         Target(m, "Chest");
         // The chest is there, but its None keeps it from counting towards the target, so its
         // presence alone is not enough.
         Objects(m, "Items")
             .push_back(Point(9, "chest", "Chest", 500, 300, {EnumProperty("LevelTarget", "LevelTarget", "None")}));
     },
     {"{file}: map: property \"LevelTarget\": the level is won through Chest, but no Chest carries LevelTarget Chest"}},
    {"TowerTargetWithATowerThatDoesNotCount",
     [](Json& m) { Props(ObjectById(m, 3)).push_back(EnumProperty("LevelTarget", "LevelTarget", "None")); },
     {"{file}: map: property \"LevelTarget\": the level is won through Tower, but no Tower carries LevelTarget Tower"}},
    {"EnemyKindTargetWithoutThatEnemy",
     [](Json& m) {
         Target(m, "Goblin");
         // The goblin has the right EnemyType but no LevelTarget, and the kind alone does not make
         // it count.
         Objects(m, "Characters")
             .push_back(Point(9, "goblin", "Enemy", 400, 300, {EnumProperty("EnemyType", "EnemyType", "Goblin")}));
     },
     {"{file}: map: property \"LevelTarget\": the level is won through Goblin, but no Enemy carries LevelTarget "
      "Goblin"}},
    {"DecorationWithoutArtOrSize",
     [](Json& m) {
         // Three rules broken by one object, each with its own line: no Art, a Width of 0 and a
         // negative Amount. Zero is refused for a size but allowed for Amount, where it keeps the
         // motion's own value. The flag hangs at height 3, and no line about a floor is expected
         // for it.
         Objects(m, "Decorations")
             .push_back(Point(9, "flag", "Decoration", 400, 100,
                              {Property("Width", "float", 0), Property("Amount", "float", -1)}));
     },
     {"{file}: object 9 \"flag\" (Decoration): a decoration needs its \"Art\", an SVG file under the art folder",
      "{file}: object 9 \"flag\" (Decoration): a decoration's \"Width\" and \"Height\" must be above 0",
      "{file}: object 9 \"flag\" (Decoration): \"Duration\", \"Amount\" and \"Delay\" may not be negative (0 keeps "
      "the motion's own)"}},
    {"DecorationArtOutsideTheArtFolder",
     [](Json& m) {
         // The path both leaves the folder and is no SVG, and a single line covers the two.
         Objects(m, "Decorations")
             .push_back(Point(9, "flag", "Decoration", 400, 100, {Property("Art", "string", "../flag.png")}));
     },
     {"{file}: object 9 \"flag\" (Decoration): \"Art\" must be an SVG path under the art folder, not \"../flag.png\""}},

    // Numbers beyond what play can compute with, and values of a kind the JSON library would
    // throw on rather than the reader refuse.
    {"TilesBeyondAScreen",
     [](Json& m) { Props(ObjectById(m, 1))[1]["value"] = 2147483647; },
     {"{file}: object 1 \"road\" (Road): property \"Tiles\": must be from 0 to 100, got 2147483647"}},
    {"PowerThatCouldOverflow",
     [](Json& m) { Props(ObjectById(m, 2))[0]["value"] = -2147483648; },
     {kHero + "property \"Damage\": must be from -1000000 to 1000000, got -2147483648"}},
    {"MultiplierBeyondItsBound",
     [](Json& m) {
         // 1e30 still fits a float, whose limit is about 3.4e38, so only the explicit bound from
         // -100 to 100 refuses it.
         Objects(m, "Items").push_back(Point(9, "scroll", "Weapon", 400, 300, {Property("X", "float", 1e30)}));
     },
     {"{file}: object 9 \"scroll\" (Weapon): property \"X\": must be from -100 to 100, got 1e+30"}},
    {"CarriedPowerThatCouldOverflow",
     [](Json& m) {
         // 2000000000 fits a 32-bit integer, but adding two such numbers would not. Carried
         // members are held to the same million as the hero's Damage.
         Objects(m, "Characters").push_back(WolfGhost(9, {CarriedItem({{"Damage", 2000000000}})}));
     },
     {kWolf + "property \"Item\": member \"Damage\": must be from -1000000 to 1000000, got 2000000000"}},
    {"PositionFarOffTheMap",
     [](Json& m) { ObjectById(m, 3)["x"] = 1e300; },
     {kTower + "\"x\", \"y\": expected a position within 1000000 pixels of the map"}},
    {"HeaderNumberBeyondAnyMap",
     [](Json& m) { m["width"] = 4294967296; },
     {"{file}: map: \"width\": expected a positive integer up to 10000"}},
    {"LayerNamedByANumber",
     [](Json& m) { m["layers"][2]["name"] = 5; },
     {"{file}: layer [2]: unknown layer; the layers are Floors, Characters, Items, Traps, Tutorial, Decorations"}},
    {"TextBoxOfTheWrongKind",
     [](Json& m) {
         Json hint = Point(9, "hint", "TextTutorial", 100, 100);
         // The tutorial text is a box with a size, so the point mark set by Point is removed and
         // the width stays the only fault.
         hint.erase("point");
         hint["text"] = {{"text", "Tap the tower"}};
         hint["width"] = "wide";
         Objects(m, "Tutorial").push_back(hint);
     },
     {"{file}: object 9 \"hint\" (TextTutorial): \"width\": expected a number from 0 to 1000000"}},
    {"EveryBrokenRuleAtOnce",
     [](Json& m) {
         // Both rules look across objects, so one load reports both. The line about the tower
         // comes before the one about the map, whatever the order of the changes here.
         Target(m, "Princess");
         ObjectById(m, 3)["y"] = 250;
     },
     {kTower + "stands on no floor at (6, 1.5); put its point on the walking surface of a road or stair",
      "{file}: map: property \"LevelTarget\": the level is won through Princess, but no Princess carries LevelTarget "
      "Princess"}},
};

class BrokenLevelTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLevelTest, IsRefusedNamingFileObjectAndRule) {
    const ScratchLevelFolder folder;
    // Built anew for each case, so a change cannot leak into the next one.
    Json map = SmallLevel();
    GetParam().spoil(map);
    const auto file = folder.Write("broken.tmj", map);
    // Copied because the parameter is constant and the file's path is known only now.
    std::vector<std::string> expected = GetParam().problems;
    for (auto& line : expected) {
        // The 6 is the length of "{file}". Every expected line must hold the placeholder: without
        // it, find returns npos and replace throws std::out_of_range. The path is put in with
        // forward slashes on every platform.
        line.replace(line.find("{file}"), 6, file.generic_string());
    }
    try {
        LoadLevelFile(file);
        // Reached only if the load throws nothing. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "loaded without complaint; expected: " << expected.front();
    } catch (const LevelError& error) {
        EXPECT_EQ(error.Problems(), expected);
    }
}

// The suffix lets a single case be run by name, for example
// Maps/BrokenLevelTest.IsRefusedNamingFileObjectAndRule/NoHero.
INSTANTIATE_TEST_SUITE_P(Maps, BrokenLevelTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& named) { return named.param.name; });

// Files that cannot be read as JSON at all stop at once with the parser's own words.
TEST(UnreadableLevelTest, MissingOrMalformedFilesNameTheFile) {
    const ScratchLevelFolder folder;
    // This path is never written, so the load meets a file that does not exist.
    const auto missing = folder.Path() / "absent.tmj";
    const auto malformed = folder.WriteText("malformed.tmj", "{\"layers\": [}");
    // JSON's grammar permits a repeated key, so this refusal has to come from a check for
    // duplicates and not from the syntax.
    const auto twice = folder.WriteText("twice.tmj", R"({"type": "map", "type": "map"})");
    const auto message = [](const std::filesystem::path& file) {
        try {
            LoadLevelFile(file);
        } catch (const LevelError& error) {
            return std::string(error.what());
        }
        // A file that loads yields this word, so wrong acceptance shows up as a readable mismatch.
        return std::string("loaded");
    };
    EXPECT_EQ(message(missing), missing.generic_string() + ": file not found");
    // A search from the back limited to position 0 tests whether the message starts with this
    // text; the parser's further wording is left open.
    EXPECT_EQ(message(malformed).rfind(malformed.generic_string() + ": invalid JSON, parse error at line 1", 0), 0u)
        << message(malformed);
    EXPECT_EQ(message(twice), twice.generic_string() + ": field \"type\": field appears twice");

    // Nesting beyond any map stops before the parser's own recursion could run out of stack, and
    // a number beyond a double is the parser's refusal, not an exception of the JSON library.
    const auto deep = folder.WriteText("deep.tmj", R"({"layers": )" + std::string(50000, '[') + std::string(50000, ']') + "}");
    // The largest double is about 1.8e308, so 1e400 overflows.
    const auto huge = folder.WriteText("huge.tmj", R"({"type": "map", "width": 1e400})");
    std::string path = "layers";
    // The outer object is level 1 and the "layers" array level 2. With a limit of 64 the loop
    // appends "[0]" 63 times, which names level 65, the first one too deep.
    for (int depth = 1; depth < engine::json::MaxNesting; ++depth) {
        path += "[0]";
    }
    // The 64 is written out in the text, so it has to change together with MaxNesting.
    EXPECT_EQ(message(deep), deep.generic_string() + ": field \"" + path + "\": nested more than 64 deep");
    EXPECT_EQ(message(huge).rfind(huge.generic_string() + ": invalid JSON, number overflow parsing '1e400'", 0), 0u)
        << message(huge);
}

} // namespace
} // namespace brimvale::game
