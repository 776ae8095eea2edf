/*
 * Runs ListedLevels over a table of game.json texts, each written to a temporary folder of its
 * own. The text with no expected problem must give its levels in list order; the others must each
 * give an empty list and a single one-line message.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/LevelFiles.h"
#include "platform/TempFolder.h"

using namespace brimvale;
using namespace brimvale::game::level_tool;

// The level list is read as strictly as the game reads its configuration: a broken game.json
// gives one line naming the file and the field, and no level counts as listed.
TEST(ListedLevels, ABrokenListNamesTheFileAndTheField)
{
    // The brackets are balanced, so the depth of 100, over the limit of 64, is all that is wrong
    // with this text.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Levels": ["a.tmj", "b.tmj"]})", ""},
        {R"({"Levels": ["a.tmj", 7]})", R"(field "Levels[1]": expected a string, got a number)"},
        {R"({"Levels": ["a.tmj", ""]})", R"(field "Levels[1]": must not be empty)"},
        {R"({"Levels": "a.tmj"})", R"(field "Levels": expected an array, got a string)"},
        {R"({"Other": []})", R"(field "Levels": missing)"},
        {R"({"Levels": [], "Levels": []})", "appears twice"},
        {R"({"Levels": )" + deep + "}", "nested more than 64 deep"},
        {R"({"Levels": [)", "not valid JSON"},
    };
    for (const auto& [text, problem] : cases) {
        // Cut to 60 characters because the deeply nested text is over 200 long.
        SCOPED_TRACE(text.substr(0, 60));
        platform::tests::TempFolder assets;
        std::filesystem::create_directories(assets / "config");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // ListedLevels reads it.
        std::ofstream(assets / "config" / "game.json") << text;
        std::vector<std::string> problems;
        const std::vector<std::filesystem::path> listed = ListedLevels(assets.Path(), problems);
        if (problem.empty()) {
            EXPECT_TRUE(problems.empty());
            EXPECT_EQ(listed, (std::vector<std::filesystem::path>{assets / "levels" / "a.tmj", assets / "levels" / "b.tmj"}));
            continue;
        }
        EXPECT_TRUE(listed.empty());
        ASSERT_EQ(problems.size(), 1u);
        const std::string& line = problems.front();
        // Searching backwards from position 0 can match only at the start, so the line must begin
        // with the file's path.
        EXPECT_EQ(line.rfind((assets / "config" / "game.json").string() + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(problem), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_EQ(line.find("json.exception"), std::string::npos) << line;
    }
}
