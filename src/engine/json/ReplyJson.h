#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brimvale::engine::json {

// A document that comes from outside the game's own data files: a service's reply, the settings
// file. Its reader decides what a fault means (a warning, a failed call); this only makes sure
// that nothing the JSON library can throw (a syntax error, a number beyond a double such as
// 1e400, nesting deeper than MaxNesting) leaves as an exception.
struct ParsedReply {
    std::optional<nlohmann::json> Document;
    std::string Problem; // the parser's words when there is no document
};

ParsedReply ParseReply(std::string_view text);

} // namespace brimvale::engine::json
