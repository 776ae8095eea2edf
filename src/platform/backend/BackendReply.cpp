/*
 * Turns an HTTP status and body into a BackendAnswer and reads from it what ticket renewal needs.
 * ReadReply parses the body and settles success or the error text; RefusesTicket and SessionTicket
 * then work from that answer alone. Members are looked up with find and checked for their kind
 * before use, so an unexpected shape gives an empty or missing value.
 */
#include "platform/backend/BackendReply.h"

#include "engine/json/ReplyJson.h"

namespace brimvale::platform {

namespace {

// A text member of an object, empty when absent or of another kind.
std::string TextOf(const nlohmann::json& object, const char* name)
{
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The pointer leads into `body`, so it is valid only while that object lives unchanged.
const nlohmann::json* ErrorObject(const nlohmann::json& body)
{
    if (!body.is_object()) {
        return nullptr;
    }
    const auto it = body.find("error");
    return it != body.end() && it->is_object() ? &*it : nullptr;
}

// The server's own words when it refused, else the status.
std::string Refusal(int status, const nlohmann::json& body)
{
    if (const nlohmann::json* error = ErrorObject(body)) {
        return "status " + std::to_string(status) + " " + TextOf(*error, "code") + ": " + TextOf(*error, "message");
    }
    return "status " + std::to_string(status);
}

} // namespace

BackendAnswer ReadReply(int status, const std::string& body)
{
    BackendAnswer answer;
    answer.Status = status;
    engine::json::ParsedReply parsed = engine::json::ParseReply(body);
    answer.Body = parsed.Document ? std::move(*parsed.Document) : nlohmann::json();
    // Checked before the shape of the body, so a 502 with an HTML page reads "status 502". Any
    // status but 200 fails, even 204.
    if (status != 200) {
        answer.Error = Refusal(status, answer.Body);
        return answer;
    }
    if (!answer.Body.is_object()) {
        answer.Error = "the answer is not a JSON object";
        return answer;
    }
    answer.Ok = true;
    return answer;
}

bool RefusesTicket(const BackendAnswer& answer)
{
    const nlohmann::json* error = answer.Status == 401 ? ErrorObject(answer.Body) : nullptr;
    return error != nullptr && TextOf(*error, "code") == "invalid_ticket";
}

std::optional<std::string> SessionTicket(const BackendAnswer& answer)
{
    if (!answer.Ok) {
        return std::nullopt;
    }
    const auto ticket = answer.Body.find("sessionTicket");
    if (ticket == answer.Body.end() || !ticket->is_string()) {
        return std::nullopt;
    }
    return ticket->get<std::string>();
}

} // namespace brimvale::platform
