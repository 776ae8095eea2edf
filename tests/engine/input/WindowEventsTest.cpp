/*
 * Runs the input system and the screen renderer against a real SDL window, where the other input
 * tests inject their events. Events go into SDL's own queue and are picked up by the next engine
 * frame. The tests cover drawing while the window is hidden, the quit request, mouse and key
 * events on their way to a control, and a screenshot read back from disk.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/input/InputFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

namespace {

// A real window on SDL's dummy video driver: no display, but SDL's own event queue, window
// flags and a software renderer behind it.
class WindowEventsTest : public ::testing::Test {
protected:
    WindowEventsTest()
    {
        // Must come before the window is made, because SDL picks its video driver when video
        // starts. The last argument overwrites a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        RenderResources resources;
        resources.RegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        resources.BoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        window = std::make_unique<Window>(WindowOptions{}, resources);
        screen = std::make_unique<ScreenRenderer>(engine, window->GetRenderer(), window.get());
        input = std::make_unique<SdlInput>(engine, window->GetRenderer(), window.get());
        engine.SetRenderer(screen.get());
        engine.SetInput(input.get());
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on failure, so just 1 will do.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // For button presses and releases only, since it fills the button part of the event. The
    // window id ties the event to this window.
    void PushMouse(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->Id();
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }

    Engine engine;
    // Declared before the renderer and the input, which hold a pointer to it, so it is destroyed
    // after them.
    std::unique_ptr<Window> window;
    std::unique_ptr<ScreenRenderer> screen;
    std::unique_ptr<SdlInput> input;
};

} // namespace

TEST_F(WindowEventsTest, AHiddenWindowIsNotRedrawnAndClosingAsksToQuit)
{
    EXPECT_EQ(window->GetRenderer().OutputSize(), Vec2(540, 960));
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(screen->FramesDrawn(), 1u);

    SDL_HideWindow(window->Sdl());
    // Engine time goes on while the window is hidden, but the count of drawn frames must stand
    // still.
    engine.Advance(0.1);
    EXPECT_EQ(screen->FramesDrawn(), 1u);
    SDL_ShowWindow(window->Sdl());
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(screen->FramesDrawn(), 2u);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Pushing only queues the event; the flag changes in the frame that reads it.
    EXPECT_FALSE(input->QuitRequested());
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(input->QuitRequested());
}

TEST_F(WindowEventsTest, SdlMouseAndKeyEventsTakeThePointerPath)
{
    auto canvasObject = engine.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto button = canvasObject->CreateChild("Button");
    button->AddComponent<UiRect>()->SizeDelta = {400, 400};
    std::vector<std::string> log;
    // The button has no image, so the control alone must catch the press.
    auto control = button->AddComponent<RecordingControl>();
    control->log = &log;

    // Press and release wait in the queue together, and a single frame must still raise all four
    // moments in order.
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    PushMouse(SDL_MOUSEBUTTONUP, 270, 480);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    Push(key);
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"Button.enter", "Button.down", "Button.up", "Button.click"}));
    EXPECT_TRUE(input->BackPressed());
    EXPECT_TRUE(input->Pointer().Released);
}

TEST_F(WindowEventsTest, AWindowScreenshotIsTheFrameItShows)
{
    // Nothing else is in the scene, so the whole frame shows this green.
    engine.CreateObject("Camera")->AddComponent<Camera>()->Background = Color::Hex(0x00FF00);
    // The tick count keeps files of different runs apart.
    const auto path = std::filesystem::temp_directory_path() / ("brimvale-window-" + std::to_string(SDL_GetTicks64()) + ".png");
    std::string error;
    ASSERT_TRUE(screen->SaveScreenshot(path, &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded PNG may have another pixel layout; after this a pixel is 32 bits wide and can be
    // read as one Uint32.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    // The first pixel, at the top left.
    SDL_GetRGB(static_cast<const Uint32*>(image->pixels)[0], image->format, &r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(image->w, 540);
    SDL_FreeSurface(image);
    std::filesystem::remove(path);
}
