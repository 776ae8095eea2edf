#pragma once

#include <string>

#include "engine/json/JsonError.h"

namespace brimvale::engine {

// A recipe file that cannot be used. The message names the file and the field, e.g.
//   assets/audio/sfx.json: field "Effects[4].Voices[0].Wave": unknown wave "Sin"
class RecipeError : public json::JsonError {
public:
    explicit RecipeError(const std::string& message) : json::JsonError(message) {}
};

} // namespace brimvale::engine
