/*
 * Builds the drawing, input, physics and sound of a run around one engine and lends the engine raw
 * pointers to the screen and the input. A single renderer, offscreen or owned by the window,
 * serves both of them. The destructor takes the two pointers back before the objects behind them
 * go, so the engine must still exist then.
 */
#include "Presentation.h"

#include <spdlog/spdlog.h>

#include "engine/audio/MixerAudioOutput.h"
#include "engine/audio/RecipeReader.h"
#include "engine/input/SdlInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/ScreenRenderer.h"

namespace brimvale::app {

namespace {

engine::RenderResources Resources(const std::filesystem::path& assetDir)
{
    const std::filesystem::path fonts = "/usr/share/fonts/truetype/dejavu";
    return engine::RenderResources{assetDir / "art", fonts / "DejaVuSans.ttf", fonts / "DejaVuSans-Bold.ttf"};
}

} // namespace

Presentation::Presentation(engine::Engine& engine, const PresentationOptions& options) : engine_(engine)
{
    const engine::RenderResources resources = Resources(options.assetDir);
    engine::Renderer* renderer = nullptr;
    if (options.headless) {
        offscreen_ = engine::Renderer::Offscreen(options.width, options.height, resources);
        renderer = offscreen_.get();
    } else {
        engine::WindowOptions windowOptions;
        windowOptions.Width = options.width;
        windowOptions.Height = options.height;
        windowOptions.Fullscreen = options.fullscreen;
        window_ = std::make_unique<engine::Window>(windowOptions, resources);
        renderer = &window_->GetRenderer();
    }
    // Headless, window_ is still empty here, so the screen and the input both get a null window
    // and work from the renderer alone.
    screen_ = std::make_unique<engine::ScreenRenderer>(engine, *renderer, window_.get());
    input_ = std::make_unique<engine::SdlInput>(engine, *renderer, window_.get());
    physics_ = std::make_unique<engine::PhysicsWorld>(engine);
    engine.SetRenderer(screen_.get());
    engine.SetInput(input_.get());

    // Recipes are read in every run, so a broken one stops start-up even in tests; they are only
    // turned into sound where there is a device to play it.
    recipes_ = std::make_unique<engine::RecipeBook>(engine::LoadRecipeBook(options.assetDir / "audio"));
    if (!options.headless) {
        // The mixer is built on *recipes_, which is declared before audio_ and so is destroyed
        // after it.
        audio_ = std::make_unique<engine::MixerAudioOutput>(*recipes_);
    }
}

Presentation::~Presentation()
{
    engine_.SetRenderer(nullptr);
    engine_.SetInput(nullptr);
}

engine::AudioOutput* Presentation::Audio()
{
    // Null both when headless and when the mixer found no device, so callers have one case of
    // silence to handle.
    return audio_ && audio_->HasDevice() ? audio_.get() : nullptr;
}

float Presentation::Aspect() const
{
    const engine::Vec2 size = screen_->ScreenSize();
    // A height of 0 would divide by zero; the fallback is the default 540 x 960 picture, 540 / 960
    // = 0.5625.
    return size.y > 0 ? size.x / size.y : 0.5625f;
}

} // namespace brimvale::app
