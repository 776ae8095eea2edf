#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace brimvale::engine::skeleton_json {

// The strict reading the skeleton loader is built on: every problem becomes a SkeletonError
// naming the file and the path of the field, e.g.
//   skeletons/hero.json: field "Animations.Attack.Bones.arm.Rotate[1].Time": expected a number, got a string

using Json = nlohmann::ordered_json;

// Where a value sits: the file as messages show it and the field path inside it.
struct At {
    const std::string* File;
    std::string Path;

    At Field(std::string_view name) const;
    At Element(std::size_t index) const;
};

[[noreturn]] void Fail(const At& at, const std::string& problem);

// "a number", "an object", ... for messages.
std::string Kind(const Json& value);
// Quoted for messages.
std::string Quoted(std::string_view text);

// Parses JSON text, refusing a key repeated within one object (the library would keep the last
// silently).
Json Parse(std::string_view text, const std::string& shownName);

// The fields of one object: an unknown name is refused at once; fields are then asked for by name.
class Fields {
public:
    Fields(const Json& value, At at, std::initializer_list<std::string_view> known);
    Fields(const Json& value, At at, const std::vector<std::string_view>& known);

    const Json* Find(std::string_view name) const;
    const Json& Need(std::string_view name) const;
    At Where(std::string_view name) const { return at_.Field(name); }
    const At& Here() const { return at_; }

    // An optional number in [low, high], `fallback` when absent.
    float Number(std::string_view name, float fallback, double low, double high) const;
    // A required number in [low, high].
    float NeedNumber(std::string_view name, double low, double high) const;

private:
    template <class It>
    void RefuseUnknown(It begin, It end) const;

    const Json& object_;
    At at_;
};

double Number(const Json& value, const At& at, double low, double high);
std::string String(const Json& value, const At& at);
// A string that is not empty.
std::string Name(const Json& value, const At& at);
const Json& Array(const Json& value, const At& at);
const Json& Object(const Json& value, const At& at);

} // namespace brimvale::engine::skeleton_json
