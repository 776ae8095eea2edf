#pragma once

#include <string>

#include "engine/json/JsonError.h"

namespace brimvale::game {

// A configuration file that cannot be used. Start-up stops on it; the message alone must
// tell a designer which file and which field to fix, e.g.
//   assets/config/game.json: field "Levels[3]": expected a string, got a number
class ConfigError : public engine::json::JsonError {
public:
    explicit ConfigError(const std::string& message) : engine::json::JsonError(message) {}
};

} // namespace brimvale::game
