/*
 * Keeps only a hash of the operator's token and decides whether an Authorization header carries
 * the same one. The constructor hashes the token once, and Admits hashes what the caller sent in
 * the same way before comparing. OperatorTokenProblem checks the raw text and is separate: the
 * constructor does not call it.
 */
#include "api/OperatorToken.h"

#include <algorithm>
#include <cctype>

#include <openssl/crypto.h>

#include "api/Entropy.h"

namespace brimvale::server {

namespace {

constexpr std::size_t ShortestToken = 16;

} // namespace

OperatorToken::OperatorToken(std::string_view token) {
    // An empty token leaves hash_ empty, so Set() is false and Admits refuses every header.
    if (!token.empty()) {
        hash_ = TicketHash(token);
    }
}

bool OperatorToken::Admits(std::string_view authorization) const {
    constexpr std::string_view Scheme = "bearer ";
    // The size test must come first, because std::equal reads as many characters of the header as
    // the scheme has.
    if (!Set() || authorization.size() <= Scheme.size() ||
        !std::equal(Scheme.begin(), Scheme.end(), authorization.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        })) {
        return false;
    }
    // Both sides hashed first: equal lengths whatever was sent, so the comparison's time does
    // not depend on the guess.
    const std::string offered = TicketHash(authorization.substr(Scheme.size()));
    return offered.size() == hash_.size() && CRYPTO_memcmp(offered.data(), hash_.data(), hash_.size()) == 0;
}

std::string OperatorTokenProblem(std::string_view token) {
    if (token.size() < ShortestToken) {
        return "the operator token must be at least " + std::to_string(ShortestToken) + " characters long";
    }
    if (!std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7f; })) {
        return "the operator token must be printable ASCII without spaces";
    }
    return {};
}

} // namespace brimvale::server
