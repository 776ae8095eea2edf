/*
 * Checks the size read from an SVG's root element in two ways: against the size SDL_image gives
 * when it rasterises each shipped file, and against a table of short snippets with known answers.
 * The table also holds the forms that must give no size at all.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/SvgSize.h"

namespace brimvale::engine::tests {

namespace {

// Binary mode keeps the bytes exactly as they are on disk.
std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// The art cache trusts the root element instead of rasterising each SVG at its own size: for
// every shipped SVG the two must agree, or layout would follow a different size.
TEST(SvgDeclaredSize, AgreesWithSdlImageForEveryShippedSvg)
{
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BRIMVALE_SOURCE_DIR "/assets/art")) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        const std::string bytes = Read(entry.path());
        const std::optional<Vec2> declared = SvgDeclaredSize(bytes);
        ASSERT_TRUE(declared) << entry.path() << " gives its size some other way";
        // SDL reads straight from this memory without copying it, so the string has to outlive the
        // stream.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // A width and height of 0 ask for the SVG's own size. The call leaves the stream open, so
        // it is closed separately.
        SDL_Surface* natural = IMG_LoadSizedSVG_RW(rw, 0, 0);
        SDL_RWclose(rw);
        ASSERT_NE(natural, nullptr) << entry.path();
        EXPECT_EQ(declared->x, static_cast<float>(natural->w)) << entry.path();
        EXPECT_EQ(declared->y, static_cast<float>(natural->h)) << entry.path();
        SDL_FreeSurface(natural);
        ++checked;
    }
    // Without this, a folder holding no SVG would pass with nothing compared.
    EXPECT_GT(checked, 0);
}

TEST(SvgDeclaredSize, ReadsOnlyPlainPixelSizesOfTheRoot)
{
    struct Case {
        const char* Svg;
        std::optional<Vec2> Size;
    };
    // 12.5px rounds up to 13, a whole pixel. The stroke-width and line-height attributes must not
    // be taken for width and height. Percentages, centimetres, a zero, a missing height and a root
    // other than svg all give no size.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="170">)", Vec2{600, 170}},
        {R"(<?xml version="1.0"?><svg width='12.5px' height="8">)", Vec2{13, 8}},
        {R"(<svg stroke-width="3" width="40" line-height="9" height="20">)", Vec2{40, 20}},
        {R"(<svg viewBox="0 0 10 10">)", std::nullopt},
        {R"(<svg width="100%" height="50">)", std::nullopt},
        {R"(<svg width="2cm" height="1cm">)", std::nullopt},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg width="10">)", std::nullopt},
        {R"(<rect width="10" height="10"/>)", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Vec2> size = SvgDeclaredSize(c.Svg);
        // Stops on a mismatch, so that below, a size that was found means the expected one is
        // there to read too.
        ASSERT_EQ(size.has_value(), c.Size.has_value()) << c.Svg;
        if (size) {
            EXPECT_EQ(size->x, c.Size->x) << c.Svg;
            EXPECT_EQ(size->y, c.Size->y) << c.Svg;
        }
    }
}

} // namespace brimvale::engine::tests
