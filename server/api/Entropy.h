#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brimvale::server {

// `count` bytes from the operating system's entropy pool (getrandom), as lower-case hex.
std::string RandomHex(std::size_t count);

// A new session ticket: 32 random bytes, 64 hex digits.
std::string NewSessionTicket();
// Whether a text has the form of a ticket, checked before it is hashed and looked up.
bool LooksLikeTicket(std::string_view text);
// What the storage keeps of a ticket: its SHA-256, in hex. A copy of the database gives no one
// a ticket that works.
std::string TicketHash(std::string_view ticket);

// A new player id: 8 random bytes as 16 upper-case hex digits.
std::string NewPlayerId();

} // namespace brimvale::server
