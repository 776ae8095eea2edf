#include "game/online/login/PackagedCountries.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "game/online/rank/DisplayName.h"

namespace brimvale::game {

namespace {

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
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("3166-1") ||
        !document["3166-1"].is_array()) {
        throw std::runtime_error("the country list " + shown + " is not iso-codes' JSON (an object with a \"3166-1\" list)");
    }
    CountryConfig config;
    int withoutFlag = 0;
    for (const nlohmann::json& entry : document["3166-1"]) {
        const std::string code = entry.is_object() ? entry.value("alpha_2", std::string()) : std::string();
        if (!IsCode(code)) {
            throw std::runtime_error("the country list " + shown + " has an entry without a two-letter alpha_2 code");
        }
        std::string name = entry.value("common_name", entry.value("name", std::string()));
        if (name.empty()) {
            throw std::runtime_error("the country list " + shown + " has no name for " + code);
        }
        std::string lower = code;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return static_cast<char>(c - 'A' + 'a'); });
        const std::filesystem::path flag = flagDir / (lower + ".png");
        std::string icon = NoCountryFlag;
        if (std::filesystem::is_regular_file(flag)) {
            icon = std::filesystem::absolute(flag).string();
        } else {
            ++withoutFlag;
        }
        config.CountryDatas.push_back({std::move(name), code, std::move(icon)});
    }
    std::stable_sort(config.CountryDatas.begin(), config.CountryDatas.end(),
                     [](const CountryData& a, const CountryData& b) { return a.Name < b.Name; });
    if (config.GetDataByCode("US") == nullptr) {
        throw std::runtime_error("the country list " + shown + " has no entry \"US\", the fallback for unlisted regions");
    }
    spdlog::info("{} countries from {}, {} of them without a flag in {}", config.CountryDatas.size(), shown,
                 withoutFlag, flagDir.string());
    return config;
}

} // namespace brimvale::game
