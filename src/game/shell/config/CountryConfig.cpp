/*
 * Searches the country list up to twice, first for the requested code in upper case and then for
 * "US". The result points into CountryDatas, so changing that vector can leave it dangling.
 */
#include "game/shell/config/CountryConfig.h"

#include <algorithm>

namespace brimvale::game {

const CountryData* CountryConfig::GetDataByCode(std::string_view countryCode) const
{
    std::string code(countryCode);
    // Only a to z are shifted, whatever the locale: "us" becomes "US".
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    const auto byCode = [this](std::string_view wanted) -> const CountryData* {
        const auto it = std::find_if(CountryDatas.begin(), CountryDatas.end(),
                                     [wanted](const CountryData& d) { return d.Code == wanted; });
        return it == CountryDatas.end() ? nullptr : &*it;
    };
    if (const CountryData* found = byCode(code)) {
        return found;
    }
    return byCode("US");
}

} // namespace brimvale::game
