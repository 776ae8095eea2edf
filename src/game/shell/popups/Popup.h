#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/ui/ButtonCustom.h"

namespace brimvale::game {

// The base of every modal screen. A popup is created once, hidden, and shown again and again;
// its own behaviour goes in the five steps around showing and hiding.
//   hidden (inactive, alpha 0, not interactable)
//   -> Show -> fading in (active, alpha rising, not interactable)
//   -> fade ends -> shown (interactable, AfterShown)
//   Hide from any state -> hidden. A Hide during the fade stops the fade, so a hidden popup
//   never turns interactable later and its AfterShown does not run.
class Popup : public engine::Component {
public:
    engine::CanvasGroup* CanvasGroup() const { return canvasGroup_.Get(); }
    engine::Canvas* Canvas() const { return canvas_.Get(); }

    // Looks up the popup's canvas group and canvas, then AfterInstantiate. Called once.
    void Init();
    void Show();
    void Hide();

    bool IsShown() const;

    // The control the back key presses: the popup's close button. A popup the player must
    // leave by its own buttons (the end-of-level screens and what opens above them) has none,
    // and the back key leaves it alone.
    void SetBackControl(engine::Handle<ButtonCustom> control) { backControl_ = std::move(control); }
    ButtonCustom* BackControl() const { return backControl_.Get(); }
    // Presses the back control as a tap would, when a tap could: the popup faded in, the control
    // active and switched on. Returns whether it did.
    bool PressBackControl();

protected:
    virtual void AfterInstantiate() {}
    virtual void BeforeShow() {}
    virtual void AfterShown() {}
    virtual void BeforeHide() {}
    virtual void AfterHidden() {}

private:
    engine::Handle<engine::CanvasGroup> canvasGroup_;
    engine::Handle<engine::Canvas> canvas_;
    engine::Handle<ButtonCustom> backControl_;
};

} // namespace brimvale::game
