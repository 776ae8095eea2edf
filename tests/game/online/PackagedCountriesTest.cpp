/*
 * Checks the loading of the country list from the ISO 3166-1 JSON and flag images installed on the
 * system, so the tests need both packages on the machine that runs them. The good path loads the
 * real data and looks countries up by code. The failing paths go through ErrorOf, which turns the
 * thrown error into text, and the tests then search that text for the file, field or package it
 * has to name.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/online/login/PackagedCountries.h"
#include "game/online/rank/DisplayName.h"
#include "platform/TempFolder.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

const std::filesystem::path IsoCodes = "/usr/share/iso-codes/json/iso_3166-1.json";
const std::filesystem::path Flags = "/usr/share/flags/countries/16x11";

// An empty result means the load succeeded, which fails the callers' searches for a message. Only
// std::runtime_error is caught; an exception of another type leaves the helper and fails the test.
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
    // A lower bound rather than an exact count, since the list belongs to the installed package
    // and may grow.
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
    // One path is wrong at a time, so the message can only come from the part under test.
    EXPECT_NE(ErrorOf(folder / "none.json", Flags).find("install the Debian package iso-codes"), std::string::npos);
    EXPECT_NE(ErrorOf(IsoCodes, folder / "none").find("famfamfam-flag-png"), std::string::npos);
}

// A list that does not read stops with one line naming the file and the field, never with the
// JSON library's own words.
TEST(PackagedCountries, ABrokenListNamesTheFileAndTheField)
{
    // With the enclosing object this nests 101 levels, past the limit of 64, while the brackets
    // still balance, so depth is the only thing wrong with the text.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const std::pair<std::string, std::string> cases[] = {
        {R"({"3166-1": [{"alpha_2": "usa", "name": "X"}]})", R"(field "3166-1[0].alpha_2": must be a two-letter code)"},
        {R"({"3166-1": [{"alpha_2": "US", "name": 5}]})", R"(field "3166-1[0].name": expected a string, got a number)"},
        {R"({"3166-1": [{"alpha_2": "US", "common_name": null, "name": "X"}]})",
         R"(field "3166-1[0].common_name": expected a string, got null)"},
        {R"({"3166-1": [{"alpha_2": "US"}]})", R"(field "3166-1[0].name": no name for US)"},
        {R"({"3166-1": ["US"]})", R"(field "3166-1[0]": expected an object, got a string)"},
        {R"({"3166-1": [{"alpha_2": "VN", "name": "Viet Nam"}]})", R"(field "3166-1": has no entry "US")"},
        {R"({"countries": []})", R"(no "3166-1" list)"},
        {R"({"3166-1": [], "3166-1": []})", "appears twice"},
        {R"({"3166-1": )" + deep + "}", "nested more than 64 deep"},
        {R"({"3166-1": [1e400]})", "not valid JSON"},
    };
    platform::tests::TempFolder folder;
    const std::filesystem::path file = folder / "iso.json";
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before ErrorOf reads it. Truncating keeps a longer earlier case from leaving its tail
        // behind.
        std::ofstream(file, std::ios::trunc) << text;
        const std::string error = ErrorOf(file, Flags);
        // rfind from position 0 can match only at the start, so the path has to open the message.
        EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(problem), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    }
}
