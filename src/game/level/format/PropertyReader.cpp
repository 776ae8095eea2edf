/*
 * Checks the JSON properties of a map object against the declarations of its type and collects the
 * accepted values. ReadProperties walks the entries, sending plain values through ReadScalar and
 * class values through ReadClass, which runs ReadScalar on the members. A refused entry is
 * reported and skipped, so one pass can report several problems. Two lists of names steer the last
 * step, SetDefaults: those written in the map and those whose value was accepted. It runs after
 * the loop, when both lists are complete.
 */
#include "game/level/format/PropertyReader.h"

#include <algorithm>
#include <cstdint>

namespace brimvale::game {

namespace {

// Returns a pointer into `declarations`, valid while that vector is left unchanged, or null when
// nothing has the name.
const PropertyDeclaration* FindDeclaration(const std::vector<PropertyDeclaration>& declarations,
                                           std::string_view name) {
    const auto it = std::find_if(declarations.begin(), declarations.end(),
                                 [&](const PropertyDeclaration& s) { return s.Name == name; });
    return it == declarations.end() ? nullptr : &*it;
}

using engine::json::Quoted;

// Numbers and strings show themselves, so "2.5" or "\"5\"" says exactly what was written.
std::string Shown(const Json& value) {
    return value.is_primitive() && !value.is_null() ? value.dump() : DescribeKind(value);
}

std::string WithArticle(std::string_view tiledType) {
    return (tiledType == "int" ? "an " : "a ") + std::string(tiledType);
}

// Tiled writes a property as name, type, value and, for custom types, propertytype.
std::string UnexpectedField(const Json& entry) {
    // The first key outside the four ends the search, so an entry with two strange keys is
    // reported for one of them.
    for (const auto& field : entry.items()) {
        const auto& key = field.key();
        if (key != "name" && key != "type" && key != "propertytype" && key != "value") {
            return key;
        }
    }
    return {};
}

// The bound of a number, worded as the reader's other refusals are.
std::string OutOfRange(const PropertyDeclaration& declaration, const Json& value) {
    using engine::json::ShownNumber;
    return "must be from " + ShownNumber(declaration.Low) + " to " + ShownNumber(declaration.High) + ", got " +
           value.dump();
}

// Both bounds are inclusive: with Low 1 and High 10, 1 and 10 pass and 10.5 does not.
bool InRange(const PropertyDeclaration& declaration, double number) {
    return number >= declaration.Low && number <= declaration.High;
}

// Checks one value against a non-class property; empty result means it was good.
std::string ReadScalar(const Json& value, const PropertyDeclaration& declaration, PropertyValue& out) {
    switch (declaration.Kind) {
    case PropertyKind::Int: {
        // The test is on the JSON type, not on the amount, so 5 passes and 5.0 is refused.
        if (!value.is_number_integer()) {
            return "expected an integer, got " + Shown(value);
        }
        // Has to come before the conversions below: a number too large for 64 signed bits would
        // change its value in get and could then pass the range check.
        if (!engine::json::FitsInt32(value)) {
            return "expected a 32-bit integer, got " + value.dump();
        }
        if (!InRange(declaration, static_cast<double>(value.get<std::int64_t>()))) {
            return OutOfRange(declaration, value);
        }
        // The cast picks the alternative that PropertyValues::Int looks for; its Get accepts only
        // the exact stored type.
        out = static_cast<std::int32_t>(value.get<std::int64_t>());
        return {};
    }
    case PropertyKind::Float:
        if (!value.is_number()) {
            return "expected a number, got " + Shown(value);
        }
        // The bounds are compared in double precision, before the value is narrowed to float for
        // storage.
        if (!InRange(declaration, value.get<double>())) {
            return OutOfRange(declaration, value);
        }
        out = static_cast<float>(value.get<double>());
        return {};
    case PropertyKind::Bool:
        if (!value.is_boolean()) {
            return "expected true or false, got " + Shown(value);
        }
        out = value.get<bool>();
        return {};
    case PropertyKind::String:
        if (!value.is_string()) {
            return "expected a string, got " + Shown(value);
        }
        out = value.get<std::string>();
        return {};
    case PropertyKind::Enum: {
        if (!value.is_string()) {
            return "expected a " + declaration.TypeName + " name, got " + Shown(value);
        }
        const auto& name = value.get_ref<const std::string&>();
        if (std::find(declaration.EnumValues.begin(), declaration.EnumValues.end(), name) ==
            declaration.EnumValues.end()) {
            return "unknown " + declaration.TypeName + " " + Quoted(name);
        }
        out = name;
        return {};
    }
    // Reached for a class nested inside a class: ReadProperties sends its own class properties to
    // ReadClass, but ReadClass hands each known member to ReadScalar, which refuses it here.
    case PropertyKind::Class: break;
    }
    return "is a class property";
}

// Every declared property ends up with a value, so that the objects can be built and checked
// further even when one of their properties was refused; a required one that was not
// written at all is reported.
void SetDefaults(const std::vector<PropertyDeclaration>& declarations, const std::vector<std::string>& seen,
                 const std::vector<std::string>& read, PropertyValues& values, std::string_view where,
                 LevelProblems& problems) {
    const auto contains = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const auto& declaration : declarations) {
        // Looks at `seen`, not `read`: in ReadProperties a property that was refused for its type
        // or value has had its own message and is not called missing too.
        if (declaration.Required && !contains(seen, declaration.Name)) {
            problems.Add(where, "property " + Quoted(declaration.Name) + ": missing");
        }
        // Looks at `read`, so a refused value is replaced by the default as well. Class properties
        // get no default; where none was stored, PropertyValues::Class returns null.
        if (declaration.Kind != PropertyKind::Class && !contains(read, declaration.Name)) {
            values.Set(declaration.Name, declaration.Default);
        }
    }
}

// A class value lists only the members a designer changed; the rest take their defaults.
PropertyValues ReadClass(const Json& value, const PropertyDeclaration& declaration, const std::string& at,
                         std::string_view where, LevelProblems& problems) {
    PropertyValues members;
    if (!value.is_object()) {
        problems.Add(where, at + "expected the members of " + declaration.TypeName + ", got " + Shown(value));
        SetDefaults(declaration.Members, {}, {}, members, where, problems);
        return members;
    }
    std::vector<std::string> read;
    for (const auto& [name, memberValue] : value.items()) {
        const PropertyDeclaration* member = FindDeclaration(declaration.Members, name);
        if (member == nullptr) {
            problems.Add(where, at + "member " + Quoted(name) + ": unknown member of " + declaration.TypeName);
            continue;
        }
        PropertyValue memberRead;
        if (auto problem = ReadScalar(memberValue, *member, memberRead); !problem.empty()) {
            problems.Add(where, at + "member " + Quoted(name) + ": " + problem);
            continue;
        }
        members.Set(name, std::move(memberRead));
        read.push_back(name);
    }
    SetDefaults(declaration.Members, read, read, members, where, problems);
    return members;
}

} // namespace

PropertyValues ReadProperties(const Json* properties, const std::vector<PropertyDeclaration>& declarations,
                              std::string_view owner, std::string_view where, LevelProblems& problems) {
    PropertyValues values;
    std::vector<std::string> seen;
    std::vector<std::string> read;
    if (properties != nullptr && !properties->is_array()) {
        problems.Add(where, "\"properties\": expected an array, got " + DescribeKind(*properties));
        // From here on the object is treated as one without properties: the loop is skipped, but
        // defaults are still set and missing required properties still reported.
        properties = nullptr;
    }
    for (std::size_t i = 0; properties != nullptr && i < properties->size(); ++i) {
        const Json& entry = (*properties)[i];
        const std::string index = "\"properties[" + std::to_string(i) + "]\": ";
        // The order matters: each key is known to exist before it is looked up, and name and type
        // are known to be strings before get_ref below, which throws on another type.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("type") ||
            !entry["type"].is_string() || !entry.contains("value")) {
            problems.Add(where, index + "expected a property with a name, a type and a value");
            continue;
        }
        const auto& name = entry["name"].get_ref<const std::string&>();
        const std::string at = "property " + Quoted(name) + ": ";
        if (const auto unexpected = UnexpectedField(entry); !unexpected.empty()) {
            problems.Add(where, at + "unknown field " + Quoted(unexpected));
            continue;
        }
        const PropertyDeclaration* declaration = FindDeclaration(declarations, name);
        if (declaration == nullptr) {
            problems.Add(where, at + "unknown property of " + std::string(owner));
            continue;
        }
        // The first entry of a name stands; a later one is dropped, even if the first was refused
        // for its type or value.
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            problems.Add(where, at + "appears twice");
            continue;
        }
        // Recorded before the type and value are checked, so that a property refused below still
        // counts as written.
        seen.push_back(name);
        const auto& type = entry["type"].get_ref<const std::string&>();
        const std::string_view expectedType = TiledTypeName(declaration->Kind);
        if (type != expectedType) {
            problems.Add(where, at + "expected " + WithArticle(expectedType) + " property, got " + WithArticle(type));
            continue;
        }
        if (entry.contains("propertytype")) {
            const Json& tag = entry["propertytype"];
            const bool tagged = declaration->Kind == PropertyKind::Enum || declaration->Kind == PropertyKind::Class;
            // The string test comes first because get_ref would throw on another type. Only enum
            // and class properties may carry the field, so an int property with a propertytype is
            // refused.
            if (!tag.is_string() || !tagged || tag.get_ref<const std::string&>() != declaration->TypeName) {
                problems.Add(
                    where,
                    at + (tagged ? "expected propertytype " + declaration->TypeName : "expected no propertytype") +
                        ", got " + Shown(tag));
                continue;
            }
        }
        if (declaration->Kind == PropertyKind::Class) {
            // The name is not added to `read`, since SetDefaults passes over classes. A value that
            // ReadClass found faulty is stored too, with defaults in place of the refused members.
            values.SetClass(name, ReadClass(entry["value"], *declaration, at, where, problems));
            continue;
        }
        PropertyValue value;
        if (auto problem = ReadScalar(entry["value"], *declaration, value); !problem.empty()) {
            problems.Add(where, at + problem);
            continue;
        }
        values.Set(name, std::move(value));
        read.push_back(name);
    }
    SetDefaults(declarations, seen, read, values, where, problems);
    return values;
}

} // namespace brimvale::game
