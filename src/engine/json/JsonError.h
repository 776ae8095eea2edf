#pragma once

#include <stdexcept>
#include <string>

namespace brimvale::engine::json {

// What every strict reader's own error derives from, so that a caller that only needs to know
// "this data file is unusable" can catch one type. The message alone names the file and the
// field, e.g.
//   audio/sfx.json: field "Effects[4].Voices[0].Wave": expected a string, got a number
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace brimvale::engine::json
