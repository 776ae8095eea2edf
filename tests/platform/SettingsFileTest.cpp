#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/settings/Settings.h"

namespace brimvale::platform {
namespace {

// A settings file that does not read stops start-up with one message naming the file, whatever
// the JSON library made of it; before, a number beyond a double escaped as the library's own error.
TEST(SettingsFile, AFileThatDoesNotReadNamesItself)
{
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {R"({"backend.address": 1e400})", "not JSON: [json.exception.out_of_range.406] number overflow"},
        {std::string(100000, '[') + std::string(100000, ']'), "not JSON: nested more than 64 deep"},
        {R"({"backend.address": 8080})", "setting \"backend.address\" must be a string"},
    };
    tests::TempFolder folder;
    const auto file = folder / "settings.json";
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::trunc) << c.text;
        try {
            (void)Settings::Load(file);
            ADD_FAILURE() << "read: " << c.text.substr(0, 40);
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()).rfind(file.string() + ": " + c.problem, 0), 0u) << error.what();
        }
    }
}

} // namespace
} // namespace brimvale::platform
