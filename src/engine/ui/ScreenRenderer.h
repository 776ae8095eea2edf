#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/FrameSystems.h"
#include "engine/core/Vec2.h"

namespace brimvale::engine {

class Engine;
class Renderer;
class ScreenScene;
class Window;

// The frame's picture: the world through the main camera (cleared to its background, black
// without a camera), then the canvases over it. The engine calls Render at the end of every
// frame; it draws only when something can see the result, a visible window, so that headless
// runs cost nothing per frame. Screenshots draw on request.
class ScreenRenderer : public RenderSystem {
public:
    // Without a window (headless) frames are drawn only for screenshots.
    ScreenRenderer(Engine& engine, Renderer& renderer, const Window* window = nullptr);

    void Render() override;
    // Draws the current state now, whoever is watching.
    void DrawFrame();
    // Draws the current state and writes it as a PNG; false with the reason in `error`.
    bool SaveScreenshot(const std::filesystem::path& path, std::string* error = nullptr);

    Vec2 ScreenSize() const;
    std::uint64_t FramesDrawn() const { return framesDrawn_; }

private:
    void Compose();
    void Finish();
    void DrawWorld(const ScreenScene& scene);
    void DrawCanvases(const ScreenScene& scene);

    Engine& engine_;
    Renderer& renderer_;
    const Window* window_;
    std::uint64_t framesDrawn_ = 0;
    std::size_t lastShape_ = 0; // of the last frame's scene, to tell a new screen or popup
};

} // namespace brimvale::engine
