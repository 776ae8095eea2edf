#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/PcmClip.h"

namespace brimvale::engine {

// A clip as a RIFF WAVE file (16-bit PCM, mono): the form SDL_mixer loads from memory, and
// the form a person can listen to with any player.
std::vector<std::uint8_t> EncodeWav(const PcmClip& clip);

// Throws std::runtime_error naming the file when it cannot be written.
void WriteWavFile(const std::filesystem::path& file, const PcmClip& clip);

} // namespace brimvale::engine
