/*
 * Turns down, move and up samples into control signals, drags, focus changes and world taps. Down
 * hit-tests the UI and settles who owns the press; Move may turn that press into a drag or shift
 * the hover; Up ends it as a click, an end of drag or a world release. The three share the state
 * of a single press, which Down sets up and Up clears. Text and keys take a separate path, to
 * whichever control a click last focused.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/ControlSignals.h"
#include "engine/ui/ScreenScene.h"
#include "engine/ui/UiHitTest.h"

namespace brimvale::engine {

namespace {

// A press that travels this far is a drag, no longer a tap: about a finger's wobble.
float DragThreshold(Vec2 screen)
{
    // A screen 2000 pixels high gives 20; below 800 the floor of 8 applies.
    return std::max(8.0f, screen.y * 0.01f);
}

} // namespace

PointerRouter::PointerRouter(Engine& engine) : engine_(engine) {}

void PointerRouter::SetWorldHooks(WorldPointerHooks hooks, std::shared_ptr<const LifeToken> owner)
{
    hooks_ = std::move(hooks);
    // Tells hooks given without an owner, which have no lifetime to check, from hooks whose owner
    // is gone; CallWorld drops only the latter.
    hooksOwned_ = owner != nullptr;
    hooksOwner_ = std::move(owner);
}

void PointerRouter::Route(const PointerSample& sample, Vec2 screen)
{
    switch (sample.Phase) {
    case PointerPhase::Down:
        Down(sample.Position, screen);
        break;
    case PointerPhase::Move:
        Move(sample.Position, screen);
        break;
    case PointerPhase::Up:
        Up(sample.Position, screen, sample.Touch);
        break;
    }
    // Set after the dispatch, so that EventAt in Move still measures the step from the previous
    // sample.
    last_ = sample.Position;
}

void PointerRouter::Down(Vec2 at, Vec2 screen)
{
    if (held_) {
        Up(at, screen, false); // the release was lost (the window lost the mouse): close that press first
    }
    held_ = true;
    pressAt_ = at;
    // Gives the press event a zero delta, however far the pointer jumped to get here.
    last_ = at;
    dragging_ = false;
    clickable_ = true;
    const PointerEvent event = EventAt(at);
    const ScreenScene scene = ScreenScene::Build(engine_, screen);
    const UiHit hit = HitTest(scene, at);
    // A press anywhere but on the focused control, the world included, takes its focus away before
    // the press is signalled.
    if (focused_ && !(focused_ == hit.Target)) {
        Blur();
    }
    pressOnUi_ = hit.OverUi();
    if (!pressOnUi_) {
        SetHover({}, event);
        worldPress_ = true;
        CallWorld(&WorldPointerHooks::OnWorldPointerDown, at, screen);
        return;
    }
    SetHover(hit.Target, event);
    pressed_ = hit.Target;
    // Resolved only after SetHover, whose Leave and Enter handlers may have destroyed the control.
    if (Control* c = pressed_.Get()) {
        ControlSignals::Down(*c, event);
    }
}

void PointerRouter::Move(Vec2 at, Vec2 screen)
{
    const PointerEvent event = EventAt(at);
    // Measured from the press point, so slow slides add up: with a threshold of 20, steps of 3
    // pixels begin a drag at the seventh.
    if (held_ && pressed_ && !dragging_ && (at - pressAt_).Length() > DragThreshold(screen)) {
        BeginDrag(event);
    }
    if (dragging_) {
        if (Control* d = dragger_.Get()) {
            d->OnDrag(event);
        }
    } else if (!held_ || pressOnUi_) {
        // A world press skips this, so sliding it over a control does not enter that control.
        const ScreenScene scene = ScreenScene::Build(engine_, screen);
        SetHover(HitTest(scene, at).Target, event);
    }
    if (held_ && worldPress_) {
        CallWorld(&WorldPointerHooks::OnWorldPointerMove, at, screen);
    }
}

void PointerRouter::Up(Vec2 at, Vec2 screen, bool touch)
{
    if (!held_) {
        return;
    }
    if (at != last_) {
        Move(at, screen); // a release away from the last position first slides there
        // The slide has reported this step already, so the release event carries a zero delta.
        last_ = at;
    }
    const PointerEvent event = EventAt(at);
    held_ = false;
    if (dragging_) {
        if (Control* d = dragger_.Get()) {
            d->OnEndDrag(event);
        }
    }
    // Copied out and cleared before Up and Click are signalled, so their handlers find no press in
    // the router.
    const Handle<Control> pressed = pressed_;
    const bool wasWorldPress = worldPress_;
    pressed_.Reset();
    dragger_.Reset();
    dragging_ = false;
    worldPress_ = false;
    if (Control* c = pressed.Get()) {
        // Decided before Up is signalled, so nothing its handler does to the hover can make or
        // unmake the click.
        const bool over = clickable_ && hovered_ == pressed;
        ControlSignals::Up(*c, event);
        if (over && c->IsAlive() && CanInteract(*c)) {
            ControlSignals::Click(*c, event);
            if (c->IsAlive() && c->TakesFocus() && CanInteract(*c)) {
                Focus(pressed);
            }
        }
    } else if (wasWorldPress) {
        CallWorld(&WorldPointerHooks::OnWorldPointerUp, at, screen);
    }
    if (touch) {
        SetHover({}, event); // a lifted finger hovers over nothing
    }
}

void PointerRouter::SetHover(const Handle<Control>& control, const PointerEvent& event)
{
    if (hovered_ == control) {
        return;
    }
    const Handle<Control> old = hovered_;
    // Stored before Leave is signalled: if that handler changes the hover again, the test below
    // sees it and skips the outdated Enter.
    hovered_ = control;
    if (Control* c = old.Get()) {
        ControlSignals::Leave(*c, event);
    }
    if (Control* c = control.Get(); c != nullptr && hovered_ == control) {
        ControlSignals::Enter(*c, event);
    }
}

void PointerRouter::BeginDrag(const PointerEvent& event)
{
    const Control* pressed = pressed_.Get();
    if (pressed == nullptr) {
        return;
    }
    // Climbs from the pressed object to the root and stops at the nearest control that can take
    // the drag, so a button inside a scrolling list hands the drag to the list.
    for (const Object* o = &pressed->GetObject(); o != nullptr && !dragger_; o = o->Parent()) {
        for (const auto& control : o->GetComponents<Control>()) {
            if (control->HandlesDrag() && CanInteract(*control)) {
                dragger_ = control;
                break;
            }
        }
    }
    if (!dragger_) {
        return; // nothing scrolls here; the press stays a press, sliding on and off its control
    }
    dragging_ = true;
    // Stays false until the next Down, so a drag that returns to its starting control still gives
    // no click.
    clickable_ = false;
    if (!(dragger_ == pressed_)) {
        SetHover({}, event); // the drag took the press away from the control under the finger
    }
    if (Control* d = dragger_.Get()) {
        d->OnBeginDrag(event);
    }
}

void PointerRouter::Focus(const Handle<Control>& control)
{
    if (focused_ == control) {
        return;
    }
    // The old control hears OnBlur before the new one hears OnFocus, and FocusChanged hears false,
    // then true.
    Blur();
    focused_ = control;
    if (Control* c = control.Get()) {
        c->OnFocus();
    }
    if (FocusChanged) {
        FocusChanged(true);
    }
}

void PointerRouter::Blur()
{
    // Asks whether a focus was set, not whether its control still lives, so FocusChanged also
    // hears of a focus lost by destruction.
    if (focused_.Unchecked() == nullptr) {
        return;
    }
    const Handle<Control> was = focused_;
    // Reset before OnBlur runs, so a Blur from inside the handler returns at once.
    focused_.Reset();
    if (Control* c = was.Get()) {
        c->OnBlur();
    }
    if (FocusChanged) {
        FocusChanged(false);
    }
}

void PointerRouter::CheckFocus()
{
    const Control* c = focused_.Get();
    if (focused_.Unchecked() != nullptr && (c == nullptr || !c->IsActiveAndEnabled())) {
        Blur();
    }
}

void PointerRouter::Text(std::string_view utf8)
{
    CheckFocus();
    if (Control* c = focused_.Get()) {
        c->OnTextInput(utf8);
    }
}

void PointerRouter::Key(EditKey key)
{
    CheckFocus();
    if (Control* c = focused_.Get()) {
        // A control gives up the focus by answering true.
        if (c->OnKey(key)) {
            Blur();
        }
    }
}

void PointerRouter::CallWorld(const std::function<void(Vec2)> WorldPointerHooks::*hook, Vec2 at, Vec2 screen)
{
    // Checked at call time: the hooks of a destroyed owner go at the next world event, not at the
    // moment of destruction.
    if (hooksOwned_ && !(hooksOwner_ && hooksOwner_->alive)) {
        hooks_ = {};
        hooksOwned_ = false;
        hooksOwner_.reset();
    }
    const std::function<void(Vec2)> call = hooks_.*hook; // a hook may replace the hooks
    const Handle<Camera> camera = Camera::Main(engine_);
    // Without a main camera there is no world position to give, so the hook is not called.
    if (!call || !camera) {
        return;
    }
    try {
        call(camera->ScreenToWorld(at, screen));
    } catch (...) {
        // A fault in the world's taps drops the hooks, as a faulting component is switched off.
        const std::string name = engine_.GetFaults().NameOf(nullptr, hooksOwner_.get());
        engine_.GetFaults().Report("a world tap of " + (name.empty() ? std::string("no owner") : name));
        hooks_ = {};
        hooksOwned_ = false;
        hooksOwner_.reset();
    }
}

} // namespace brimvale::engine
