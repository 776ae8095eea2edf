#include "lib/LevelFiles.h"

#include <algorithm>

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

} // namespace brimvale::game::level_tool
