#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/render/RenderResources.h"

struct SDL_Window;
union SDL_Event;

namespace brimvale::engine {

class Renderer;

struct WindowOptions {
    std::string Title = "Brimvale";
    // In window points; portrait like a phone.
    int Width = 540;
    int Height = 960;
    bool Fullscreen = false;
    // Presenting waits for the display's refresh, which paces the frames.
    bool Vsync = true;
};

// The desktop window the game is shown in, resizable, with its renderer (accelerated when the
// machine has it, software otherwise). Headless runs never make one: they draw with
// Renderer::Offscreen instead. Quitting is the input system's news (closing the window is a
// quit request there); the window only follows whether it can be seen.
class Window {
public:
    // Throws std::runtime_error with SDL's reason when no window can be opened.
    Window(const WindowOptions& options, const RenderResources& resources);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Renderer& GetRenderer() { return *renderer_; }
    SDL_Window* Sdl() const { return window_; }
    std::uint32_t Id() const;

    // False while minimised, hidden or sent to the background: nothing is redrawn then.
    bool IsVisible() const;
    // The game is in the background when the player cannot see it or is not using it: the
    // window hidden, minimised or without the input focus.
    bool InBackground() const;
    // Window and application events, handed over by the input system's poll.
    void HandleEvent(const SDL_Event& event);
    // Output pixels per window point (2 on many high-density screens): mouse positions come in
    // points, drawing is in pixels.
    Vec2 PixelsPerPoint() const;
    // While the window cannot be seen, waits up to `timeoutMs` for an event rather than letting
    // the loop spin with nothing to present. Returns at once when it is visible.
    void WaitWhileHidden(int timeoutMs) const;

private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool inBackground_ = false;
};

} // namespace brimvale::engine
