#include "platform/settings/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace brimvale::platform {

Settings Settings::Load(const std::filesystem::path& file)
{
    Settings settings;
    std::ifstream in(file);
    if (!in) {
        return settings;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(file.string() + ": not JSON: " + e.what());
    }
    if (!document.is_object()) {
        throw std::runtime_error(file.string() + ": settings are a JSON object of strings");
    }
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            throw std::runtime_error(file.string() + ": setting \"" + key + "\" must be a string");
        }
        settings.values_[key] = value.get<std::string>();
    }
    return settings;
}

std::string Settings::EnvironmentName(const std::string& key)
{
    std::string name = "BRIMVALE_";
    for (const char c : key) {
        const auto u = static_cast<unsigned char>(c);
        name += std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
    }
    return name;
}

std::optional<std::string> Settings::Get(const std::string& key) const
{
    if (const char* fromEnvironment = std::getenv(EnvironmentName(key).c_str())) {
        return std::string(fromEnvironment);
    }
    const auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::string Settings::GetOr(const std::string& key, const std::string& fallback) const
{
    return Get(key).value_or(fallback);
}

} // namespace brimvale::platform
