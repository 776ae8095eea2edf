#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/StrictJson.h"
#include "game/shell/config/EnumNames.h"
#include "game/shell/config/Vec3.h"

namespace brimvale::game {

// The strict reader behind the configuration files, on the engine's strict JSON reading. A
// configuration mistake must stop start-up with one message naming the file and the field,
// never leave a silent default behind: unknown fields, missing fields, duplicate keys, wrong
// types and unknown enumeration names are all refused.
using Json = engine::json::Json;

// Where a value sits: its file as the message shows it, and its field path inside the file
// ("Worlds[2].Castles[1].Levels[0].Cost"; empty for the whole document).
using JsonLocation = engine::json::Location;

// Throws ConfigError: "<file>: field \"<path>\": <problem>", or "<file>: <problem>".
[[noreturn]] void FailAt(const JsonLocation& at, const std::string& problem);

// Reads and parses one file; a missing file, a syntax error or a key repeated within one
// object throws ConfigError. `shownName` is how messages name the file.
Json ParseConfigFile(const std::filesystem::path& file, const std::string& shownName);

// How messages describe the kind of a JSON value: "a number", "an array", ...
using engine::json::DescribeKind;

// Walks the fields of one JSON object. Each Required or Optional call claims a field name;
// Finish refuses fields nobody claimed, then reports the first missing required field.
class ObjectReader {
public:
    ObjectReader(const Json& value, JsonLocation at);

    template <typename T>
    void Required(std::string_view name, T& out) {
        if (!Take(name, out)) {
            missing_.emplace_back(name);
        }
    }

    // An absent field keeps the record's constructor default.
    template <typename T>
    void Optional(std::string_view name, T& out) {
        Take(name, out);
    }

    void Finish() const;

private:
    template <typename T>
    bool Take(std::string_view name, T& out);

    const Json& object_;
    JsonLocation at_;
    std::vector<std::string> claimed_;
    std::vector<std::string> missing_;
};

void ReadValue(const Json& value, const JsonLocation& at, std::int32_t& out);
void ReadValue(const Json& value, const JsonLocation& at, float& out);
void ReadValue(const Json& value, const JsonLocation& at, bool& out);
void ReadValue(const Json& value, const JsonLocation& at, std::string& out);
void ReadValue(const Json& value, const JsonLocation& at, Vec3& out); // [x, y, z]

// Enumerations are written by name only; their integers are an implementation detail.
template <typename E>
    requires std::is_enum_v<E> && requires { EnumNames<E>::TypeName; }
void ReadValue(const Json& value, const JsonLocation& at, E& out) {
    std::string name;
    ReadValue(value, at, name);
    const auto parsed = EnumFromString<E>(name);
    if (!parsed) {
        FailAt(at, "unknown " + std::string(EnumNames<E>::TypeName) + " \"" + name + "\"");
    }
    out = *parsed;
}

// A record is any type with a ReadFields(ObjectReader&, Record&) overload, found next to it
// by argument-dependent lookup.
template <typename Record>
    requires requires(ObjectReader& reader, Record& record) { ReadFields(reader, record); }
void ReadValue(const Json& value, const JsonLocation& at, Record& out) {
    ObjectReader reader(value, at);
    ReadFields(reader, out);
    reader.Finish();
}

template <typename T>
void ReadValue(const Json& value, const JsonLocation& at, std::vector<T>& out) {
    if (!value.is_array()) {
        FailAt(at, "expected an array, got " + DescribeKind(value));
    }
    out.clear();
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T element{};
        ReadValue(value[i], at.Element(i), element);
        out.push_back(std::move(element));
    }
}

template <typename T>
bool ObjectReader::Take(std::string_view name, T& out) {
    claimed_.emplace_back(name);
    const auto it = object_.find(std::string(name));
    if (it == object_.end()) {
        return false;
    }
    ReadValue(*it, at_.Field(name), out);
    return true;
}

} // namespace brimvale::game
