#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brimvale::engine::tests {

inline const char* const kRecipeFolder = BRIMVALE_SOURCE_DIR "/assets/audio";

// Every clip name the game's sound table asks for, in table order (empty names left out).
inline std::vector<std::string> ClipsTheGameNames()
{
    std::ifstream file(BRIMVALE_SOURCE_DIR "/assets/config/sound.json");
    const auto table = nlohmann::json::parse(file);
    std::vector<std::string> clips;
    for (const auto& entry : table.at("SoundDatas")) {
        const auto clip = entry.at("Clip").get<std::string>();
        if (!clip.empty()) {
            clips.push_back(clip);
        }
    }
    return clips;
}

} // namespace brimvale::engine::tests
