/*
 * Makes a randomly named folder under the system's temporary directory when constructed and
 * deletes it when destroyed, so whatever keeps files open in it should be declared later.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace brimvale::platform::tests {

// A fresh, empty folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        const std::string name = "brimvale-test-" + std::to_string(random()) + "-" + std::to_string(random());
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error code remove_all reports failure instead of throwing, which from a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return path_ / child; }

private:
    std::filesystem::path path_;
};

} // namespace brimvale::platform::tests
