#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/json/StrictJson.h"
#include "engine/skeleton/SkeletonError.h"

namespace brimvale::engine::skeleton_json {

// The strict reading the skeleton loader is built on: every problem becomes a SkeletonError
// naming the file and the path of the field, e.g.
//   skeletons/hero.json: field "Animations.Attack.Bones.arm.Rotate[1].Time": expected a number, got a string

using json::Json;
using json::Quoted;
using Fields = json::Fields<SkeletonError>;

// Where a value sits. The loader names its file once and starts from {&file, ""}.
struct At : json::Location {
    At(const std::string* file, std::string path) : json::Location{*file, std::move(path)} {}
    At(json::Location place) : json::Location(std::move(place)) {}
};

[[noreturn]] inline void Fail(const json::Location& at, const std::string& problem)
{
    json::Fail<SkeletonError>(at, problem);
}

// "a number", "an object", ... for messages.
inline std::string Kind(const Json& value) { return json::DescribeKind(value); }

// Parses JSON text, refusing a key repeated within one object.
inline Json Parse(std::string_view text, const std::string& shownName)
{
    try {
        return json::ParseText(text, shownName);
    } catch (const json::ParseError& error) {
        throw SkeletonError(error.what());
    }
}

inline double Number(const Json& value, const json::Location& at, double low, double high)
{
    return json::Number<SkeletonError>(value, at, low, high);
}
inline std::string String(const Json& value, const json::Location& at) { return json::String<SkeletonError>(value, at); }
// A string that is not empty.
inline std::string Name(const Json& value, const json::Location& at) { return json::Name<SkeletonError>(value, at); }
inline const Json& Array(const Json& value, const json::Location& at) { return json::Array<SkeletonError>(value, at); }
inline const Json& Object(const Json& value, const json::Location& at) { return json::Object<SkeletonError>(value, at); }

} // namespace brimvale::engine::skeleton_json
