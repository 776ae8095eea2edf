#pragma once

#include <string>
#include <string_view>

namespace brimvale::game {

// A display name as the game writes it, "name|CC": the name is the text before the first "|",
// the country the text between the first and the second. A name written by another client
// without "|" is all name and no country.
// The flag shown for a name without a country, and for a country without a packaged flag.
inline constexpr const char* NoCountryFlag = "icons/flag_none.svg";

struct DisplayNameParts {
    std::string Name;
    std::string CountryCode;
};

inline DisplayNameParts SplitDisplayName(std::string_view displayName)
{
    const auto first = displayName.find('|');
    if (first == std::string_view::npos) {
        return {std::string(displayName), {}};
    }
    std::string_view rest = displayName.substr(first + 1);
    return {std::string(displayName.substr(0, first)), std::string(rest.substr(0, rest.find('|')))};
}

} // namespace brimvale::game
