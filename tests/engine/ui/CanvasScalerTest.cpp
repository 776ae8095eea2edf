#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenScene.h"
#include "engine/ui/UiRect.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

TEST(CanvasScalerTest, MatchBlendsFittingWidthAndHeight)
{
    struct Case {
        Vec2 screen;
        float match;
        float scale;
        Vec2 canvas;
    };
    const Vec2 reference{1080, 1920};
    const Case cases[] = {
        {{540, 960}, 0, 0.5f, {1080, 1920}},
        {{540, 960}, 1, 0.5f, {1080, 1920}},
        {{1080, 1920}, 0, 1, {1080, 1920}},
        {{1080, 1920}, 1, 1, {1080, 1920}},
        // A wide window: fitting the width makes the canvas short, fitting the height wide.
        {{1920, 1080}, 0, 1920.0f / 1080, {1080, 607.5f}},
        {{1920, 1080}, 1, 0.5625f, {3413.33f, 1920}},
        // Halfway blends the two ratios geometrically: sqrt(1.7778 * 0.5625) = 1.
        {{1920, 1080}, 0.5f, 1, {1920, 1080}},
        // A phone taller than the reference keeps its width when fitting the width.
        {{1080, 2400}, 0, 1, {1080, 2400}},
    };
    for (const Case& c : cases) {
        const float scale = Canvas::ScaleFor(c.screen, reference, c.match);
        const std::string label = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " match " +
                                  std::to_string(c.match);
        EXPECT_NEAR(scale, c.scale, 1e-3) << label;
        EXPECT_NEAR(c.screen.x / scale, c.canvas.x, 0.1) << label;
        EXPECT_NEAR(c.screen.y / scale, c.canvas.y, 0.1) << label;
    }
}

namespace {

class CanvasLayoutTest : public RenderFixture {
public:
    CanvasLayoutTest() : RenderFixture(1920, 1080) {}
};

} // namespace

TEST_F(CanvasLayoutTest, AnchoredElementsFollowTheScaledCanvas)
{
    Object& canvas = MakeCanvas(1);
    // A 200 x 100 element pinned by its top-right corner 20 units in from the canvas's top right.
    auto corner = canvas.CreateChild("Corner");
    auto rect = corner->AddComponent<UiRect>();
    rect->Anchor({1, 0}, {1, 0}, {200, 100});
    rect->SetAnchoredPosition({-20, 20});
    auto stretched = canvas.CreateChild("Panel");
    auto panel = stretched->AddComponent<UiRect>();
    panel->Stretch(100, 50, 100, 50);

    ScreenScene::Build(engine, Screen());
    const float s = 0.5625f; // fitting the height of 1080 pixels to 1920 units
    const RectF bounds = rect->ScreenBounds();
    EXPECT_NEAR(bounds.X + bounds.W, 1920 - 20 * s, 0.01);
    EXPECT_NEAR(bounds.Y, 20 * s, 0.01);
    EXPECT_NEAR(bounds.W, 200 * s, 0.01);
    const RectF inner = panel->ScreenBounds();
    EXPECT_NEAR(inner.X, 100 * s, 0.01);
    EXPECT_NEAR(inner.Y, 50 * s, 0.01);
    EXPECT_NEAR(inner.W, 1920 - 200 * s, 0.01);
    EXPECT_NEAR(inner.H, 1080 - 100 * s, 0.01);
    EXPECT_NEAR(canvas.GetComponent<Canvas>()->Size().x, 1920 / s, 0.1);

    // Scaling turns about the pivot: the top-right corner stays put.
    corner->GetTransform().SetLocalScale({0.5f, 0.5f});
    ScreenScene::Build(engine, Screen());
    EXPECT_NEAR(rect->ScreenBounds().X + rect->ScreenBounds().W, 1920 - 20 * s, 0.01);
    EXPECT_NEAR(rect->ScreenBounds().W, 100 * s, 0.01);

    // Where to move an element so that its pivot lands on a screen point.
    const Vec2 there = rect->AnchoredPositionAt({960, 540});
    rect->SetAnchoredPosition(there);
    ScreenScene::Build(engine, Screen());
    EXPECT_NEAR(rect->ToScreen().Apply({0, 0}).x, 960, 0.01);
    EXPECT_NEAR(rect->ToScreen().Apply({0, 0}).y, 540, 0.01);
}

TEST_F(CanvasLayoutTest, CanvasesDrawInSortingOrderAndChildrenAfterParents)
{
    Object& top = MakeCanvas(0, 5);
    top.SetName("Top");
    Object& under = MakeCanvas(0, 1);
    under.SetName("Under");
    auto popup = top.CreateChild("Popup");
    popup->AddComponent<Canvas>()->SortingOrder = 2;
    MakeUi(*popup, "Panel", {0.5f, 0.5f}, {10, 10});
    MakeUi(under, "A", {0.5f, 0.5f}, {10, 10});
    MakeUi(under, "B", {0.5f, 0.5f}, {10, 10});

    const ScreenScene scene = ScreenScene::Build(engine, Screen());
    std::vector<std::string> order;
    for (const CanvasLayer& layer : scene.Canvases) {
        for (const UiNode& node : layer.Nodes) {
            order.push_back(node.Owner->Name());
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Under", "A", "B", "Popup", "Panel", "Top"}));
}
