#pragma once

#include <stdexcept>
#include <string>

namespace brimvale::engine {

// A recipe file that cannot be used. The message names the file and the field, e.g.
//   assets/audio/sfx.json: field "Effects[4].Voices[0].Wave": unknown wave "Sin"
class RecipeError : public std::runtime_error {
public:
    explicit RecipeError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace brimvale::engine
