/*
 * Turns command line paths into level files and finds which levels the game's configuration lists.
 * LevelFiles and ListedLevels report failures by adding lines to the caller's `problems` and do
 * not clear it, so one list can gather lines from both. The result of ListedLevels is meant for
 * IsListed, which compares files on disk and not path texts.
 */
#include "lib/LevelFiles.h"

#include <algorithm>

#include "engine/json/StrictJson.h"

namespace brimvale::game::level_tool {

namespace {

// The level list, read as the game reads its configuration: strictly, one message naming the
// file and the field.
class ListError : public engine::json::JsonError {
public:
    using JsonError::JsonError;
};

} // namespace

// Keeps the order of the arguments and sorts only within a folder; a file named twice is returned
// twice.
std::vector<std::filesystem::path> LevelFiles(const std::vector<std::string>& paths, std::vector<std::string>& problems)
{
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths) {
        // With an error code these queries answer false instead of throwing, so a path that cannot
        // be examined ends up as "file not found".
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            std::vector<std::filesystem::path> found;
            for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
                // Looks at the folder itself, not at folders inside it, and the extension must
                // match in case.
                if (entry.is_regular_file() && entry.path().extension() == ".tmj") {
                    found.push_back(entry.path());
                }
            }
            // Directory iteration has no set order; sorting keeps the output the same from run to
            // run.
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

// The result is all or nothing: one bad element makes the whole list empty, even if earlier names
// were read well.
std::vector<std::filesystem::path> ListedLevels(const std::filesystem::path& assets, std::vector<std::string>& problems)
{
    const std::filesystem::path config = assets / "config" / "game.json";
    const std::string shown = config.string();
    namespace json = engine::json;
    std::vector<std::filesystem::path> listed;
    try {
        const json::Json document = json::ParseFile(config, shown);
        const json::Location top{shown, {}};
        json::Object<ListError>(document, top);
        const auto levels = document.find("Levels");
        if (levels == document.end()) {
            json::Fail<ListError>(top.Field("Levels"), "missing");
        }
        json::Array<ListError>(*levels, top.Field("Levels"));
        for (std::size_t i = 0; i < levels->size(); ++i) {
            // Passing the element's index in the location lets a message point at the exact entry
            // that failed.
            listed.push_back(assets / "levels" / json::Name<ListError>((*levels)[i], top.Field("Levels").Element(i)));
        }
    } catch (const json::ParseError& error) {
        problems.push_back(json::PlainMessage(error) + ", so no level counts as listed");
        return {};
    } catch (const ListError& error) {
        problems.push_back(std::string(error.what()) + ", so no level counts as listed");
        return {};
    }
    return listed;
}

bool IsListed(const std::filesystem::path& file, const std::vector<std::filesystem::path>& listed)
{
    std::error_code error;
    // Asks the file system whether both paths lead to the same file, so a relative and an absolute
    // path match. A listed file that does not exist sets the error code and counts as no match.
    return std::any_of(listed.begin(), listed.end(), [&](const std::filesystem::path& entry) {
        return std::filesystem::equivalent(file, entry, error);
    });
}

} // namespace brimvale::game::level_tool
