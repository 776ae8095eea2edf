/*
 * Makes the random texts used as session tickets and player ids, and the hash a ticket is stored
 * under. NewSessionTicket and NewPlayerId both draw on RandomHex, which shares the Hex writer with
 * TicketHash.
 */
#include "api/Entropy.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>
#include <vector>

#include <openssl/sha.h>
#include <sys/random.h>

namespace brimvale::server {

namespace {

constexpr std::size_t TicketBytes = 32;

std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(Digits[bytes[i] >> 4]);
        text.push_back(Digits[bytes[i] & 0x0f]);
    }
    return text;
}

} // namespace

std::string RandomHex(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked for, or be interrupted by a signal, so the loop
    // goes on from `filled` until the buffer is full.
    while (filled < count) {
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("the system's entropy source failed");
        }
        filled += static_cast<std::size_t>(got);
    }
    return Hex(bytes.data(), count);
}

std::string NewSessionTicket() {
    return RandomHex(TicketBytes);
}

bool LooksLikeTicket(std::string_view text) {
    // Must match what Hex writes: upper-case digits are refused.
    return text.size() == TicketBytes * 2 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string TicketHash(std::string_view ticket) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    // The hash covers the ticket's 64 characters, not the 32 bytes they stand for. Changing that
    // would leave stored hashes unmatched.
    SHA256(reinterpret_cast<const unsigned char*>(ticket.data()), ticket.size(), digest);
    return Hex(digest, sizeof digest);
}

std::string NewPlayerId() {
    std::string id = RandomHex(8);
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) {
        return static_cast<char>(std::toupper(c));
    });
    return id;
}

} // namespace brimvale::server
