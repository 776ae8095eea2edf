#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "SkeletonTestSupport.h"

namespace brimvale::engine::tests {
namespace {

using ::testing::ElementsAre;

TEST(SkeletonAnimationComponent, PlaysOnGameTimeAndDrawsFromItsFirstFrame)
{
    SkeletonDataCache cache(kSkeletonAssets);
    const auto data = cache.Get("skeletons/knight.json");
    EXPECT_EQ(cache.Get("skeletons/knight.json"), data); // read once, shared

    Engine engine;
    auto parent = engine.CreateObject("Level");
    parent->GetTransform().SetLocalScale({2, 2});
    auto hero = parent->CreateChild("Hero");
    hero->GetTransform().SetLocalPosition({3, 0});
    auto figure = hero->AddComponent<SkeletonAnimation>(data, SkeletonStart{"knight", "Idle", true});
    StateJournal journal(figure->State());

    // Posed before any frame has run: the worn skin shows, in the set-up pose.
    const auto items = figure->ComputeDrawList();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3].Art, "art/helmet.svg");
    const Vec2 head = figure->SkeletonToWorld().Apply(figure->GetSkeleton().FindBone("head")->WorldPosition());
    EXPECT_NEAR(head.x, 2 * (3 + 0.5f), 1e-4f);
    EXPECT_NEAR(head.y, 2 * 2.5f, 1e-4f);

    engine.Advance(1.25);
    EXPECT_THAT(journal.Take(), ElementsAre("Begin@0 (Idle)", "Step@0.5 (Idle)", "End@1 (Idle)", "complete Idle",
                                            "Begin@0 (Idle)"));
    EXPECT_NEAR(figure->State().CurrentTime(), 0.25f, 1e-3f);
    // A quarter into Idle the torso leans half-way to its 10 degrees (an in-out ease).
    EXPECT_NEAR(figure->GetSkeleton().FindBone("torso")->Rotation, 95, 1e-2f);

    // Another figure on the same component: a fresh pose, and the listeners stay.
    figure->SetSkeletonData(data, SkeletonStart{"squire", "Die", false});
    EXPECT_EQ(figure->ComputeDrawList()[3].Art, "art/cap.svg");
    engine.Advance(1);
    EXPECT_THAT(journal.Take(), ElementsAre("Fall@0.25 (Die)", "complete Die"));
    EXPECT_EQ(figure->ComputeDrawList().size(), 3u); // the cap fell off
}

bool Near(Color a, Color b) { return std::abs(a.R - b.R) < 0.02f && std::abs(a.G - b.G) < 0.02f && std::abs(a.B - b.B) < 0.02f; }

TEST(SkeletonAnimationComponent, DrawsItsAttachmentsWithTheRealRenderer)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0); // offscreen software rendering needs no display
    RenderResources resources;
    resources.AssetRoot = kSkeletonAssets;
    const auto renderer = Renderer::Offscreen(400, 400, resources);
    // 100 pixels a unit, y up, the skeleton's origin at (200, 350).
    const RenderContext context(*renderer, Affine{100, 0, 0, -100, 200, 350}, 1, true);

    Engine engine;
    auto hero = engine.CreateObject("Hero");
    auto figure = hero->AddComponent<SkeletonAnimation>(LoadKnight(), SkeletonStart("knight"));
    const Color clear(0, 0, 0, 1);
    renderer->Clear(clear);
    figure->Draw(context);
    renderer->Present();
    // The body centred at (0.5, 1.5), upright (its art is light above, dark below), the knight's
    // head at (0.5, 2.5), nothing left of the origin.
    EXPECT_TRUE(Near(renderer->ReadPixel(250, 160), Color::Hex(0x6a7fb5)));
    EXPECT_TRUE(Near(renderer->ReadPixel(250, 240), Color::Hex(0x30406a)));
    EXPECT_TRUE(Near(renderer->ReadPixel(250, 110), Color::Hex(0xd9a878)));
    EXPECT_TRUE(Near(renderer->ReadPixel(150, 200), clear));

    figure->GetSkeleton().SetFlipX(true);
    figure->Advance(0);
    renderer->Clear(clear);
    figure->Draw(context);
    renderer->Present();
    EXPECT_TRUE(Near(renderer->ReadPixel(150, 160), Color::Hex(0x6a7fb5)));
    EXPECT_TRUE(Near(renderer->ReadPixel(150, 240), Color::Hex(0x30406a)));
    EXPECT_TRUE(Near(renderer->ReadPixel(250, 200), clear));
}

} // namespace
} // namespace brimvale::engine::tests
