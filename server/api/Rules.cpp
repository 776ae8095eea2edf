/*
 * Checks the names and ids that come from clients or from the server's setup. The functions keep
 * no state and work on the text alone. Display names are decoded code point by code point, because
 * their limit counts characters and control characters can lie outside ASCII; the other checks
 * work byte by byte.
 */
#include "api/Rules.h"

#include <algorithm>

namespace brimvale::server {

namespace {

// Explicit ranges keep the answer independent of the locale, and a negative char is simply outside
// them.
bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The next code point of valid UTF-8 at `at`, advancing it; nothing for a bad sequence
// (overlong forms, surrogates and values above U+10FFFF included).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // The leading one bits of the first byte give the sequence's length and the rest are its first
    // value bits: 0xC3 means two bytes and starts with 3. A stray continuation byte such as 0x80
    // fits none of the patterns.
    if ((lead & 0xe0) == 0xc0) {
        length = 2;
        value = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        value = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80) {
            return std::nullopt;
        }
        // Each further byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (next & 0x3f);
    }
    // Indexed by length, the least value that needs that many bytes. C0 AF decodes to 0x2F, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Smallest[length] || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) {
        return std::nullopt;
    }
    at += length;
    return value;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

} // namespace

std::optional<std::string> DisplayNameProblem(std::string_view name) {
    if (name.empty()) {
        return "must not be empty";
    }
    std::size_t characters = 0;
    // The loop has no step of its own: NextCodePoint moves `at` on success, and a failure returns
    // at once.
    for (std::size_t at = 0; at < name.size();) {
        const auto c = NextCodePoint(name, at);
        if (!c) {
            return "is not valid UTF-8";
        }
        if (IsControl(*c)) {
            return "must not contain control characters";
        }
        ++characters;
    }
    // Counts code points, so 40 two-byte letters (80 bytes) pass.
    if (characters > MaxDisplayNameLength) {
        return "must be at most " + std::to_string(MaxDisplayNameLength) + " characters long";
    }
    return std::nullopt;
}

std::optional<std::string> CustomIdProblem(std::string_view customId) {
    if (customId.empty()) {
        return "must not be empty";
    }
    if (customId.size() > MaxCustomIdLength) {
        return "must be at most " + std::to_string(MaxCustomIdLength) + " characters long";
    }
    // Bytes from 0x80 up fail whether char is signed (negative, below 0x20) or unsigned (above
    // 0x7f).
    if (!std::all_of(customId.begin(), customId.end(), [](char c) { return c > 0x20 && c < 0x7f; })) {
        return "must be printable ASCII without spaces";
    }
    return std::nullopt;
}

bool IsStatisticName(std::string_view name) {
    if (name == "WORLD" || name == "THANKSGIVING") {
        return true;
    }
    return name.size() == 2 && std::all_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool IsBatchId(std::string_view id) {
    return id.size() >= 16 && id.size() <= 64 &&
           std::all_of(id.begin(), id.end(), [](char c) { return IsAsciiLetterOrDigit(c) || c == '-'; });
}

bool IsTitleId(std::string_view title) {
    return !title.empty() && title.size() <= 32 && std::all_of(title.begin(), title.end(), IsAsciiLetterOrDigit);
}

} // namespace brimvale::server
