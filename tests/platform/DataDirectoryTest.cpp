/*
 * Checks where the player's data folder lands: each test points XDG_DATA_HOME at a temporary place
 * through ScopedDataHome, then asks DefaultDataDirectory. The TempFolder is declared before the
 * ScopedDataHome, so the variable is restored before the folder it names goes away.
 */
#include "platform/store/DataDirectory.h"

#include "platform/LogCapture.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace brimvale::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using tests::LogCapture;
using tests::TempFolder;

// On desktop Linux SDL puts per-user data under $XDG_DATA_HOME; pointing it into a test folder
// keeps the tests out of the real home directory.
class ScopedDataHome {
public:
    explicit ScopedDataHome(const fs::path& dataHome) {
        // Copied into a string at once, since the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("XDG_DATA_HOME")) {
            old_ = old;
        }
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    }
    ~ScopedDataHome() {
        // A variable that was not set goes back to unset, not to an empty value.
        if (old_) {
            setenv("XDG_DATA_HOME", old_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

private:
    std::optional<std::string> old_;
};

TEST(DataDirectory, IsTheGamesOwnFolderUnderTheUsersData) {
    TempFolder home;
    ScopedDataHome scoped(home.Path());

    const fs::path folder = DefaultDataDirectory();

    EXPECT_EQ(folder, home / "Brimvale" / "brimvale");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(StoreFile(folder), home / "Brimvale" / "brimvale" / "player.db");
}

TEST(DataDirectory, FallsBackToTheCurrentDirectoryWithAWarning) {
    TempFolder home;
    // With a regular file as the data home no folder can be made beneath it, even by root, whom
    // permissions would not stop.
    std::ofstream(home / "blocked") << "a file where a folder should be";
    ScopedDataHome scoped(home / "blocked");
    LogCapture log;

    EXPECT_EQ(DefaultDataDirectory(), fs::current_path());
    EXPECT_THAT(log.At(spdlog::level::warn), HasSubstr(fs::current_path().string()));
}

} // namespace
} // namespace brimvale::platform
