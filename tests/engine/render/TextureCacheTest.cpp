#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/RenderContext.h"
#include "engine/render/TextureCache.h"
#include "engine/render/RenderFixture.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

namespace {

class TextureCacheTest : public RenderFixture {};

} // namespace

TEST_F(TextureCacheTest, SvgIsRasterisedAtTheSizeItIsDrawnAndReused)
{
    TextureCache& cache = renderer->Art();
    struct Case {
        Vec2 drawn;
        int width;
        int height;
        bool newTexture;
    };
    // The art is 200 x 100, so its raster keeps that shape whatever rectangle it is drawn into.
    const Case cases[] = {
        {{100, 50}, 100, 50, true},
        {{200, 100}, 200, 100, true},
        {{100, 50}, 100, 50, false},  // the same size again: the cached texture
        {{98, 49}, 100, 50, false},   // a nearby size shares the step
        {{100, 100}, 200, 100, false}, // covering a square needs the height: the 200-wide raster
        {{13, 6}, 13, 7, true},        // small sizes are exact
    };
    for (const Case& c : cases) {
        const auto missesBefore = cache.GetStats().Misses;
        const Texture* texture = cache.Get("two_tones.svg", c.drawn);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), c.width) << c.drawn.x << "x" << c.drawn.y;
        EXPECT_EQ(texture->Height(), c.height) << c.drawn.x << "x" << c.drawn.y;
        EXPECT_EQ(cache.GetStats().Misses - missesBefore, c.newTexture ? 1u : 0u) << c.drawn.x << "x" << c.drawn.y;
    }
    EXPECT_EQ(cache.NaturalSize("two_tones.svg"), Vec2(200, 100));
}

TEST_F(TextureCacheTest, DrawingThroughAContextRasterisesAtTheScreenSize)
{
    // Two units drawn at 40 px per unit: an 80 px wide picture, wherever it lands.
    const RenderContext context(*renderer, Affine::Translate({270, 480}) * Affine::Scale(40), 1, false);
    context.DrawArt("two_tones.svg", RectF(-1, -0.5f, 2, 1), Color::White());
    const Texture* texture = renderer->Art().Get("two_tones.svg", {80, 40});
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 80);
    EXPECT_EQ(renderer->Art().GetStats().Misses, 1u);
    EXPECT_TRUE(IsNear(renderer->ReadPixel(250, 480), Color(1, 0, 0)));
    EXPECT_TRUE(IsNear(renderer->ReadPixel(290, 480), Color(0, 1, 0)));
}

TEST_F(TextureCacheTest, ArtThatCannotBeReadDrawsNothing)
{
    art.Write("broken.svg", "this is not an image");
    for (const char* asset : {"missing.svg", "broken.svg"}) {
        EXPECT_EQ(renderer->Art().Get(asset, {64, 64}), nullptr) << asset;
        EXPECT_FALSE(renderer->Art().NaturalSize(asset).has_value()) << asset;
    }
}

namespace {

// The pixels of an offscreen renderer's texture (those can be read back).
std::vector<Uint8> PixelsOf(const Texture& texture)
{
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.Sdl(), nullptr, &pixels, &pitch) != 0) {
        return {};
    }
    std::vector<Uint8> bytes;
    for (int y = 0; y < texture.Height(); ++y) {
        const auto* row = static_cast<const Uint8*>(pixels) + y * pitch;
        bytes.insert(bytes.end(), row, row + texture.Width() * 4);
    }
    SDL_UnlockTexture(texture.Sdl());
    return bytes;
}

} // namespace

// A look ahead at a frame notes the art it needs and rasterises it side by side; what it makes
// is what asking for each piece in turn makes, and the frame then finds all of it.
TEST_F(TextureCacheTest, GatheredArtIsMadeAheadAsAskingForItMakesIt)
{
    art.Write("ring.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="60">
<defs><radialGradient id="g"><stop offset="0" stop-color="#FFD040"/><stop offset="1" stop-color="#3050A0" stop-opacity="0.4"/></radialGradient></defs>
<ellipse cx="45" cy="30" rx="40" ry="26" fill="url(#g)" stroke="#102030" stroke-width="5"/></svg>)svg");
    const std::pair<const char*, Vec2> wanted[] = {
        {"two_tones.svg", {100, 50}}, {"ring.svg", {180, 120}}, {"two_tones.svg", {37, 90}}, {"ring.svg", {45, 30}}};

    TextureCache& cache = renderer->Art();
    cache.BeginGathering();
    for (const auto& [asset, size] : wanted) {
        EXPECT_EQ(cache.Get(asset, size), nullptr) << asset << " is not rasterised while gathering";
    }
    EXPECT_EQ(cache.Get("two_tones.svg", {100, 50}), nullptr); // asked twice, noted once
    EXPECT_EQ(cache.Get("missing.svg", {20, 20}), nullptr);
    cache.EndGathering();
    EXPECT_EQ(cache.GetStats().Misses, 4u);

    RenderResources resources;
    resources.AssetRoot = art.Path();
    auto alone = Renderer::Offscreen(64, 64, resources);
    for (const auto& [asset, size] : wanted) {
        SCOPED_TRACE(std::string(asset) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
        const Texture* gathered = cache.Get(asset, size);
        const Texture* asked = alone->Art().Get(asset, size);
        ASSERT_NE(gathered, nullptr);
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(gathered->Width(), asked->Width());
        EXPECT_EQ(gathered->Height(), asked->Height());
        const std::vector<Uint8> bytes = PixelsOf(*gathered);
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(bytes == PixelsOf(*asked));
    }
    EXPECT_EQ(cache.GetStats().Misses, 4u);
    EXPECT_EQ(cache.GetStats().Hits, 4u);
}

TEST(TextureCacheSteps, StepsGrowWithTheSize)
{
    const std::pair<int, int> cases[] = {{0, 1}, {7, 7}, {16, 16}, {17, 17}, {33, 34}, {100, 100}, {101, 104},
                                         {1000, 1024}, {1025, 1088}, {9000, 4096}};
    for (const auto& [wanted, raster] : cases) {
        EXPECT_EQ(TextureCache::RoundUpToStep(wanted), raster) << wanted;
    }
}
