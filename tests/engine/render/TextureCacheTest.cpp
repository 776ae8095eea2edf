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

TEST(TextureCacheSteps, StepsGrowWithTheSize)
{
    const std::pair<int, int> cases[] = {{0, 1}, {7, 7}, {16, 16}, {17, 17}, {33, 34}, {100, 100}, {101, 104},
                                         {1000, 1024}, {1025, 1088}, {9000, 4096}};
    for (const auto& [wanted, raster] : cases) {
        EXPECT_EQ(TextureCache::RoundUpToStep(wanted), raster) << wanted;
    }
}
