/*
 * Opens an SDL window with its renderer and tells whether it can be seen. Construction goes from
 * video system to window to renderer; a later failure undoes the earlier steps itself before
 * throwing, because the destructor does not run for a constructor that throws. Visibility joins
 * SDL's window flags with inBackground_, which HandleEvent keeps; InBackground and WaitWhileHidden
 * build on it.
 */
#include "engine/render/Window.h"

#include <stdexcept>
#include <string>

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "engine/render/Renderer.h"

namespace brimvale::engine {

Window::Window(const WindowOptions& options, const RenderResources& resources)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("the video system did not start: ") + SDL_GetError());
    }
    // Without a display SDL falls back to drawing nowhere; a window nobody can see is a mistake
    // unless that driver was asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY "
                                 "works); run with --headless to play without a window");
    }
    // SDL reads this hint when a texture is created, so it is set before the renderer exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                               options.Height, flags);
    if (window_ == nullptr) {
        // Copied before the clean-up, whose SDL calls could replace the error text.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("the window did not open: " + why);
    }
    const Uint32 vsync = options.Vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (renderer == nullptr) {
        spdlog::info("no accelerated renderer ({}); drawing in software", SDL_GetError());
        // The software fallback is created without the vsync flag, whatever the options say.
        renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("the window has no renderer: " + why);
    }
    renderer_ = std::make_unique<Renderer>(renderer, resources);
}

Window::~Window()
{
    // Released by hand because members are destroyed only after this body, when the window and the
    // video system would already be gone.
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::InBackground() const
{
    // A window in plain view still counts as background once another one has the input focus.
    return !IsVisible() || (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) == 0;
}

std::uint32_t Window::Id() const
{
    return SDL_GetWindowID(window_);
}

bool Window::IsVisible() const
{
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return !inBackground_ && (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::HandleEvent(const SDL_Event& event)
{
    // Phones say "background" through application events; the window flags may not change.
    switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        // Both the "will" and "did" events set the flag, so it is already up at the first of them
        // and repeating it does no harm.
        inBackground_ = true;
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        inBackground_ = false;
        break;
    default:
        break;
    }
}

Vec2 Window::PixelsPerPoint() const
{
    int pw = 0;
    int ph = 0;
    int ww = 0;
    int wh = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window without a size would divide by zero, so it counts as one pixel per point. Otherwise
    // 1080 output pixels across 540 points give 2.
    if (ww <= 0 || wh <= 0) {
        return {1, 1};
    }
    return {static_cast<float>(pw) / static_cast<float>(ww), static_cast<float>(ph) / static_cast<float>(wh)};
}

void Window::WaitWhileHidden(int timeoutMs) const
{
    if (!IsVisible()) {
        // With no event to fill in, SDL only waits and leaves the queue for the input poll.
        SDL_WaitEventTimeout(nullptr, timeoutMs);
    }
}

} // namespace brimvale::engine
