#include "platform/store/DataDirectory.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <string>
#include <system_error>

namespace brimvale::platform {

std::filesystem::path DefaultDataDirectory() {
    // SDL_GetPrefPath needs no SDL_Init, so this works before any window exists.
    if (char* prefPath = SDL_GetPrefPath("Brimvale", "brimvale")) {
        // SDL's paths are UTF-8 on every platform; a char8_t string says so to std::filesystem.
        const std::u8string utf8(reinterpret_cast<const char8_t*>(prefPath));
        SDL_free(prefPath);
        std::filesystem::path folder(utf8);
        // SDL ends the path with a separator; without it the path compares equal to the folder.
        return folder.has_filename() ? folder : folder.parent_path();
    }
    const std::string reason = SDL_GetError();
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    if (error) {
        current = ".";
    }
    spdlog::warn("No data directory from SDL ({}); keeping player data in the current directory {}", reason,
                 current.string());
    return current;
}

std::filesystem::path StoreFile(const std::filesystem::path& dataDir) {
    return dataDir / "player.db";
}

} // namespace brimvale::platform
