/*
 * Turns one checked map object into the level's own record and appends it to the list it belongs
 * to. AddObject picks the builder by the type's name, and the builders fetch values by property
 * name, so both sets of names must agree with the tables in LevelSchema.cpp. Weapons, equipment
 * and an enemy's carried item share WornItem; everything the level keeps as an item goes through
 * AddItem. The checks here are those a property's declared range cannot express. A failed check
 * adds a problem but the record is still appended, so the caller must consult LevelProblems before
 * using the contents.
 */
#include "game/level/format/ObjectDefinitions.h"

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace brimvale::game {

namespace {

// "AttackSword, AttackSword2" -> {"AttackSword", "AttackSword2"}; Tiled 1.8 has no list
// properties. An empty text is no attacks; an empty name between commas is a typo.
std::vector<std::string> SplitNames(const std::string& text, std::string_view where, LevelProblems& problems,
                                    const std::string& property) {
    std::vector<std::string> names;
    // Text made only of spaces counts as empty too, and has to be caught here: the loop would
    // report it as an empty name.
    if (text.find_first_not_of(' ') == std::string::npos) {
        return names;
    }
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        // Without a further comma the piece is the rest of the text. After a trailing comma, as in
        // "AttackSword,", `from` equals the text's length, which substr allows; the piece is empty
        // and gets reported.
        const std::string piece = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const std::size_t first = piece.find_first_not_of(' ');
        if (first == std::string::npos) {
            problems.Add(where, "property \"" + property + "\": an empty name in \"" + text + "\"");
            // One empty name discards the names already found as well.
            return {};
        }
        // Cuts the spaces around the name and keeps those inside it. For " AttackSword2" the first
        // letter is at 1 and the last at 12, so 12 characters are taken.
        names.push_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
        if (comma == std::string::npos) {
            return names;
        }
        from = comma + 1;
    }
}

// The fields of something the hero wields or wears, shared by weapons, equipment and the
// item a WolfGhost carries.
ItemData WornItem(const PropertyValues& values, ItemType type, std::string_view where, LevelProblems& problems) {
    ItemData item;
    item.ItemType = type;
    item.LevelTarget = values.Enum<LevelTarget>("LevelTarget");
    item.Damage = values.Int("Damage");
    item.X = values.Float("X");
    item.ItemName = values.Enum<ItemName>("ItemName");
    item.Name = values.String("Name");
    // The schema declares these four properties for weapons and carried items but not for
    // equipment, so they are read for a weapon alone. A carried item of type Equipment has them
    // ignored.
    if (type == ItemType::Weapon) {
        item.Attacks = SplitNames(values.String("Attacks"), where, problems, "Attacks");
        item.Range = values.Float("Range");
        item.HasBlood = values.Bool("HasBlood");
        item.HasRunWithWeapon = values.Bool("HasRunWithWeapon");
    }
    return item;
}

void AddSegment(const ReadObject& object, ElementType type, MapContents& contents, LevelProblems& problems) {
    const std::int32_t tiles = object.Values.Int("Tiles");
    // The declared range of "Tiles" starts at 0, so a segment of no tiles has to be refused here.
    if (tiles < 1) {
        problems.Add(Describe(object.Ref),
                     "property \"Tiles\": a segment needs at least 1 tile, got " + std::to_string(tiles));
    }
    contents.Level.Segments.push_back(
        {object.Ref, type, object.Position, tiles, object.Values.Bool("IsElementsStart")});
}

void AddEnemy(const ReadObject& object, MapContents& contents, LevelProblems& problems) {
    const std::string where = Describe(object.Ref);
    // The 0 beside the position holds the segment's place: things standing on floors get their
    // segment after the map is read.
    EnemyDefinition enemy{object.Ref,
                          {object.Position, 0},
                          object.Values.Int("Damage"),
                          object.Values.Enum<LevelTarget>("LevelTarget"),
                          object.Values.Enum<EnemyType>("EnemyType"),
                          std::nullopt,
                          object.Values.Bool("Pumpkin")};
    // Null unless the designer added the item, since "Item" has no default; the enemy then carries
    // nothing.
    if (const PropertyValues* carried = object.Values.Class("Item")) {
        const auto type = carried->Enum<ItemType>("ItemType");
        if (enemy.EnemyType != EnemyType::WolfGhost) {
            problems.Add(where, "property \"Item\": only a WolfGhost carries an item; this enemy's EnemyType is " +
                                    std::string(ToString(enemy.EnemyType)));
        }
        // The hero takes a carried item as he would take it from a floor: something to
        // wield or wear. A trap, chest or tower has nothing to hand over.
        if (type != ItemType::Weapon && type != ItemType::Equipment) {
            problems.Add(where,
                         "property \"Item\": member \"ItemType\": a carried item is a Weapon or Equipment, got " +
                             std::string(ToString(type)));
        }
        // A type reported just above, such as Trap, is built as Equipment, so the item's other
        // fields are still read.
        enemy.Item =
            WornItem(*carried, type == ItemType::Weapon ? ItemType::Weapon : ItemType::Equipment, where, problems);
    }
    contents.Level.Enemies.push_back(std::move(enemy));
}

// Weapons, equipment, chests, towers and traps all share the one Items list and are told apart by
// their ItemType.
void AddItem(const ReadObject& object, ItemData item, MapContents& contents) {
    contents.Level.Items.push_back({object.Ref, {object.Position, 0}, std::move(item)});
}

// Chests and towers are what they are named; only their goal is authored.
ItemData Landmark(const PropertyValues& values, ItemType type, ItemName name) {
    // Fields not set here, such as Damage, keep ItemData's own defaults.
    ItemData item;
    item.ItemType = type;
    item.ItemName = name;
    item.LevelTarget = values.Enum<LevelTarget>("LevelTarget");
    return item;
}

// A trap's schema has no "Name", so that field of the item stays at its default.
ItemData Trap(const PropertyValues& values) {
    ItemData item;
    item.ItemType = ItemType::Trap;
    item.LevelTarget = values.Enum<LevelTarget>("LevelTarget");
    item.Damage = values.Int("Damage");
    item.X = values.Float("X");
    item.ItemName = values.Enum<ItemName>("ItemName");
    item.TrapType = values.Enum<TrapType>("TrapType");
    return item;
}

void AddDecoration(const ReadObject& object, MapContents& contents, LevelProblems& problems) {
    const PropertyValues& values = object.Values;
    const std::string where = Describe(object.Ref);
    DecorationDefinition decoration{object.Ref, object.Position, values.String("Art"),
                                    {values.Float("Width"), values.Float("Height")}, {}};
    // Refers into `decoration`, so it must not be used once the decoration is moved into the list
    // below.
    const std::string& art = decoration.Art;
    if (art.empty()) {
        // Emptiness is tested first because front() on an empty string is undefined. The search
        // for ".." refuses it anywhere in the path, even inside a file name such as "a..b.svg".
        problems.Add(where, "a decoration needs its \"Art\", an SVG file under the art folder");
    } else if (art.front() == '/' || art.find("..") != std::string::npos || !art.ends_with(".svg")) {
        problems.Add(where, "\"Art\" must be an SVG path under the art folder, not \"" + art + "\"");
    }
    // The declared range runs from -1000 to 1000, so a zero or negative size passes the schema and
    // is refused here.
    if (decoration.Size.x <= 0 || decoration.Size.y <= 0) {
        problems.Add(where, "a decoration's \"Width\" and \"Height\" must be above 0");
    }
    MotionSetting& motion = decoration.Motion;
    motion.Motion = values.Enum<MotionType>("Motion");
    motion.Duration = values.Float("Duration");
    motion.Amount = values.Float("Amount");
    motion.Delay = values.Float("Delay");
    if (motion.Duration < 0 || motion.Amount < 0 || motion.Delay < 0) {
        problems.Add(where, "\"Duration\", \"Amount\" and \"Delay\" may not be negative (0 keeps the motion's own)");
    }
    contents.Level.Decorations.push_back(std::move(decoration));
}

} // namespace

void AddObject(const ReadObject& object, MapContents& contents, LevelProblems& problems) {
    const std::string& type = object.Type.Name;
    const PropertyValues& values = object.Values;
    const std::string where = Describe(object.Ref);
    if (type == "Road") {
        AddSegment(object, ElementType::Roads, contents, problems);
    } else if (type == "Stair") {
        AddSegment(object, ElementType::Stairs, contents, problems);
    } else if (type == "Hero") {
        // Every hero is kept, in a list outside the level, because a map may hold none or several;
        // their number is not judged here.
        contents.Heroes.push_back({object.Ref, {object.Position, 0}, values.Int("Damage")});
    } else if (type == "Enemy") {
        AddEnemy(object, contents, problems);
    } else if (type == "Princess") {
        contents.Level.Princesses.push_back(
            {object.Ref, {object.Position, 0}, values.Int("Damage"), values.Enum<LevelTarget>("LevelTarget")});
    } else if (type == "Weapon") {
        AddItem(object, WornItem(values, ItemType::Weapon, where, problems), contents);
    } else if (type == "Equipment") {
        AddItem(object, WornItem(values, ItemType::Equipment, where, problems), contents);
    } else if (type == "Chest") {
        AddItem(object, Landmark(values, ItemType::Chest, ItemName::Chest), contents);
    } else if (type == "Tower") {
        AddItem(object, Landmark(values, ItemType::Tower, ItemName::Tower), contents);
    } else if (type == "Trap") {
        AddItem(object, Trap(values), contents);
    } else if (type == "HandTutorial") {
        contents.Level.HandTutorials.push_back({object.Ref, object.Position, values.Int("Index")});
    } else if (type == "TextTutorial") {
        // Spaces, tabs and line breaks alone show the player nothing, so they count as empty.
        if (object.Text.find_first_not_of(" \n\t") == std::string::npos) {
            problems.Add(where, "the hint text is empty");
        }
        contents.Level.TextTutorials.push_back({object.Ref, object.Position, object.Size, object.Text});
    } else if (type == "Decoration") {
        AddDecoration(object, contents, problems);
    } else {
        // No map can cause this by a misspelt type, since ReadObjectIn turns unknown names away
        // first. It is reached when a type is added to the schema without a branch here, a
        // programming mistake, hence an exception instead of a problem for the designer.
        throw std::logic_error("the schema declares " + type + " but nothing builds it");
    }
}

} // namespace brimvale::game
