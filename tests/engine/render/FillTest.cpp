/*
 * Draws one white image over a black screen, sets how much of it is filled, draws a frame and
 * reads pixels back to see which part is lit. The table test reuses a single image, so each case
 * sets all four fill fields before its frame. The second test counts lit pixels along one row,
 * which pins the place of the edge more closely than the probes do.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"
#include "engine/ui/Image.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

namespace {

class FillTest : public RenderFixture {
protected:
    // A white image over the whole 540 x 960 screen, on black (no camera).
    Image& FullScreenImage()
    {
        Object& canvas = MakeCanvas();
        auto object = canvas.CreateChild("Bar");
        object->AddComponent<UiRect>()->Stretch();
        return *object->AddComponent<Image>(Color::White());
    }

    // Red alone is enough, because the picture holds only white and black; halfway between them is
    // the limit.
    bool Lit(int x, int y) { return renderer->ReadPixel(x, y).R > 0.5f; }
};

} // namespace

TEST_F(FillTest, FillAmountShowsThatPartOfTheImage)
{
    Image& image = FullScreenImage();
    struct Case {
        FillMethod method;
        float amount;
        bool fromEnd;
        bool clockwise;
        std::vector<std::pair<int, int>> lit;
        std::vector<std::pair<int, int>> dark;
    };
    // Probes stay 5 to 10 pixels off the edge. Half of 540 is 270, so x is 265 and 275. Pixel y
    // grows downwards and a vertical fill starts at the bottom, so a quarter from the end covers
    // rows 0 to 239, probed at 230 and 250.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.5f, false, true, {{10, 480}, {265, 480}}, {{275, 480}, {530, 480}}},
        {FillMethod::Horizontal, 0.5f, true, true, {{275, 480}, {530, 480}}, {{10, 480}, {265, 480}}},
        {FillMethod::Vertical, 0.5f, false, true, {{270, 490}, {270, 950}}, {{270, 10}, {270, 470}}},
        {FillMethod::Vertical, 0.25f, true, true, {{270, 10}, {270, 230}}, {{270, 250}, {270, 950}}},
        // Radial sweeps from twelve o'clock: a half turn clockwise is the right half.
        {FillMethod::Radial, 0.5f, false, true, {{400, 200}, {400, 800}}, {{140, 200}, {140, 800}}},
        {FillMethod::Radial, 0.25f, false, true, {{400, 200}}, {{400, 800}, {140, 200}, {140, 800}}},
        {FillMethod::Radial, 0.25f, false, false, {{140, 200}}, {{400, 200}, {400, 800}, {140, 800}}},
        {FillMethod::Radial, 0.75f, false, true, {{400, 200}, {400, 800}, {140, 800}}, {{140, 200}}},
        {FillMethod::Horizontal, 0, false, true, {}, {{10, 480}, {530, 480}}},
        {FillMethod::Horizontal, 1, false, true, {{10, 480}, {530, 480}}, {}},
    };
    for (const Case& c : cases) {
        image.Fill = c.method;
        image.FillAmount = c.amount;
        image.FillFromEnd = c.fromEnd;
        image.FillClockwise = c.clockwise;
        screen->DrawFrame();
        const std::string label = std::to_string(static_cast<int>(c.method)) + " " + std::to_string(c.amount);
        for (const auto& [x, y] : c.lit) {
            EXPECT_TRUE(Lit(x, y)) << label << " at " << x << "," << y;
        }
        for (const auto& [x, y] : c.dark) {
            EXPECT_FALSE(Lit(x, y)) << label << " at " << x << "," << y;
        }
    }
}

TEST_F(FillTest, HalfAHorizontalFillIsHalfTheWidth)
{
    Image& image = FullScreenImage();
    image.Fill = FillMethod::Horizontal;
    image.FillAmount = 0.5f;
    screen->DrawFrame();
    int lit = 0;
    for (int x = 0; x < 540; ++x) {
        lit += Lit(x, 480) ? 1 : 0;
    }
    // Half of 540 columns is 270; one column of slack allows for rounding at the edge.
    EXPECT_NEAR(lit, 270, 1);
}
