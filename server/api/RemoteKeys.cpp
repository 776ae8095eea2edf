/*
 * Holds the table of remote configuration keys and checks a set of values against it.
 * CheckedRemoteValues looks up each key of the object, tests the value by the kind the table
 * gives, and returns the whole set as JSON text. The first failure leaves through Refuse as an
 * ApiError, so a caller gets either a fully checked set or an exception.
 */
#include "api/RemoteKeys.h"

#include <array>
#include <cstdint>

#include "api/ApiError.h"

namespace brimvale::server {

namespace {

// The keys the game registers defaults for, in its order; the game's RemoteConfigController
// reads the thresholds as 32-bit whole numbers and the flags as "true" or "false".
constexpr std::array<RemoteKey, 11> Keys{{
    {"FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS", RemoteValueKind::WholeNumber},
    {"INTERSTITIAL_TIME_LEVEL_COMPLETED", RemoteValueKind::WholeNumber},
    {"COUNT_LEVEL_WIN_SHOW_ADS", RemoteValueKind::WholeNumber},
    {"CURRENT_VERSION_ANDROID", RemoteValueKind::Text},
    {"CURRENT_VERSION_IOS", RemoteValueKind::Text},
    {"IOS_UPDATE_DESCRIPTION", RemoteValueKind::Text},
    {"ANDROID_UPDATE_DESCRIPTION", RemoteValueKind::Text},
    {"ONLY_ADMOB", RemoteValueKind::Flag},
    {"ONLY_ADMOB_ANDROID", RemoteValueKind::Flag},
    {"ONLY_ADMOB_IOS", RemoteValueKind::Flag},
    {"ENABLE_FB_LOGIN_IOS", RemoteValueKind::Flag},
}};

[[noreturn]] void Refuse(const std::string& key, const std::string& problem) {
    throw ApiError(400, "invalid_remote_value", "remote value \"" + key + "\": " + problem);
}

// With the replace handler a text holding invalid UTF-8 is still shown, with substitute
// characters; dump()'s default handler would throw while the refusal is being worded.
std::string Shown(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::span<const RemoteKey> RemoteKeys() {
    return Keys;
}

std::string CheckedRemoteValues(const nlohmann::json& values) {
    if (!values.is_object()) {
        throw ApiError(400, "invalid_remote_value", "remote values must be an object of keys to values");
    }
    for (const auto& [key, value] : values.items()) {
        const RemoteKey* known = nullptr;
        for (const RemoteKey& candidate : Keys) {
            if (candidate.Name == key) {
                known = &candidate;
            }
        }
        if (known == nullptr) {
            Refuse(key, "the game has no such key");
        }
        switch (known->Kind) {
        case RemoteValueKind::WholeNumber:
            // nlohmann keeps parsed non-negative integers as unsigned and negative ones as signed,
            // so each is compared in its own type: 4294967295 fails the first comparison and
            // -2147483649 the second. A number written as 5.0 is a float and is refused as well.
            if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX) ||
                (!value.is_number_unsigned() && (value.get<std::int64_t>() < INT32_MIN || value.get<std::int64_t>() > INT32_MAX))) {
                Refuse(key, "expected a whole number from -2147483648 to 2147483647, got " + Shown(value));
            }
            break;
        case RemoteValueKind::Text:
            if (!value.is_string()) {
                Refuse(key, "expected a text, got " + Shown(value));
            }
            // Counts bytes, not characters: 500 two-byte letters just fit, 334 three-byte ones
            // (1002 bytes) do not.
            if (value.get<std::string>().size() > MaxRemoteTextBytes) {
                Refuse(key, "is longer than " + std::to_string(MaxRemoteTextBytes) + " bytes");
            }
            break;
        case RemoteValueKind::Flag:
            if (!value.is_boolean()) {
                Refuse(key, "expected true or false, got " + Shown(value));
            }
            break;
        }
    }
    // An empty object passes the loop untouched and comes back as "{}".
    return values.dump();
}

} // namespace brimvale::server
