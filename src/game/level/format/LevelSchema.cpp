#include "game/level/format/LevelSchema.h"

#include <algorithm>
#include <utility>

#include "game/level/combat/PowerArithmetic.h"
#include "game/level/motion/MotionType.h"
#include "game/shell/config/EnemyType.h"
#include "game/shell/config/ItemName.h"
#include "game/shell/config/ItemType.h"
#include "game/shell/config/LevelTarget.h"
#include "game/shell/config/TrapType.h"

namespace brimvale::game {

namespace {

PropertyDeclaration Int(std::string name, std::int32_t value, double low = PropertyDeclaration::DefaultLow,
                        double high = PropertyDeclaration::DefaultHigh) {
    return {std::move(name), PropertyKind::Int, {}, {}, {}, value, false, low, high};
}

// A float's range always has a bound: converting a double beyond a float's range is undefined.
PropertyDeclaration Float(std::string name, float value, double low, double high) {
    return {std::move(name), PropertyKind::Float, {}, {}, {}, value, false, low, high};
}

// A thing's power, or an item's gain: the authored bound that keeps every fight within 32 bits.
PropertyDeclaration Power(std::int32_t value) { return Int("Damage", value, -MaxAuthoredPower, MaxAuthoredPower); }

PropertyDeclaration Multiplier() { return Float("X", 0.0f, -MaxAuthoredMultiplier, MaxAuthoredMultiplier); }

// A segment longer than this would not fit on the screen; a huge count would hang the build.
constexpr double MaxTiles = 100;
// Sizes, distances and times of decorations and weapons: far beyond any screen or wait.
constexpr double MaxMeasure = 1000;

PropertyDeclaration Bool(std::string name, bool value) {
    return {std::move(name), PropertyKind::Bool, {}, {}, {}, value};
}

PropertyDeclaration String(std::string name, std::string value) {
    return {std::move(name), PropertyKind::String, {}, {}, {}, std::move(value)};
}

template <typename E>
PropertyDeclaration Enum(std::string name, E value) {
    return {std::move(name),
            PropertyKind::Enum,
            std::string(EnumNames<E>::TypeName),
            EnumNames<E>::Names,
            {},
            std::string(EnumToString(value))};
}

// Fields shared by everything the hero wields or wears. `Attacks` is a comma-separated
// list of animation names, because Tiled 1.8 has no list properties.
std::vector<PropertyDeclaration> WornItemProperties(ItemName name, bool isWeapon) {
    std::vector<PropertyDeclaration> properties{
        Enum("LevelTarget", LevelTarget::None),
        Power(1),
        Multiplier(),
        Enum("ItemName", name),
        String("Name", ""),
    };
    if (isWeapon) {
        properties.push_back(String("Attacks", ""));
        properties.push_back(Float("Range", 1.5f, -MaxMeasure, MaxMeasure));
        properties.push_back(Bool("HasBlood", false));
        properties.push_back(Bool("HasRunWithWeapon", false));
    }
    return properties;
}

PropertyDeclaration CarriedItem() {
    PropertyDeclaration item{"Item", PropertyKind::Class, std::string(CarriedItemClass), {}, {}, {}};
    item.Members.push_back(Enum("ItemType", ItemType::Weapon));
    for (auto& member : WornItemProperties(ItemName::Sword, true)) {
        item.Members.push_back(std::move(member));
    }
    return item;
}

std::vector<ObjectTypeDeclaration> MakeObjectTypes() {
    return {
        {"Road", "Floors", ObjectShape::Point,
         {Int("Tiles", 3, 0, MaxTiles), Bool("IsElementsStart", false)}},
        {"Stair", "Floors", ObjectShape::Point,
         {Int("Tiles", 6, 0, MaxTiles), Bool("IsElementsStart", false)}},
        {"Hero", "Characters", ObjectShape::Point, {Power(1)}},
        // An enemy's "Item" has no default: it is absent until a designer adds it to a
        // WolfGhost, so that an ordinary enemy carries nothing.
        {"Enemy",
         "Characters",
         ObjectShape::Point,
         {Power(1), Enum("LevelTarget", LevelTarget::None), Enum("EnemyType", EnemyType::Enemy),
          Bool("Pumpkin", false), CarriedItem()}},
        {"Princess", "Characters", ObjectShape::Point, {Power(0), Enum("LevelTarget", LevelTarget::Princess)}},
        {"Weapon", "Items", ObjectShape::Point, WornItemProperties(ItemName::Sword, true)},
        {"Equipment", "Items", ObjectShape::Point, WornItemProperties(ItemName::Shield, false)},
        {"Chest", "Items", ObjectShape::Point, {Enum("LevelTarget", LevelTarget::Chest)}},
        {"Tower", "Items", ObjectShape::Point, {Enum("LevelTarget", LevelTarget::Tower)}},
        {"Trap",
         "Traps",
         ObjectShape::Point,
         {Enum("LevelTarget", LevelTarget::None), Power(-1), Multiplier(),
          Enum("ItemName", ItemName::Thorn), Enum("TrapType", TrapType::Thorn)}},
        {"HandTutorial", "Tutorial", ObjectShape::Point, {Int("Index", 0)}},
        {"TextTutorial", "Tutorial", ObjectShape::Text, {}},
        {"Decoration",
         "Decorations",
         ObjectShape::Point,
         {String("Art", ""), Float("Width", 1.0f, -MaxMeasure, MaxMeasure),
          Float("Height", 1.0f, -MaxMeasure, MaxMeasure), Enum("Motion", MotionType::None),
          Float("Duration", 0.0f, -MaxMeasure, MaxMeasure), Float("Amount", 0.0f, -MaxMeasure, MaxMeasure),
          Float("Delay", 0.0f, -MaxMeasure, MaxMeasure)}},
    };
}

} // namespace

const std::vector<ObjectTypeDeclaration>& ObjectTypeDeclarations() {
    static const std::vector<ObjectTypeDeclaration> types = MakeObjectTypes();
    return types;
}

const ObjectTypeDeclaration* FindObjectType(std::string_view name) {
    const auto& types = ObjectTypeDeclarations();
    const auto it =
        std::find_if(types.begin(), types.end(), [&](const ObjectTypeDeclaration& t) { return t.Name == name; });
    return it == types.end() ? nullptr : &*it;
}

const std::vector<std::string>& LayerNames() {
    static const std::vector<std::string> names{"Floors", "Characters", "Items", "Traps", "Tutorial", "Decorations"};
    return names;
}

const std::vector<PropertyDeclaration>& MapPropertyDeclarations() {
    static const std::vector<PropertyDeclaration> properties = [] {
        // A forgotten target would quietly make the level won at once (None).
        PropertyDeclaration target = Enum("LevelTarget", LevelTarget::None);
        target.Required = true;
        return std::vector<PropertyDeclaration>{target, Int("IndexHandTutorial", 0)};
    }();
    return properties;
}

const std::vector<EnumDeclaration>& LevelEnums() {
    static const std::vector<EnumDeclaration> enums{
        EnumDeclaration::Of<LevelTarget>(), EnumDeclaration::Of<EnemyType>(), EnumDeclaration::Of<ItemType>(),
        EnumDeclaration::Of<ItemName>(),    EnumDeclaration::Of<TrapType>(), EnumDeclaration::Of<MotionType>(),
    };
    return enums;
}

std::string_view TiledTypeName(PropertyKind kind) {
    switch (kind) {
    case PropertyKind::Int: return "int";
    case PropertyKind::Float: return "float";
    case PropertyKind::Bool: return "bool";
    case PropertyKind::String:
    case PropertyKind::Enum: return "string";
    case PropertyKind::Class: return "class";
    }
    return "string";
}

} // namespace brimvale::game
