#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonError.h"

namespace brimvale::engine::json {

// The strict reading every data file of the game goes through. A mistake in a file must stop
// its loading with one message naming the file and the field, never leave a silent default:
// repeated keys, unknown and missing fields and values of the wrong kind are refused. Objects
// keep their document order so that the first offending field reported is the first in the file.
//
// Each reader throws its own error type (derived from JsonError), so the readers below take
// it as their first template argument.
using Json = nlohmann::ordered_json;

template <class Error>
concept ReaderError = std::derived_from<Error, JsonError> && std::constructible_from<Error, const std::string&>;

// Where a value sits: its file as messages show it, and its field path inside the file
// ("Worlds[2].Castles[1].Cost"; empty for the whole document).
struct Location {
    std::string File;
    std::string Path;

    Location Field(std::string_view name) const;
    Location Element(std::size_t index) const;
};

// "<file>: field \"<path>\": <problem>", or "<file>: <problem>" for the whole document.
std::string MessageAt(const Location& at, std::string_view problem);

template <ReaderError Error>
[[noreturn]] void Fail(const Location& at, std::string_view problem) {
    throw Error(MessageAt(at, problem));
}

// How messages describe the kind of a value: "a number", "an array", ...
std::string DescribeKind(const Json& value);
// A number as a person would write it: 0.5, 20000, 0.001.
std::string ShownNumber(double value);
std::string Quoted(std::string_view text);
// Whether an integer value fits an int32_t (a float or a string does not).
bool FitsInt32(const Json& value);

// How deep arrays and objects may nest in any document the game reads. The deepest shipped file
// nests 8 levels; a hostile or broken file nested thousands deep would otherwise overflow the
// stack when the document is copied or checked.
inline constexpr int MaxNesting = 64;

// Why a text could not be made into a document. The message reads
//   "<file>: file not found", "<file>: cannot open the file", "<file>: not valid JSON: <parser's words>",
//   "<file>: field \"<key>\": appears twice in one object",
//   "<file>: field \"<path>\": nested more than 64 deep";
// a reader that words these differently rewords from Why(), Where() and Detail().
class ParseError : public JsonError {
public:
    enum class Cause { NoFile, Unreadable, Syntax, RepeatedKey, TooDeep };

    ParseError(Cause why, Location where, std::string detail);

    Cause Why() const { return why_; }
    // The file; for a repeated key also the full path of the second occurrence.
    const Location& Where() const { return where_; }
    // The parser's own words for a syntax error (a number too large for a double, such as 1e400,
    // is one), the key for a repeated key.
    const std::string& Detail() const { return detail_; }

private:
    Cause why_;
    Location where_;
    std::string detail_;
};

// A ParseError's message as a reader of outside data words it: a syntax error in the parser's
// own words without the library's tag ("<file>: not valid JSON: number overflow parsing '1e400'"),
// any other cause as ParseError says it.
std::string PlainMessage(const ParseError& error);

// nlohmann keeps the last of two equal keys without a word, so a field pasted twice would lose
// one value silently; both parsers refuse the second and throw ParseError.
Json ParseText(std::string_view text, const std::string& shownName);
Json ParseFile(const std::filesystem::path& file, const std::string& shownName);
// The whole file, or nothing when it cannot be opened.
std::optional<std::string> ReadText(const std::filesystem::path& file);

namespace detail {
// Each returns the problem with the value, or nothing when it is good.
std::optional<std::string> ObjectProblem(const Json& value);
std::optional<std::string> ArrayProblem(const Json& value);
std::optional<std::string> StringProblem(const Json& value);
std::optional<std::string> NumberProblem(const Json& value, double low, double high);
std::optional<std::string> WholeNumberProblem(const Json& value, std::int64_t low, std::int64_t high);
std::optional<std::string> UnknownField(const Json& object, std::span<const std::string_view> known);
} // namespace detail

template <ReaderError Error>
const Json& Object(const Json& value, const Location& at) {
    if (auto problem = detail::ObjectProblem(value)) {
        Fail<Error>(at, *problem);
    }
    return value;
}

template <ReaderError Error>
const Json& Array(const Json& value, const Location& at) {
    if (auto problem = detail::ArrayProblem(value)) {
        Fail<Error>(at, *problem);
    }
    return value;
}

template <ReaderError Error>
std::string String(const Json& value, const Location& at) {
    if (auto problem = detail::StringProblem(value)) {
        Fail<Error>(at, *problem);
    }
    return value.get<std::string>();
}

// A string that is not empty.
template <ReaderError Error>
std::string Name(const Json& value, const Location& at) {
    std::string name = String<Error>(value, at);
    if (name.empty()) {
        Fail<Error>(at, "must not be empty");
    }
    return name;
}

// A number in [low, high].
template <ReaderError Error>
double Number(const Json& value, const Location& at, double low, double high) {
    if (auto problem = detail::NumberProblem(value, low, high)) {
        Fail<Error>(at, *problem);
    }
    return value.get<double>();
}

// A whole number in [low, high]; 1.5 is refused as a fraction.
template <ReaderError Error>
std::int64_t WholeNumber(const Json& value, const Location& at, std::int64_t low, std::int64_t high) {
    if (auto problem = detail::WholeNumberProblem(value, low, high)) {
        Fail<Error>(at, *problem);
    }
    return value.get<std::int64_t>();
}

// The fields of one object whose names are all known up front: the constructor refuses a value
// that is not an object and the first field not in `known`; fields are then asked for by name.
template <ReaderError Error>
class Fields {
public:
    Fields(const Json& value, Location at, std::initializer_list<std::string_view> known)
        : object_(value), at_(std::move(at)) {
        RefuseUnknown({known.begin(), known.size()});
    }
    Fields(const Json& value, Location at, const std::vector<std::string_view>& known)
        : object_(value), at_(std::move(at)) {
        RefuseUnknown(known);
    }

    const Json* Find(std::string_view name) const {
        const auto it = object_.find(std::string(name));
        return it == object_.end() ? nullptr : &*it;
    }
    const Json& Need(std::string_view name) const {
        const Json* value = Find(name);
        if (value == nullptr) {
            Fail<Error>(Where(name), "missing");
        }
        return *value;
    }
    Location Where(std::string_view name) const { return at_.Field(name); }
    const Location& Here() const { return at_; }

    // An optional number in [low, high], `fallback` when absent.
    float Number(std::string_view name, float fallback, double low, double high) const {
        const Json* value = Find(name);
        return value == nullptr ? fallback : static_cast<float>(json::Number<Error>(*value, Where(name), low, high));
    }
    // A required number in [low, high].
    float NeedNumber(std::string_view name, double low, double high) const {
        return static_cast<float>(json::Number<Error>(Need(name), Where(name), low, high));
    }

private:
    void RefuseUnknown(std::span<const std::string_view> known) const {
        Object<Error>(object_, at_);
        if (auto unknown = detail::UnknownField(object_, known)) {
            Fail<Error>(Where(*unknown), "unknown field");
        }
    }

    const Json& object_;
    Location at_;
};

} // namespace brimvale::engine::json
