/*
 * Carries out the showing and hiding shared by all popups. Init caches the canvas group and canvas
 * and has to run before Show, which otherwise finds no group and skips the fade. Show activates
 * the object and tweens alpha to 1, and input opens when the tween completes; Hide undoes this at
 * once, without a fade.
 */
#include "game/shell/popups/Popup.h"

#include "engine/core/Engine.h"
#include "engine/tween/ObjectTweens.h"
#include "game/shell/ConfigController.h"

namespace brimvale::game {

void Popup::Init()
{
    canvasGroup_ = GetObject().GetComponent<engine::CanvasGroup>();
    canvas_ = GetObject().GetComponent<engine::Canvas>();
    // Comes last so that an override can already use CanvasGroup() and Canvas().
    AfterInstantiate();
}

bool Popup::IsShown() const
{
    return GetObject().ActiveSelf();
}

bool Popup::PressBackControl()
{
    ButtonCustom* control = backControl_.Get();
    const engine::CanvasGroup* group = canvasGroup_.Get();
    // A popup without a canvas group has no fade to wait for, so being active is enough.
    if (control == nullptr || !IsShown() || (group != nullptr && !group->Interactable) ||
        !control->IsActiveAndEnabled() || !control->canClick || !control->onClick) {
        return false;
    }
    control->onClick();
    return true;
}

void Popup::Show()
{
    BeforeShow();
    GetObject().SetActive(true);
    engine::CanvasGroup* group = canvasGroup_.Get();
    if (group == nullptr) {
        AfterShown();
        return;
    }
    engine::Handle<engine::CanvasGroup> g = canvasGroup_;
    engine::Handle<Popup> self = engine::HandleTo(this);
    engine::Engine& engine = GetEngine();
    engine.Tweens().Kill(group, false); // a second Show starts the fade again from where it is
    // The start value is read from the group: a fade stopped at alpha 0.4 continues from 0.4
    // towards 1.
    engine.Tweens().Play(engine::Tween::To([g] { return g->Alpha; }, [g](float a) { g->Alpha = a; }, 1.0f,
                                           ConfigController::Game().DurationPopup)
                             .SetTarget(group)
                             .SetAliveCheck([g] { return g.IsAlive(); })
                             .OnComplete([g, self] {
                                 // Input opens before AfterShown, so an override finds the popup
                                 // already interactable.
                                 g->Interactable = true;
                                 if (Popup* popup = self.Get()) {
                                     popup->AfterShown();
                                 }
                             }));
}

// Runs in full on a popup already hidden, as PopupController::HideAll calls it on every registered
// one, so overrides of BeforeHide and AfterHidden must cope with having nothing to undo.
void Popup::Hide()
{
    BeforeHide();
    if (engine::CanvasGroup* group = canvasGroup_.Get()) {
        GetEngine().Tweens().Kill(group, false);
        group->Interactable = false;
        group->Alpha = 0;
    }
    GetObject().SetActive(false);
    AfterHidden();
}

} // namespace brimvale::game
