#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/FrameSystems.h"
#include "engine/input/Clickability.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/PointerState.h"

union SDL_Event;

namespace brimvale::engine {

class Engine;
class Object;
class Renderer;
class Window;

// The engine's input: once per frame it reads SDL's events (quit, window, mouse, the first
// finger, typing, Escape and the phone's back key) and hands the pointer to the UI and then to
// the world. Mouse and touch are one primary pointer. Without a window (headless) it reads no
// events of its own; automation injects them, and injected events take exactly the path of
// real ones, in order, on the next Poll.
class SdlInput : public InputSystem {
public:
    // Positions are screen pixels of the renderer's output.
    SdlInput(Engine& engine, Renderer& renderer, Window* window = nullptr);

    void Poll() override;

    void InjectPointerDown(Vec2 screen);
    void InjectPointerUp(Vec2 screen);
    void InjectMove(Vec2 screen);
    void InjectText(std::string utf8);
    void InjectKey(EditKey key);
    void InjectBack();

    const PointerState& Pointer() const { return pointer_; }
    // The pointer through the main camera; empty without one.
    std::optional<Vec2> PointerWorldPosition() const;
    // Escape or the phone's back key during the last poll.
    bool BackPressed() const override { return back_; }
    // The window was closed or the system asked the app to end; the game loop should stop.
    bool QuitRequested() const { return quit_; }
    std::function<void()> OnQuit;

    void SetWorldHooks(WorldPointerHooks hooks, std::shared_ptr<const LifeToken> owner = {});
    ClickCheck CheckClickable(const Object& object) const;
    PointerRouter& Router() { return router_; }
    Vec2 ScreenSize() const;

private:
    struct Back {};
    using Queued = std::variant<PointerSample, std::string, EditKey, Back>;

    void ReadSdlEvents();
    void Translate(const SDL_Event& event);
    void Process(const Queued& event);

    Engine& engine_;
    Renderer& renderer_;
    Window* window_;
    PointerRouter router_;
    std::vector<Queued> queue_;
    PointerState pointer_;
    std::optional<std::int64_t> finger_; // the finger that is the pointer while it is down
    bool back_ = false;
    bool quit_ = false;
};

} // namespace brimvale::engine
