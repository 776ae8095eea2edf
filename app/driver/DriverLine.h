#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/time/LocalTime.h"

namespace brimvale::app {

// A command that cannot be carried out; its message becomes the answer's "error".
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of input as a command: a JSON object with a "cmd" string. A line a test script could
// mean two ways is refused rather than guessed at: a key written twice (which "cmd" would win?),
// nesting deeper than the game's documents may, a number beyond a double.
nlohmann::json ReadCommand(std::string_view line);

// Helpers for handlers: typed arguments with clear messages.
const nlohmann::json& RequireField(const nlohmann::json& command, const char* field);
std::string RequireString(const nlohmann::json& command, const char* field);
double RequireNumber(const nlohmann::json& command, const char* field);
// A whole number that fits 32 bits; a wider one is refused, never cut down.
std::int32_t RequireInt32(const nlohmann::json& command, const char* field);
// A local time written exactly YYYY-MM-DDTHH:MM:SS.
engine::LocalTime RequireLocalTime(const nlohmann::json& command, const char* field);

} // namespace brimvale::app
