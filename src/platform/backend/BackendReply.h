#pragma once

#include <optional>
#include <string>

#include "platform/backend/BackendClient.h"

namespace brimvale::platform {

// What an HTTP answer of the backend says, read without trusting it: a body that is not JSON,
// nested too deep or shaped unlike the server's own error objects still makes an answer (a
// failed one), never an exception on the client's worker thread.
BackendAnswer ReadReply(int status, const std::string& body);

// Whether the server refused the session ticket (401 with the code "invalid_ticket").
bool RefusesTicket(const BackendAnswer& answer);

// The session ticket a successful login answered with.
std::optional<std::string> SessionTicket(const BackendAnswer& answer);

} // namespace brimvale::platform
