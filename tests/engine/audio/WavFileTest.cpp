/*
 * Encodes a short clip with EncodeWav and has SDL decode the bytes from memory, so rate, sample
 * format, channel count and samples are checked by a second WAV reader.
 */
#include <cstdint>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/WavFile.h"

namespace brimvale::engine {
namespace {

TEST(WavFile, SdlReadsBackTheSameFormatAndSamples)
{
    PcmClip clip;
    clip.SampleRate = 44100;
    clip.Samples = {0, 1, -1, 32767, -32768, 12345, -54, 300};
    const auto bytes = EncodeWav(clip);

    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data,
                             &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(format.freq, 44100);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    EXPECT_EQ(format.channels, 1);
    std::vector<std::int16_t> samples;
    for (Uint32 i = 0; i + 1 < length; i += 2) {
        // Low byte first: the bytes 0xCA and 0xFF join to 0xFFCA, which the cast turns into -54.
        samples.push_back(static_cast<std::int16_t>(data[i] | (data[i + 1] << 8)));
    }
    SDL_FreeWAV(data);
    EXPECT_EQ(samples, clip.Samples);
}

} // namespace
} // namespace brimvale::engine
