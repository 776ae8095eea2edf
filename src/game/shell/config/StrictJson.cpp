/*
 * Turns parsed JSON into typed values and refuses what does not fit, reporting each problem as a
 * ConfigError. ParseConfigFile translates parser failures, ObjectReader checks an object's set of
 * fields, and the ReadValue overloads check and convert single values. Finish belongs after the
 * object's fields have been claimed, since it judges the object by that record.
 */
#include "game/shell/config/StrictJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/shell/config/ConfigError.h"

namespace brimvale::game {

namespace {

// "[json.exception.parse_error.101] parse error at line 3, ..." -> "parse error at line 3, ..."
std::string WithoutExceptionTag(const std::string& what) {
    // In the example above the first "] " is at 31, so the text from 33 on is kept. The rfind from
    // position 0 tests only the start, so a message without the tag comes back whole.
    const auto end = what.find("] ");
    return what.rfind("[json.exception.", 0) == 0 && end != std::string::npos ? what.substr(end + 2) : what;
}

} // namespace

void FailAt(const JsonLocation& at, const std::string& problem) { engine::json::Fail<ConfigError>(at, problem); }

Json ParseConfigFile(const std::filesystem::path& file, const std::string& shownName) {
    using Cause = engine::json::ParseError::Cause;
    try {
        return engine::json::ParseFile(file, shownName);
    } catch (const engine::json::ParseError& error) {
        switch (error.Why()) {
        // The cases have no break because FailAt leaves by exception.
        case Cause::Syntax: FailAt({shownName, {}}, "invalid JSON, " + WithoutExceptionTag(error.Detail()));
        case Cause::RepeatedKey: FailAt(error.Where(), "field appears twice");
        case Cause::TooDeep:
        case Cause::NoFile:
        case Cause::Unreadable: break;
        }
        // The remaining causes keep the parser's own message but change type, so callers can catch
        // ConfigError alone.
        throw ConfigError(error.what());
    }
}

ObjectReader::ObjectReader(const Json& value, JsonLocation at) : object_(value), at_(std::move(at)) {
    if (!object_.is_object()) {
        FailAt(at_, "expected an object, got " + DescribeKind(object_));
    }
}

// Unknown names are reported before missing ones, so a misspelt "Levls" is shown as written
// instead of as a missing "Levels". Optional fields must be claimed too, or their presence is
// refused here.
void ObjectReader::Finish() const {
    for (const auto& [name, value] : object_.items()) {
        if (std::find(claimed_.begin(), claimed_.end(), name) == claimed_.end()) {
            FailAt(at_.Field(name), "unknown field");
        }
    }
    if (!missing_.empty()) {
        FailAt(at_.Field(missing_.front()), "missing required field");
    }
}

void ReadValue(const Json& value, const JsonLocation& at, std::int32_t& out) {
    if (value.is_number_integer()) {
        // Checked before get, which would narrow silently; 2147483648 is refused.
        if (!engine::json::FitsInt32(value)) {
            FailAt(at, "expected a 32-bit integer, got " + value.dump());
        }
        out = value.get<std::int32_t>();
        return;
    }
    // 3.0 is stored as a float and refused although its value is whole; the message shows the
    // number itself.
    if (value.is_number_float()) {
        FailAt(at, "expected an integer, got " + value.dump());
    }
    FailAt(at, "expected an integer, got " + DescribeKind(value));
}

void ReadValue(const Json& value, const JsonLocation& at, float& out) {
    if (!value.is_number()) {
        FailAt(at, "expected a number, got " + DescribeKind(value));
    }
    // Beyond a float's range the conversion is undefined, so such a number is refused here.
    const double number = value.get<double>();
    // Whole numbers are accepted too, so 5 becomes 5.0f. The negated comparison also refuses a
    // NaN, for which a plain greater-than test would be false.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
        FailAt(at, "expected a number within a float's range, got " + value.dump());
    }
    out = static_cast<float>(number);
}

void ReadValue(const Json& value, const JsonLocation& at, bool& out) {
    if (!value.is_boolean()) {
        FailAt(at, "expected true or false, got " + DescribeKind(value));
    }
    out = value.get<bool>();
}

void ReadValue(const Json& value, const JsonLocation& at, std::string& out) {
    out = engine::json::String<ConfigError>(value, at);
}

void ReadValue(const Json& value, const JsonLocation& at, Vec3& out) {
    if (!value.is_array() || value.size() != 3) {
        const std::string got = value.is_array() ? "an array of " + std::to_string(value.size()) : DescribeKind(value);
        FailAt(at, "expected an array of 3 numbers [x, y, z], got " + got);
    }
    // Each component reports its own index. If y fails, x has already been written, so the target
    // is not left unchanged on error.
    ReadValue(value[0], at.Element(0), out.x);
    ReadValue(value[1], at.Element(1), out.y);
    ReadValue(value[2], at.Element(2), out.z);
}

} // namespace brimvale::game
