#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"

namespace brimvale::engine {
class MixerAudioOutput;
class PhysicsWorld;
class Renderer;
class ScreenRenderer;
class SdlInput;
class Window;
struct RecipeBook;
} // namespace brimvale::engine

namespace brimvale::app {

struct PresentationOptions {
    bool headless = false;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    std::filesystem::path assetDir;
};

// What a player sees, hears and touches, plugged into the engine: the window (or, headless, an
// offscreen picture for screenshots), the input, the physics world, and the sound (none when
// headless: the game then runs silently). Made after the engine, destroyed before it.
class Presentation {
public:
    Presentation(engine::Engine& engine, const PresentationOptions& options);
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;
    ~Presentation();

    engine::ScreenRenderer& Screen() { return *screen_; }
    engine::SdlInput& Input() { return *input_; }
    engine::Window* GetWindow() { return window_.get(); }
    engine::AudioOutput* Audio();
    engine::PhysicsWorld& Physics() { return *physics_; }
    // Width / height of the picture now.
    float Aspect() const;

private:
    engine::Engine& engine_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> offscreen_;
    std::unique_ptr<engine::ScreenRenderer> screen_;
    std::unique_ptr<engine::SdlInput> input_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::RecipeBook> recipes_;
    std::unique_ptr<engine::MixerAudioOutput> audio_;
};

} // namespace brimvale::app
