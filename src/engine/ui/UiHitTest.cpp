/*
 * Finds the node under a screen point and the control that answers for it. HitTest walks the
 * nodes, NearestControl climbs from the node's owner, and CanInteract then climbs again from that
 * control.
 */
#include "engine/ui/UiHitTest.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScreenScene.h"

namespace brimvale::engine {

Handle<Control> NearestControl(const Object& object)
{
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        for (const auto& control : o->GetComponents<Control>()) {
            // A disabled control is passed over, but one that is merely not Interactable is still
            // returned, so the pointer does not go to a control above it.
            if (control->IsEnabled()) {
                return control;
            }
        }
    }
    return {};
}

bool CanInteract(const Control& control)
{
    if (!control.Interactable || !control.IsActiveAndEnabled()) {
        return false;
    }
    for (const Object* o = &control.GetObject(); o != nullptr; o = o->Parent()) {
        for (const auto& group : o->GetComponents<CanvasGroup>()) {
            // Groups on the control's own object count too; a disabled group has no say.
            if (group->IsEnabled() && !group->Interactable) {
                return false;
            }
        }
    }
    return true;
}

UiHit HitTest(const ScreenScene& scene, Vec2 screen)
{
    for (auto layer = scene.Canvases.rbegin(); layer != scene.Canvases.rend(); ++layer) {
        for (auto node = layer->Nodes.rbegin(); node != layer->Nodes.rend(); ++node) {
            if (!node->BlocksPointer || !node->IsPointerTarget() || !node->Covers(screen)) {
                continue;
            }
            UiHit hit;
            hit.Node = &*node;
            hit.Nearest = NearestControl(*node->Owner);
            if (const Control* c = hit.Nearest.Get(); c != nullptr && CanInteract(*c)) {
                hit.Target = hit.Nearest;
            }
            // The first blocking node ends the search even with Target empty, so nodes underneath
            // are not tried.
            return hit;
        }
    }
    return {};
}

} // namespace brimvale::engine
