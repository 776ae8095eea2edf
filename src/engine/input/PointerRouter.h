#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/input/WorldPointerHooks.h"
#include "engine/ui/Control.h"

namespace brimvale::engine {

class Engine;

enum class PointerPhase { Down, Move, Up };

struct PointerSample {
    PointerPhase Phase = PointerPhase::Move;
    Vec2 Position;
    // A finger, which stops hovering when lifted; a mouse stays where it is.
    bool Touch = false;
};

// Hands the pointer first to the UI and only then to the world. A press goes to the topmost
// interactable control under it on a canvas whose groups let the pointer stop there; a press
// that lands on a UI element with no control that may answer is swallowed; only a press that
// meets no UI at all goes to the world hooks. See Control for the order of a control's moments.
// Everything is checked through handles, so a moment may destroy anything.
class PointerRouter {
public:
    explicit PointerRouter(Engine& engine);

    // Hooks bound to an owner are dropped once the owner is destroyed.
    void SetWorldHooks(WorldPointerHooks hooks, std::shared_ptr<const LifeToken> owner = {});

    // One pointer sample on a screen of this size (pixels).
    void Route(const PointerSample& sample, Vec2 screen);
    void Text(std::string_view utf8);
    void Key(EditKey key);
    // Drops the focus of a control that was destroyed or switched off.
    void CheckFocus();

    Handle<Control> Focused() const { return focused_; }
    Handle<Control> Pressed() const { return pressed_; }
    Handle<Control> Hovered() const { return hovered_; }
    bool PressOnUi() const { return pressOnUi_; }

    // Told when a control takes or loses the focus (the platform's text input follows it).
    std::function<void(bool focused)> FocusChanged;

private:
    void Down(Vec2 at, Vec2 screen);
    void Move(Vec2 at, Vec2 screen);
    void Up(Vec2 at, Vec2 screen, bool touch);
    void SetHover(const Handle<Control>& control, const PointerEvent& event);
    void BeginDrag(const PointerEvent& event);
    void Focus(const Handle<Control>& control);
    void Blur();
    void CallWorld(const std::function<void(Vec2)> WorldPointerHooks::*hook, Vec2 at, Vec2 screen);
    PointerEvent EventAt(Vec2 at) const { return {at, pressAt_, at - last_}; }

    Engine& engine_;
    WorldPointerHooks hooks_;
    std::shared_ptr<const LifeToken> hooksOwner_;
    bool hooksOwned_ = false;

    Handle<Control> pressed_;
    Handle<Control> hovered_;
    Handle<Control> dragger_;
    Handle<Control> focused_;
    Vec2 pressAt_{};
    Vec2 last_{};
    bool held_ = false;
    bool pressOnUi_ = false;
    bool worldPress_ = false;
    bool dragging_ = false;
    bool clickable_ = false;
};

} // namespace brimvale::engine
