/*
 * Saves a small scene of world and UI as a PNG, loads the file again and compares chosen pixels
 * with colours worked out from the layout. Two shorter tests cover a save that fails and the rule
 * that passing time alone draws no frames.
 */
#include <cstring>

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

namespace {

class ScreenshotTest : public RenderFixture {
protected:
    // Copies just the pixel's own bytes into a zeroed value, so it works for 3-byte and 4-byte
    // images and needs no alignment. For a format without alpha SDL reports 255, which becomes 1.
    Color PixelOf(SDL_Surface* image, int x, int y)
    {
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        Uint8 a = 0;
        const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + x * image->format->BytesPerPixel, image->format->BytesPerPixel);
        SDL_GetRGBA(value, image->format, &r, &g, &b, &a);
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

} // namespace

TEST_F(ScreenshotTest, ASmallSceneComesOutInThePng)
{
    // The world: a camera 5 m high on the screen's half height, a 4 m wide sprite at the origin.
    auto camera = engine.CreateObject("Camera")->AddComponent<Camera>();
    camera->Background = Color::Hex(0x0000FF);
    auto hero = engine.CreateObject("Hero");
    // The zero height is taken from the art's 2:1 shape: 4 m wide makes it 2 m high.
    hero->AddComponent<SpriteRenderer>("two_tones.svg", Vec2{4, 0});
    // The UI: a yellow square in the top-left corner and a white caption under it.
    Object& canvas = MakeCanvas();
    // The 1080-wide reference on 540 pixels halves sizes, so 200 units are 100 px, and the offset
    // of 100 units puts the square's corner exactly in the screen's corner.
    Object& badge = MakeUi(canvas, "Badge", {0, 0}, {200, 200}, {100, 100});
    badge.AddComponent<Image>(Color::Hex(0xFFFF00));
    Object& caption = MakeUi(canvas, "Caption", {0.5f, 1}, {1000, 200}, {0, -100});
    caption.AddComponent<Text>("Level 1", 120)->Style.Bold = true;

    const auto path = art.Path() / "shot.png";
    std::string error;
    ASSERT_TRUE(screen->SaveScreenshot(path, &error)) << error;
    SDL_Surface* image = IMG_Load(path.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);

    // 96 px per metre: the sprite spans 4 m = 384 px around the middle, 192 px high.
    struct Probe {
        int x;
        int y;
        Color expected;
        const char* what;
    };
    // The sprite covers rows 384 to 576, so row 360 is clear of it, and the badge ends at 100,
    // short of the probe at 110.
    const Probe probes[] = {
        {270 - 100, 480, Color(1, 0, 0), "left half of the sprite"},
        {270 + 100, 480, Color(0, 1, 0), "right half of the sprite"},
        {270, 480 - 120, Color(0, 0, 1), "above the sprite: the camera's background"},
        {50, 50, Color(1, 1, 0), "the badge, drawn over the world"},
        {110, 110, Color(0, 0, 1), "past the badge (100 x 100 px at this scale)"},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(IsNear(PixelOf(image, p.x, p.y), p.expected)) << p.what;
    }
    // The caption is 200 units high with its middle 100 above the bottom edge, which makes rows
    // 860 to 959. Glyph shapes depend on the font, so nearly white pixels are counted instead of
    // probing fixed places.
    int white = 0;
    for (int y = 860; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            white += IsNear(PixelOf(image, x, y), Color::White(), 0.1f) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 300) << "the caption's glyphs";
    SDL_FreeSurface(image);
}

TEST_F(ScreenshotTest, AScreenshotToAnUnwritablePlaceSaysWhere)
{
    std::string error;
    // The art folder exists but this subfolder was never created, so the file cannot be opened for
    // writing.
    EXPECT_FALSE(screen->SaveScreenshot(art.Path() / "no-such-folder" / "shot.png", &error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

TEST_F(ScreenshotTest, HeadlessFramesDrawNothingUntilAsked)
{
    engine.CreateObject("Camera")->AddComponent<Camera>();
    // Half a second of game time passes here, and the count must still be 0.
    engine.Advance(0.5);
    EXPECT_EQ(screen->FramesDrawn(), 0u);
    screen->DrawFrame();
    EXPECT_EQ(screen->FramesDrawn(), 1u);
}
