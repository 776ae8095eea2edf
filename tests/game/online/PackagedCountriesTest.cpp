#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/online/login/PackagedCountries.h"
#include "game/online/rank/DisplayName.h"
#include "platform/TempFolder.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

const std::filesystem::path IsoCodes = "/usr/share/iso-codes/json/iso_3166-1.json";
const std::filesystem::path Flags = "/usr/share/flags/countries/16x11";

std::string ErrorOf(const std::filesystem::path& iso, const std::filesystem::path& flags)
{
    try {
        LoadPackagedCountries(iso, flags);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(PackagedCountries, EveryIsoCountryInNameOrderWithItsFlag)
{
    const CountryConfig countries = LoadPackagedCountries(IsoCodes, Flags);
    ASSERT_GE(countries.CountryDatas.size(), 240u);
    const CountryData* us = countries.GetDataByCode("US");
    ASSERT_NE(us, nullptr);
    EXPECT_EQ(us->Code, "US");
    EXPECT_EQ(us->Name, "United States");
    EXPECT_EQ(std::filesystem::path(us->Icon), Flags / "us.png");
    EXPECT_EQ(countries.GetDataByCode("KR")->Name, "South Korea"); // the common name where there is one
    EXPECT_EQ(countries.GetDataByCode("AQ")->Icon, NoCountryFlag);  // the flag set has none
    for (std::size_t i = 1; i < countries.CountryDatas.size(); ++i) {
        EXPECT_LE(countries.CountryDatas[i - 1].Name, countries.CountryDatas[i].Name);
    }
}

TEST(PackagedCountries, MissingOrBrokenDataNamesTheFileAndThePackage)
{
    platform::tests::TempFolder folder;
    EXPECT_NE(ErrorOf(folder / "none.json", Flags).find("install the Debian package iso-codes"), std::string::npos);
    EXPECT_NE(ErrorOf(IsoCodes, folder / "none").find("famfamfam-flag-png"), std::string::npos);
    std::ofstream(folder / "broken.json") << R"({"3166-1": [{"alpha_2": "usa", "name": "X"}]})";
    EXPECT_NE(ErrorOf(folder / "broken.json", Flags).find("two-letter alpha_2"), std::string::npos);
    std::ofstream(folder / "no-us.json") << R"({"3166-1": [{"alpha_2": "VN", "name": "Viet Nam"}]})";
    EXPECT_NE(ErrorOf(folder / "no-us.json", Flags).find("no entry \"US\""), std::string::npos);
}
