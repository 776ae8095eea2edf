#pragma once

#include <filesystem>

#include "engine/json/JsonError.h"
#include "game/shell/config/CountryConfig.h"

namespace brimvale::game {

// The country list of the picker, from packaged data rather than typed by hand: every
// ISO 3166-1 country of Debian's iso-codes (its JSON list: code and common or short name), in
// alphabetical order of the names, each with its flag from a folder of PNGs named by lower-case
// code (Debian's famfamfam-flag-png). A country the flag set lacks gets NoCountryFlag.
// Throws std::runtime_error naming the file and the package when the data is missing, and
// CountryListError (a std::runtime_error too) with one line naming the file and the field when
// it does not read, e.g.
//   /usr/share/iso-codes/json/iso_3166-1.json: field "3166-1[4].name": expected a string, got a number
class CountryListError : public engine::json::JsonError {
public:
    using JsonError::JsonError;
};

CountryConfig LoadPackagedCountries(const std::filesystem::path& isoCodesFile, const std::filesystem::path& flagDir);

} // namespace brimvale::game
