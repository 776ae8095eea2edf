/*
 * Builds the picker's country list from the iso-codes JSON and a folder of flag images. Both paths
 * are tested first, so that missing data gives an error naming the package to install, apart from
 * the errors for a list that does not read. Each entry is then checked and given a name and an
 * icon, and the sorted result must contain "US".
 */
#include "game/online/login/PackagedCountries.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "engine/json/StrictJson.h"
#include "game/online/rank/DisplayName.h"

namespace brimvale::game {

namespace {

// Takes exactly two letters from A to Z: "US" passes, "us" and "USA" fail. The lower-casing of the
// flag's file name relies on this.
bool IsCode(const std::string& code)
{
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

CountryConfig LoadPackagedCountries(const std::filesystem::path& isoCodesFile, const std::filesystem::path& flagDir)
{
    const std::string shown = isoCodesFile.string();
    std::ifstream in(isoCodesFile);
    if (!in) {
        throw std::runtime_error("the country list " + shown +
                                 " cannot be read: install the Debian package iso-codes (make deps)");
    }
    if (!std::filesystem::is_directory(flagDir)) {
        throw std::runtime_error("the flags folder " + flagDir.string() +
                                 " is missing: install the Debian package famfamfam-flag-png (make deps)");
    }
    // The stream served only to find out whether the file opens; ParseFile is given the path.
    in.close();
    namespace json = engine::json;
    json::Json document;
    try {
        document = json::ParseFile(isoCodesFile, shown);
    } catch (const json::ParseError& error) {
        // Rethrown as the type the shape checks below use, so one catch covers a list that does
        // not read.
        throw CountryListError(json::PlainMessage(error) + " (the country list of the Debian package iso-codes)");
    }
    // Only the fields the picker uses are read; iso-codes adds others (alpha_3, flag, ...) as
    // it grows, and those are no mistake.
    const json::Location top{shown, {}};
    json::Object<CountryListError>(document, top);
    const auto list = document.find("3166-1");
    if (list == document.end()) {
        json::Fail<CountryListError>(top, "is not iso-codes' JSON: no \"3166-1\" list");
    }
    const json::Location listAt = top.Field("3166-1");
    json::Array<CountryListError>(*list, listAt);
    CountryConfig config;
    int withoutFlag = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json::Location at = listAt.Element(i);
        const json::Json& entry = json::Object<CountryListError>((*list)[i], at);
        // An absent field gives nullopt and leaves the fallback to the line that asks; a present
        // one must be a string.
        const auto text = [&](const char* field) -> std::optional<std::string> {
            const auto it = entry.find(field);
            if (it == entry.end()) {
                return std::nullopt;
            }
            return json::String<CountryListError>(*it, at.Field(field));
        };
        // A missing code becomes an empty string, which IsCode refuses, so one check covers both
        // cases.
        const std::string code = text("alpha_2").value_or("");
        if (!IsCode(code)) {
            json::Fail<CountryListError>(at.Field("alpha_2"), "must be a two-letter code in capitals, such as \"US\"");
        }
        // The common name wins over the short one. The argument of value_or is evaluated either
        // way, so "name" has its type checked even when it is not used.
        std::string name = text("common_name").value_or(text("name").value_or(""));
        if (name.empty()) {
            json::Fail<CountryListError>(at.Field("name"), "no name for " + code);
        }
        std::string lower = code;
        // Shifts each capital by the distance from 'A' to 'a', so "US" looks for "us.png".
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return static_cast<char>(c - 'A' + 'a'); });
        const std::filesystem::path flag = flagDir / (lower + ".png");
        std::string icon = NoCountryFlag;
        if (std::filesystem::is_regular_file(flag)) {
            // An absolute path keeps working if the current directory changes later.
            icon = std::filesystem::absolute(flag).string();
        } else {
            ++withoutFlag;
        }
        config.CountryDatas.push_back({std::move(name), code, std::move(icon)});
    }
    // Names compare byte by byte, and entries of equal name keep the file's order.
    std::stable_sort(config.CountryDatas.begin(), config.CountryDatas.end(),
                     [](const CountryData& a, const CountryData& b) { return a.Name < b.Name; });
    if (config.GetDataByCode("US") == nullptr) {
        json::Fail<CountryListError>(listAt, "has no entry \"US\", the fallback for unlisted regions");
    }
    spdlog::info("{} countries from {}, {} of them without a flag in {}", config.CountryDatas.size(), shown,
                 withoutFlag, flagDir.string());
    return config;
}

} // namespace brimvale::game
