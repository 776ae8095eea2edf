/*
 * Predicts whether a press at the centre of an object would reach the control that serves it, and
 * explains the first obstacle found. The checks run from the object's own state through its
 * control and canvas groups to a hit test on a freshly built scene. ScreenCentre is filled in once
 * the object is found in that scene, so later failures still carry it.
 */
#include "engine/input/Clickability.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScreenScene.h"
#include "engine/ui/UiHitTest.h"

namespace brimvale::engine {

std::string ObjectPath(const Object& object)
{
    const Object* parent = object.Parent();
    return parent == nullptr ? object.Name() : ObjectPath(*parent) + "/" + object.Name();
}

ClickCheck CheckClickable(const Engine& engine, const Object& object, Vec2 screen)
{
    ClickCheck check;
    const std::string path = ObjectPath(object);
    if (!object.IsAlive() || !object.ActiveInHierarchy()) {
        check.Reason = path + " is not active in the hierarchy";
        return check;
    }
    const ScreenScene scene = ScreenScene::Build(engine, screen);
    const UiNode* node = scene.Find(object);
    if (node == nullptr) {
        check.Reason = path + " is not on an active canvas";
        return check;
    }
    check.ScreenCentre = node->ToScreen.Apply(node->Local.Centre());
    // The control may sit on an ancestor, as with a label inside a button, so the checks below
    // name the control's path when it is the cause.
    const Handle<Control> control = NearestControl(object);
    if (!control) {
        check.Reason = path + " has no control on it or above it";
        return check;
    }
    const std::string controlPath = ObjectPath(control->GetObject());
    if (!control->Interactable) {
        check.Reason = "the control on " + controlPath + " is not interactable";
        return check;
    }
    // Starts at the control's object, not at the one asked about, and climbs to the root. One
    // enabled group that is not interactable is enough to block the press.
    for (const Object* o = &control->GetObject(); o != nullptr; o = o->Parent()) {
        for (const auto& group : o->GetComponents<CanvasGroup>()) {
            if (group->IsEnabled() && !group->Interactable) {
                check.Reason = "the canvas group on " + ObjectPath(*o) + " is not interactable";
                return check;
            }
        }
    }
    // Tested before the hit test so that an off-screen centre gets its own reason: on a screen
    // 1920 wide, a centre at x = 2000 ends here.
    if (!RectF(0, 0, screen.x, screen.y).Contains(check.ScreenCentre)) {
        check.Reason = path + " has its centre off the screen";
        return check;
    }
    const UiHit hit = HitTest(scene, check.ScreenCentre);
    // Compares controls, not nodes, so a press that lands on a different node still counts when
    // its target is this control.
    if (hit.Target == control) {
        check.Clickable = true;
        return check;
    }
    if (hit.Node == nullptr) {
        check.Reason = "a press at the centre of " + path + " reaches nothing on the canvases (clipped away, or "
                       "its canvas groups let the pointer through)";
    } else {
        check.Reason = path + " is covered by " + ObjectPath(*hit.Node->Owner) + " at its centre";
    }
    return check;
}

} // namespace brimvale::engine
