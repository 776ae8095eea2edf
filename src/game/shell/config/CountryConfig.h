#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brimvale::game {

struct CountryData {
    std::string Name; // shown in the picker
    std::string Code; // two upper-case letters; also the country's leaderboard table
    std::string Icon; // flag picture
};

// The country list of the login screen, in picker order. It holds "US", the fallback for
// regions that are not listed.
struct CountryConfig {
    std::vector<CountryData> CountryDatas;

    // The first entry whose code is `countryCode` in upper case, else the first "US" entry, else
    // none.
    const CountryData* GetDataByCode(std::string_view countryCode) const;
};

} // namespace brimvale::game
