#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace brimvale::platform {

// Addresses, ids and keys of the outside services: a settings file (flat JSON object of string
// values) with environment overrides, so that no service identifier is a constant in code.
// The environment variable for "attribution.token.reward" is BRIMVALE_ATTRIBUTION_TOKEN_REWARD:
// upper case, with every character that is not a letter or digit turned into an underscore.
class Settings {
public:
    Settings() = default;
    // Reads the file; throws std::runtime_error naming the file and the key when it is not a
    // JSON object of strings. A missing file is an empty set of settings.
    static Settings Load(const std::filesystem::path& file);

    void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }
    // The environment's value first, then the file's; none when neither has one.
    std::optional<std::string> Get(const std::string& key) const;
    std::string GetOr(const std::string& key, const std::string& fallback) const;

    static std::string EnvironmentName(const std::string& key);

private:
    std::map<std::string, std::string> values_;
};

} // namespace brimvale::platform
