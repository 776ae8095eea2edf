/*
 * Checks that nested canvas groups combine their alpha and decide who receives a tap. The fixture
 * builds a white button inside two groups on a black background, so one pixel shows the resulting
 * alpha. Taps are injected through SdlInput and processed by an engine frame, after which they
 * show up as button clicks, as world taps or as neither.
 */
#include <gtest/gtest.h>

#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

namespace {

struct CountingControl : Control {
    int clicks = 0;
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

// A popup-like branch: Outer (group) > Inner (group) > a white button in the middle.
class CanvasGroupTest : public RenderFixture {
protected:
    CanvasGroupTest()
    {
        engine.CreateObject("Camera")->AddComponent<Camera>()->Background = Color::Black();
        Object& canvas = MakeCanvas();
        Object& outerObject = MakeUi(canvas, "Outer", {0.5f, 0.5f}, {1080, 1920});
        // The fixture keeps plain pointers to the components so that the tests can change them
        // between frames.
        outer = outerObject.AddComponent<CanvasGroup>().Get();
        Object& innerObject = MakeUi(outerObject, "Inner", {0.5f, 0.5f}, {1080, 1920});
        inner = innerObject.AddComponent<CanvasGroup>().Get();
        Object& buttonObject = MakeUi(innerObject, "Button", {0.5f, 0.5f}, {400, 200});
        buttonObject.AddComponent<Image>(Color::White());
        button = buttonObject.AddComponent<CountingControl>().Get();
        // Only the first hook is needed; it counts the taps that reach the world.
        input.SetWorldHooks({[this](Vec2) { ++worldTaps; }, {}, {}});
    }

    void Tap(Vec2 at)
    {
        input.InjectPointerDown(at);
        input.InjectPointerUp(at);
        // The injected press and release are handled within this one frame, so the counters are
        // read only after it.
        engine.Frame(1.0 / 60.0);
    }

    // Built from the engine and renderer of the base class, which exist by then, and ready before
    // the constructor body sets its hooks.
    SdlInput input{engine, *renderer};
    CanvasGroup* outer = nullptr;
    CanvasGroup* inner = nullptr;
    CountingControl* button = nullptr;
    int worldTaps = 0;
};

} // namespace

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheTree)
{
    engine.SetInput(&input);
    struct Case {
        float outer;
        float inner;
        float grey;
    };
    // The expected grey is the product of both alphas, such as 0.5 * 0.5 = 0.25, and a 0 in the
    // outer group hides the button whatever the inner one says.
    const Case cases[] = {{1, 1, 1}, {0.5f, 1, 0.5f}, {0.5f, 0.5f, 0.25f}, {0, 1, 0}};
    for (const Case& c : cases) {
        outer->Alpha = c.outer;
        inner->Alpha = c.inner;
        screen->DrawFrame();
        EXPECT_NEAR(renderer->ReadPixel(270, 480).R, c.grey, 0.01) << c.outer << " x " << c.inner;
    }
}

TEST_F(CanvasGroupTest, GroupsDecideWhetherTheButtonOrTheWorldHearsATap)
{
    engine.SetInput(&input);
    struct Case {
        const char* label;
        bool outerInteractable;
        bool innerInteractable;
        bool innerBlocks;
        int clicks;
        int worldTaps;
    };
    // The two counts together tell three outcomes apart: the button heard the tap, the world heard
    // it, or it was swallowed and both stay 0.
    const Case cases[] = {
        {"everything on", true, true, true, 1, 0},
        // Not interactable but still blocking: the tap is swallowed (a popup fading in).
        {"outer off", false, true, true, 0, 0},
        {"inner off", true, false, true, 0, 0},
        // Letting the pointer through: the tap goes on to the world behind.
        {"inner lets it through", true, true, false, 0, 1},
    };
    for (const Case& c : cases) {
        // Each row sets every flag and clears both counters, because all rows share one fixture.
        outer->Interactable = c.outerInteractable;
        inner->Interactable = c.innerInteractable;
        inner->BlocksPointer = c.innerBlocks;
        button->clicks = 0;
        worldTaps = 0;
        Tap({270, 480});
        EXPECT_EQ(button->clicks, c.clicks) << c.label;
        EXPECT_EQ(worldTaps, c.worldTaps) << c.label;
    }
}
