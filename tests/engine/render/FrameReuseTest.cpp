#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace brimvale::engine;

namespace {

constexpr int Width = 64;
constexpr int Height = 48;

// What a frame shows; each field moves one thing, early or late in the drawing order.
struct Scene {
    float SpriteX = 10;    // early: right after the background
    float TriangleX = 30;  // in the middle, clipped
    float TopX = 5;        // late: the last thing drawn
    bool WithTop = true;   // a frame that ends sooner
    bool WithExtra = false; // a frame that goes on longer
    bool Nothing = false;   // a frame that draws nothing at all
};

// A software renderer with one half-transparent texture of its own.
struct Offscreen {
    Offscreen()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        RenderResources resources;
        resources.RegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        resources.BoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        renderer = Renderer::Offscreen(Width, Height, resources);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                pixels[y * surface->pitch / 4 + x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 16), 200,
                                                                 static_cast<Uint8>(y * 16), static_cast<Uint8>(x * 8 + y * 8));
            }
        }
        texture = std::make_unique<Texture>(renderer->Sdl(), surface);
        SDL_FreeSurface(surface);
    }

    void Draw(const Scene& s) const
    {
        if (s.Nothing) {
            return;
        }
        Renderer& r = *renderer;
        r.Clear(Color{0.1f, 0.1f, 0.3f, 1});
        r.FillRect({4, 4, 56, 40}, Color{0.9f, 0.8f, 0.2f, 0.5f});
        const float x = s.SpriteX;
        r.DrawTexture(*texture, {Vec2{x, 8}, Vec2{x + 20, 8}, Vec2{x + 20, 30}, Vec2{x, 30}}, Color{1, 0.5f, 1, 0.8f});
        r.PushClip({20, 10, 30, 30});
        const std::array<Vec2, 3> triangle{Vec2{s.TriangleX, 5}, Vec2{s.TriangleX + 25, 35}, Vec2{s.TriangleX - 10, 40}};
        r.FillPolygon(triangle, Color{0.2f, 0.9f, 0.4f, 0.6f});
        r.PopClip();
        r.FillRect({0, 20, 64, 4}, Color{1, 1, 1, 0.3f});
        if (s.WithTop) {
            r.FillRect({s.TopX, 36, 12, 8}, Color{0.8f, 0.1f, 0.1f, 0.7f});
        }
        if (s.WithExtra) {
            r.DrawTexture(*texture, {Vec2{40, 2}, Vec2{60, 2}, Vec2{60, 18}, Vec2{40, 18}}, Color{1, 1, 1, 1});
        }
    }

    std::vector<Color> Pixels() const
    {
        std::vector<Color> all;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                all.push_back(renderer->ReadPixel(x, y));
            }
        }
        return all;
    }

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Texture> texture;
};

// Where two images differ, as text for the failure message; empty when they are the same.
std::string FirstDifference(const std::vector<Color>& a, const std::vector<Color>& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].R != b[i].R || a[i].G != b[i].G || a[i].B != b[i].B || a[i].A != b[i].A) {
            return "pixel (" + std::to_string(i % Width) + ", " + std::to_string(i / Width) + ")";
        }
    }
    return {};
}

} // namespace

// A renderer that has drawn earlier frames reuses what they share with this one; the image must
// still be, pixel for pixel, what drawing this frame from nothing gives.
TEST(FrameReuse, EveryFrameIsWhatDrawingItFromNothingGives)
{
    Scene moved;
    std::vector<std::pair<const char*, Scene>> frames;
    frames.push_back({"first", Scene{}});
    frames.push_back({"the same again", Scene{}});
    frames.push_back({"the same a third time (one copy)", Scene{}});
    moved.TopX = 30;
    frames.push_back({"the last thing moved", moved});
    moved.TopX = 40;
    frames.push_back({"the last thing moved again", moved});
    moved.SpriteX = 25;
    frames.push_back({"an early thing moved", moved});
    moved.TriangleX = 35;
    frames.push_back({"a clipped thing in the middle moved", moved});
    frames.push_back({"back to the first", Scene{}});
    Scene shorter;
    shorter.WithTop = false;
    frames.push_back({"ending sooner", shorter});
    frames.push_back({"ending sooner again", shorter});
    frames.push_back({"the first again", Scene{}});
    Scene longer;
    longer.WithExtra = true;
    frames.push_back({"going on longer", longer});
    frames.push_back({"going on longer again", longer});
    frames.push_back({"the first once more", Scene{}});
    frames.push_back({"the first yet again", Scene{}});
    Scene nothing;
    nothing.Nothing = true;
    frames.push_back({"nothing drawn", nothing});
    Scene early;
    early.SpriteX = 30;
    frames.push_back({"after nothing, an early thing moved", early});
    frames.push_back({"after nothing, an early thing moved, again", early});

    Offscreen reusing;
    for (const auto& [what, scene] : frames) {
        reusing.Draw(scene);
        reusing.renderer->Present();
        const std::vector<Color> shown = reusing.Pixels();
        reusing.renderer->EndFrame();

        if (scene.Nothing) {
            continue; // the last frame's image stays, as it always did
        }
        Offscreen fresh;
        fresh.Draw(scene);
        fresh.renderer->Present();
        EXPECT_EQ(FirstDifference(shown, fresh.Pixels()), "") << what;
    }
}

// Reading the image halfway through a frame that so far repeats the last one draws what was
// passed over first.
TEST(FrameReuse, ReadingHalfwayThroughARepeatedFrameShowsWhatWasDrawnSoFar)
{
    Offscreen reusing;
    for (int i = 0; i < 3; ++i) {
        reusing.Draw(Scene{});
        reusing.renderer->Present();
        reusing.renderer->EndFrame();
    }
    reusing.renderer->Clear(Color{0.1f, 0.1f, 0.3f, 1});
    reusing.renderer->FillRect({4, 4, 56, 40}, Color{0.9f, 0.8f, 0.2f, 0.5f});
    const std::vector<Color> halfway = reusing.Pixels();

    Offscreen fresh;
    fresh.renderer->Clear(Color{0.1f, 0.1f, 0.3f, 1});
    fresh.renderer->FillRect({4, 4, 56, 40}, Color{0.9f, 0.8f, 0.2f, 0.5f});
    EXPECT_EQ(FirstDifference(halfway, fresh.Pixels()), "");
    EXPECT_GT(halfway[10 * Width + 10].G, 0.3f) << "the panel is drawn over the dark background";
}
