#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brimvale::game::testing {

inline std::filesystem::path ShippedConfigDir() {
    return std::filesystem::path(BRIMVALE_SOURCE_DIR "/assets/config");
}

// A private copy of the shipped configuration folder in the temp directory, so a test can
// break one file and load the rest exactly as shipped.
class ScratchConfigFolder {
public:
    ScratchConfigFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("brimvale_config_" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
        std::filesystem::copy(ShippedConfigDir(), path_, std::filesystem::copy_options::recursive);
    }
    ~ScratchConfigFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchConfigFolder(const ScratchConfigFolder&) = delete;
    ScratchConfigFolder& operator=(const ScratchConfigFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // The file's name as the loader's messages show it.
    std::string Shown(std::string_view file) const { return (path_ / file).generic_string(); }

    void Edit(std::string_view file, const std::function<void(nlohmann::ordered_json&)>& change) const {
        nlohmann::ordered_json document;
        {
            std::ifstream in(path_ / file);
            document = nlohmann::ordered_json::parse(in);
        }
        change(document);
        Write(file, document.dump(2));
    }

    void Write(std::string_view file, std::string_view text) const {
        std::ofstream out(path_ / file, std::ios::binary | std::ios::trunc);
        out << text;
    }

    void Remove(std::string_view file) const { std::filesystem::remove(path_ / file); }

private:
    std::filesystem::path path_;
};

} // namespace brimvale::game::testing
