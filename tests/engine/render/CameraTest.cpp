/*
 * Checks how a camera converts between screen pixels and world positions while it follows an
 * object, and which camera counts as the main one. The first test compares the middle and edges of
 * the view with values worked out by hand for several screen shapes, then converts points to the
 * world and back.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

using namespace brimvale::engine;

TEST(CameraTest, ScreenAndWorldRoundTripWithAFollowCamera)
{
    Engine engine;
    auto hero = engine.CreateObject("Hero");
    hero->GetTransform().SetLocalPosition({12, -3});
    auto camera = engine.CreateObject("Camera")->AddComponent<Camera>();
    camera->FollowTarget = hero;
    camera->FollowOffset = {0, 2};
    ASSERT_EQ(Camera::Main(engine), camera);

    struct Case {
        Vec2 viewport;
        float lens;
    };
    const Case cases[] = {{{540, 960}, 5}, {{1080, 1920}, 8}, {{1920, 1080}, 3.5f}};
    for (const Case& c : cases) {
        camera->LensSize = c.lens;
        const std::string label = std::to_string(c.viewport.x) + "x" + std::to_string(c.viewport.y);
        // The middle of the screen is the target plus the offset; the top edge is a lens above.
        const Vec2 centre = camera->ScreenToWorld(c.viewport / 2, c.viewport);
        EXPECT_NEAR(centre.x, 12, 1e-4) << label;
        EXPECT_NEAR(centre.y, -1, 1e-4) << label;
        // Screen y grows downwards, so (0, 0) is on the top edge. With a lens of 5 that edge is at
        // -1 + 5 = 4.
        EXPECT_NEAR(camera->ScreenToWorld({0, 0}, c.viewport).y, -1 + c.lens, 1e-4) << label;
        // Half the width is the lens times the screen's aspect ratio. For 1920 by 1080 and a lens
        // of 3.5 that is about 6.22, which puts the right edge near x = 18.22.
        EXPECT_NEAR(camera->ScreenToWorld({c.viewport.x, 0}, c.viewport).x,
                    12 + c.lens * c.viewport.x / c.viewport.y, 1e-3) << label;
        for (const Vec2 screen : {Vec2{0, 0}, Vec2{c.viewport.x, c.viewport.y}, Vec2{37, 501}}) {
            const Vec2 back = camera->WorldToScreen(camera->ScreenToWorld(screen, c.viewport), c.viewport);
            // These tolerances are in pixels, not world units, so they are looser than the ones
            // above.
            EXPECT_NEAR(back.x, screen.x, 1e-2) << label;
            EXPECT_NEAR(back.y, screen.y, 1e-2) << label;
        }
    }

    // Following reads the target when used: no frame of lag after the hero moves.
    hero->GetTransform().SetLocalPosition({20, 0});
    const Vec2 centre = camera->ScreenToWorld({270, 480}, {540, 960});
    EXPECT_NEAR(centre.x, 20, 1e-4);
    EXPECT_NEAR(centre.y, 2, 1e-4);
}

TEST(CameraTest, MainCameraIsTheFirstActiveOne)
{
    Engine engine;
    auto first = engine.CreateObject("First");
    first->AddComponent<Camera>();
    auto second = engine.CreateObject("Second")->AddComponent<Camera>();
    // Only the object is switched off; its camera component stays on it, so the search has to skip
    // cameras on inactive objects.
    first->SetActive(false);
    EXPECT_EQ(Camera::Main(engine), second);
}
