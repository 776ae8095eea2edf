/*
 * Builds the whole WAVE file in memory, header first and samples after, and writes that same
 * buffer to disk. The helpers only append, so the order of calls in EncodeWav is the file layout,
 * and the data size has to be known before the first byte goes in.
 */
#include "engine/audio/WavFile.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace brimvale::engine {

namespace {

// WAVE fields are little-endian whatever the machine.
void PutLittle(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size)
{
    // Lowest byte first: 0x1234 with size 2 gives 0x34, then 0x12.
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
    }
}

void PutTag(std::vector<std::uint8_t>& bytes, std::string_view tag)
{
    for (const char c : tag) {
        bytes.push_back(static_cast<std::uint8_t>(c));
    }
}

} // namespace

std::vector<std::uint8_t> EncodeWav(const PcmClip& clip)
{
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(clip.Samples.size() * bytesPerSample);
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    PutTag(bytes, "RIFF");
    // This size leaves out the RIFF tag and the size field itself, 8 of the 44 header bytes: ten
    // samples make 20 data bytes and 56 here.
    PutLittle(bytes, 36 + dataSize, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutLittle(bytes, 16, 4);
    PutLittle(bytes, 1, 2); // integer PCM
    PutLittle(bytes, channels, 2);
    PutLittle(bytes, rate, 4);
    PutLittle(bytes, rate * channels * bytesPerSample, 4);
    PutLittle(bytes, channels * bytesPerSample, 2);
    PutLittle(bytes, 8 * bytesPerSample, 2);
    PutTag(bytes, "data");
    PutLittle(bytes, dataSize, 4);
    for (const std::int16_t sample : clip.Samples) {
        // The cast keeps the two's complement bits of a negative sample: -2 becomes 0xFFFE, stored
        // as FE FF.
        PutLittle(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

void WriteWavFile(const std::filesystem::path& file, const PcmClip& clip)
{
    const auto bytes = EncodeWav(clip);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state too, so this check also catches it.
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace brimvale::engine
