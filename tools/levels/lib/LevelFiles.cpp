#include "lib/LevelFiles.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace brimvale::game::level_tool {

std::vector<std::filesystem::path> LevelFiles(const std::vector<std::string>& paths, std::vector<std::string>& problems)
{
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            std::vector<std::filesystem::path> found;
            for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
                if (entry.is_regular_file() && entry.path().extension() == ".tmj") {
                    found.push_back(entry.path());
                }
            }
            std::sort(found.begin(), found.end());
            if (found.empty()) {
                problems.push_back(path + ": no .tmj level files in this folder");
            }
            files.insert(files.end(), found.begin(), found.end());
        } else if (std::filesystem::exists(path, error)) {
            files.emplace_back(path);
        } else {
            problems.push_back(path + ": file not found");
        }
    }
    return files;
}

std::vector<std::filesystem::path> ListedLevels(const std::filesystem::path& assets, std::vector<std::string>& problems)
{
    const std::filesystem::path config = assets / "config" / "game.json";
    std::ifstream in(config);
    if (!in) {
        problems.push_back(config.string() + ": file not found, so no level counts as listed");
        return {};
    }
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        problems.push_back(config.string() + ": invalid JSON, so no level counts as listed");
        return {};
    }
    if (!json.is_object() || !json.contains("Levels") || !json["Levels"].is_array()) {
        problems.push_back(config.string() + ": no \"Levels\" list, so no level counts as listed");
        return {};
    }
    std::vector<std::filesystem::path> listed;
    for (const nlohmann::json& name : json["Levels"]) {
        if (name.is_string()) {
            listed.push_back(assets / "levels" / name.get<std::string>());
        }
    }
    return listed;
}

bool IsListed(const std::filesystem::path& file, const std::vector<std::filesystem::path>& listed)
{
    std::error_code error;
    return std::any_of(listed.begin(), listed.end(), [&](const std::filesystem::path& entry) {
        return std::filesystem::equivalent(file, entry, error);
    });
}

} // namespace brimvale::game::level_tool
