/*
 * Parses text into either a document or a description of the problem, stopping through a parser
 * callback once the nesting grows too deep.
 */
#include "engine/json/ReplyJson.h"

#include "engine/json/StrictJson.h"

namespace brimvale::engine::json {

namespace {

struct TooDeep {};

} // namespace

ParsedReply ParseReply(std::string_view text)
{
    using Event = nlohmann::json::parse_event_t;
    const auto guard = [](int depth, Event event, nlohmann::json&) {
        // depth counts the containers already open, so MaxNesting of them pass and the next one
        // throws.
        if ((event == Event::object_start || event == Event::array_start) && depth >= MaxNesting) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        return {nlohmann::json::parse(text, guard), {}};
    } catch (const TooDeep&) {
        return {std::nullopt, "nested more than " + std::to_string(MaxNesting) + " deep"};
    } catch (const nlohmann::json::exception& error) {
        return {std::nullopt, error.what()};
    }
}

} // namespace brimvale::engine::json
