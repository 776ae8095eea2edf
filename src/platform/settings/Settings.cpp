/*
 * Reads string settings from a JSON file into a map and lets environment variables override them
 * at lookup. The environment is consulted on every Get, not at load, so an override also beats a
 * value given through Set.
 */
#include "platform/settings/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/json/ReplyJson.h"

namespace brimvale::platform {

Settings Settings::Load(const std::filesystem::path& file)
{
    Settings settings;
    std::ifstream in(file);
    if (!in) {
        return settings;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::json::ParsedReply parsed = engine::json::ParseReply(text);
    if (!parsed.Document) {
        throw std::runtime_error(file.string() + ": not JSON: " + parsed.Problem);
    }
    const nlohmann::json document = std::move(*parsed.Document);
    if (!document.is_object()) {
        throw std::runtime_error(file.string() + ": settings are a JSON object of strings");
    }
    // The first value that is not a string aborts the load, so a caller never receives a
    // half-filled set.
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
        // std::isalnum and std::toupper need a value in the unsigned char range; a negative char
        // would be undefined behaviour.
        const auto u = static_cast<unsigned char>(c);
        name += std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
    }
    return name;
}

std::optional<std::string> Settings::Get(const std::string& key) const
{
    // Presence alone decides: a variable set to empty text still hides the file's value.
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
