/*
 * Asks the input system whether a tap on a given object would get through, and compares both the
 * verdict and the wording of the reason. One scene with a home page, a popup and a panel is built
 * once, and a table of cases then changes it step by step.
 */
#include <gtest/gtest.h>

#include "engine/input/InputFixture.h"
#include "engine/ui/CanvasGroup.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

namespace {

class ClickabilityTest : public InputFixture {};

} // namespace

TEST_F(ClickabilityTest, SaysWhetherATapWouldReachTheControlAndWhyNot)
{
    Object& home = MakeUi(*canvas, "Home", {0.5f, 0.5f}, {1080, 1920});
    RecordingControl& start = MakeButton(home, "Start", {0, 300});
    Object& label = MakeUi(start.GetObject(), "Label", {0.5f, 0.5f}, {100, 50});
    // The second child of Home, which the covered case reaches as home.Child(1).
    MakeButton(home, "Settings", {0, -300});
    Object& popup = MakeUi(*canvas, "Popup", {0.5f, 0.5f}, {1080, 1920});
    popup.SetActive(false);
    popup.AddComponent<CanvasGroup>();
    // Spans y from -450 to -150, so it covers the centre of Settings at -300 and leaves Start at
    // 300 clear.
    Object& panel = MakeUi(popup, "Panel", {0.5f, 0.5f}, {800, 300}, {0, -300});
    panel.AddComponent<Image>(Color::White());
    RecordingControl& close = MakeButton(panel, "Close", {300, 0}, {100, 100});

    struct Case {
        const char* label;
        std::function<void()> arrange;
        Object* target;
        bool clickable;
        std::string reason;
    };
    auto* group = popup.GetComponent<CanvasGroup>().Get();
    const Case cases[] = {
        {"a free button", [] {}, &start.GetObject(), true, ""},
        {"a label on a button reaches the button", [] {}, &label, true, ""},
        {"inside an inactive popup", [] {}, &close.GetObject(), false, "Canvas/Popup/Panel/Close is not active in the hierarchy"},
        {"under a shown popup's panel", [&] { popup.SetActive(true); }, &home.Child(1), false,
         "Canvas/Home/Settings is covered by Canvas/Popup/Panel at its centre"},
        {"a popup still fading in", [&] { group->Interactable = false; }, &close.GetObject(), false,
         "the canvas group on Canvas/Popup is not interactable"},
        {"a control switched off", [&] { group->Interactable = true; close.Interactable = false; }, &close.GetObject(),
         false, "the control on Canvas/Popup/Panel/Close is not interactable"},
        {"the canvas itself", [] {}, canvas, false, "Canvas has no control on it or above it"},
    };
    for (const Case& c : cases) {
        // The changes add up, so the order of the cases matters: the popup shown by the fourth
        // stays shown, and the sixth must turn the group back on before the control's own switch
        // can be the reason.
        c.arrange();
        const ClickCheck check = input.CheckClickable(*c.target);
        EXPECT_EQ(check.Clickable, c.clickable) << c.label;
        EXPECT_EQ(check.Reason, c.reason) << c.label;
    }
    const ClickCheck free = input.CheckClickable(start.GetObject());
    EXPECT_NEAR(free.ScreenCentre.x, 270, 0.01);
    // 300 units below the canvas centre are 150 pixels at half a pixel per unit.
    EXPECT_NEAR(free.ScreenCentre.y, 480 + 150, 0.01);
}
