/*
 * Measures how wide text really comes out by saving a screenshot and finding the first and last
 * columns with light pixels. This needs a black background and only one text showing at a time, so
 * the measuring helper hides each text once it is done. The tests compare those columns with the
 * box or wrap width, turned into pixels.
 */
#include <algorithm>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Text.h"
#include "engine/render/RenderFixture.h"

namespace brimvale::engine::tests {
namespace {

class TextFitTest : public RenderFixture {
protected:
    // The columns of the picture where the text drew anything light.
    std::pair<int, int> InkedColumns(Component& text)
    {
        const auto path = art.Path() / "text.png";
        std::string error;
        EXPECT_TRUE(screen->SaveScreenshot(path, &error)) << error;
        SDL_Surface* image = IMG_Load(path.string().c_str());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(image);
        // Starts from an empty range, so a picture without light pixels gives {width, -1}.
        int first = rgba->w;
        int last = -1;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform.
                // All three colours must be above 200, so the faint edges of glyphs do not count.
                if (row[x * 4] > 200 && row[x * 4 + 1] > 200 && row[x * 4 + 2] > 200) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        SDL_FreeSurface(rgba);
        // The next text measured in the same scene would otherwise be found together with this
        // one.
        text.GetObject().SetActive(false);
        return {first, last};
    }
};

TEST_F(TextFitTest, ATextTooWideShrinksIntoItsBoxDownToItsLeast)
{
    engine.CreateObject("Camera")->AddComponent<Camera>()->Background = Color::Hex(0x000000);
    Object& canvas = MakeCanvas();
    // 400 reference pixels wide in the middle of the 1080 reference: columns 170 to 370 here.
    auto fitted = MakeUi(canvas, "Fitted", {0.5f, 0.5f}, {400, 100}).AddComponent<Text>("Defeat the golden dragon", 40);
    // On a single line the text can only shrink or run out of the box; MinSize lets it go from 40
    // down to 20.
    fitted->Style.Wrap = false;
    fitted->MinSize = 20;
    const auto [left, right] = InkedColumns(*fitted);
    // The box covers columns 170 to 370, with two columns of slack on each side.
    EXPECT_GE(left, 168);
    EXPECT_LE(right, 372);

    // The same text, size and box, but with MinSize left alone.
    auto wide = MakeUi(canvas, "Wide", {0.5f, 0.5f}, {400, 100}).AddComponent<Text>("Defeat the golden dragon", 40);
    wide->Style.Wrap = false;
    const auto [wideLeft, wideRight] = InkedColumns(*wide);
    EXPECT_LT(wideLeft, 160) << "without a least size it keeps its size and runs out of the box";
    EXPECT_GT(wideRight, 380);
}

TEST_F(TextFitTest, AWorldLabelWithAWrapWidthBreaksIntoLinesCentredOnItsPoint)
{
    auto camera = engine.CreateObject("Camera")->AddComponent<Camera>();
    camera->Background = Color::Hex(0x000000);
    camera->LensSize = 5; // 96 pixels a unit on this 540 x 960 picture
    auto hint = engine.CreateObject("Hint")->AddComponent<TextLabel>("Tap the princess: he climbs the stairs", 0.45f);
    hint->WrapWidth = 3; // 288 pixels round the middle: columns 126 to 414
    const auto [left, right] = InkedColumns(*hint);
    // Six columns of slack on each side of 126 and 414.
    EXPECT_GE(left, 120);
    EXPECT_LE(right, 420);
    EXPECT_GT(right - left, 150) << "still a block of text, not a sliver";
}

} // namespace
} // namespace brimvale::engine::tests
