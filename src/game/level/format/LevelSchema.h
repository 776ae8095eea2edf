#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// What a level map may contain: its layers, its object types with their custom properties
// and defaults, and the map's own properties. The reader checks maps against these tables,
// and the Tiled project (assets/levels/brimvale.tiled-project with its object types file)
// offers designers the same types, so a test holds the two together.

// A property's kind, named after the Tiled property type it is stored as: enums are Tiled
// strings tagged with their enum's name ("propertytype"), classes are Tiled class values.
enum class PropertyKind { Int, Float, Bool, String, Enum, Class };

// A property's value once read. Enum values keep their name; the record that uses them
// converts. A property that the object's type declares but the object leaves out has its
// default: Tiled writes only the properties a designer changed.
using PropertyValue = std::variant<std::int32_t, float, bool, std::string>;

struct PropertyDeclaration {
    std::string Name;
    PropertyKind Kind = PropertyKind::Int;
    std::string TypeName;                         // the enum's or the class's name
    std::span<const std::string_view> EnumValues; // for Enum: the names in declared order
    std::vector<PropertyDeclaration> Members;     // for Class
    PropertyValue Default;                        // unused for Class: absent until authored
    bool Required = false;                        // the map must state it; no default applies
    // The range an Int or Float value must lie in. Every number play computes with has a
    // bound, so that no sum of powers can overflow and no speed or time can hang a level.
    double Low = DefaultLow;
    double High = DefaultHigh;

    static constexpr double DefaultLow = -2147483648.0;
    static constexpr double DefaultHigh = 2147483647.0;
};

// How the object is drawn in Tiled: most things are points (the spot they stand on); a hint
// text is a text object (its box and its words).
enum class ObjectShape { Point, Text };

struct ObjectTypeDeclaration {
    std::string Name;  // the object's "type" in the map
    std::string Layer; // the one layer it may sit in
    ObjectShape Shape = ObjectShape::Point;
    std::vector<PropertyDeclaration> Properties;
};

// Every object type, in the order the project lists them.
const std::vector<ObjectTypeDeclaration>& ObjectTypeDeclarations();
const ObjectTypeDeclaration* FindObjectType(std::string_view name);

// The object layers, in their usual order from back to front.
const std::vector<std::string>& LayerNames();

// The map's own properties (the level's target and tutorial start step).
const std::vector<PropertyDeclaration>& MapPropertyDeclarations();

// The Tiled class of an item carried by an enemy (the enemy's "Item" property).
inline constexpr std::string_view CarriedItemClass = "CarriedItem";

// An enumeration as the project declares it: its name and its values in order.
struct EnumDeclaration {
    std::string_view Name;
    std::span<const std::string_view> Values;

    template <typename E>
    static EnumDeclaration Of() {
        return {EnumNames<E>::TypeName, EnumNames<E>::Names};
    }
};

// The enumerations the level properties use.
const std::vector<EnumDeclaration>& LevelEnums();

// The Tiled type a property kind is stored as: "int", "float", "bool", "string" or "class".
std::string_view TiledTypeName(PropertyKind kind);

} // namespace brimvale::game
