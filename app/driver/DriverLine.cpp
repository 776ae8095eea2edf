/*
 * Parses a command line and checks its arguments, turning each refusal into a DriverError whose
 * text tells the caller what to correct. ReadCommand runs first and vouches for an object with a
 * "cmd" string; handlers then pull out their arguments with the Require helpers, which build on
 * RequireField for presence and add a type or range check of their own.
 */
#include "driver/DriverLine.h"

#include <limits>

#include "engine/json/StrictJson.h"

namespace brimvale::app {

using nlohmann::json;

json ReadCommand(std::string_view line)
{
    using Cause = engine::json::ParseError::Cause;
    engine::json::Json ordered;
    try {
        ordered = engine::json::ParseText(line, "the command");
    } catch (const engine::json::ParseError& error) {
        switch (error.Why()) {
        case Cause::RepeatedKey: throw DriverError("the key \"" + error.Detail() + "\" appears twice in the command");
        case Cause::TooDeep:
            throw DriverError("the command nests more than " + std::to_string(engine::json::MaxNesting) + " deep");
        // These causes leave the switch for the general message below it.
        case Cause::Syntax:
        case Cause::NoFile:
        case Cause::Unreadable: break;
        }
        throw DriverError("not JSON: " + error.Detail());
    }
    if (!ordered.is_object()) {
        throw DriverError("a command is a JSON object");
    }
    const auto cmd = ordered.find("cmd");
    if (cmd == ordered.end() || !cmd->is_string()) {
        throw DriverError("the command has no \"cmd\" string");
    }
    // Handlers take plain nlohmann::json, which sorts its keys, so the order they were written in
    // ends here.
    return json(ordered);
}

// The result refers into `command` and is valid only as long as that lives. A key whose value is
// null counts as present here; the typed helpers then refuse it by its type.
const json& RequireField(const json& command, const char* field)
{
    const auto it = command.find(field);
    if (it == command.end()) {
        throw DriverError(std::string("missing argument \"") + field + "\"");
    }
    return *it;
}

std::string RequireString(const json& command, const char* field)
{
    const json& value = RequireField(command, field);
    if (!value.is_string()) {
        throw DriverError(std::string("argument \"") + field + "\" must be a string");
    }
    return value.get<std::string>();
}

double RequireNumber(const json& command, const char* field)
{
    const json& value = RequireField(command, field);
    // Whole numbers pass too: 3 comes back as 3.0.
    if (!value.is_number()) {
        throw DriverError(std::string("argument \"") + field + "\" must be a number");
    }
    return value.get<double>();
}

std::int32_t RequireInt32(const json& command, const char* field)
{
    const json& value = RequireField(command, field);
    constexpr auto Low = std::numeric_limits<std::int32_t>::min();
    constexpr auto High = std::numeric_limits<std::int32_t>::max();
    // An unsigned value beyond the signed range would wrap to a negative in get<long long>.
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(High)
                                                 : value.is_number_integer() && value.get<std::int64_t>() >= Low &&
                                                       value.get<std::int64_t>() <= High;
    // For example, 2147483647 fits, 2147483648 fails the unsigned comparison, and -5 takes the
    // signed branch and fits. 3.0 is refused, since it is stored as a floating-point value.
    if (!fits) {
        throw DriverError(std::string("\"") + field + "\" must be a 32-bit whole number, got " + value.dump());
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

engine::LocalTime RequireLocalTime(const json& command, const char* field)
{
    const std::string text = RequireString(command, field);
    const auto time = engine::ParseIsoLocalTime(text);
    if (!time) {
        throw DriverError(std::string("\"") + field + "\" must be a local time YYYY-MM-DDTHH:MM:SS, got \"" + text +
                          "\"");
    }
    return *time;
}

} // namespace brimvale::app
