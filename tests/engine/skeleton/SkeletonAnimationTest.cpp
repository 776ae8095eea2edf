#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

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

// Everything posing sets, bone by bone and slot by slot, to compare two figures exactly.
std::vector<std::string> PoseOf(const Skeleton& skeleton)
{
    std::vector<std::string> pose;
    for (const Bone& bone : skeleton.Bones()) {
        const Affine& w = bone.WorldTransform();
        pose.push_back(bone.Name() + " " + std::to_string(bone.X) + " " + std::to_string(bone.Y) + " " +
                       std::to_string(bone.Rotation) + " " + std::to_string(bone.ScaleX) + " " +
                       std::to_string(bone.ScaleY) + " " + std::to_string(w.A) + " " + std::to_string(w.B) + " " +
                       std::to_string(w.Tx) + " " + std::to_string(w.Ty));
    }
    for (const Slot& slot : skeleton.Slots()) {
        pose.push_back(slot.Name() + " " + slot.AttachmentName().value_or("-") + " " + std::to_string(slot.Tint.A));
    }
    return pose;
}

TEST(SkeletonAnimationComponent, PosedWhenAskedAsIfPosedEveryFrame)
{
    // One figure is looked at every frame, the other only where the game reaches into it: across
    // loops, a switch of animation and a change of skin both show the same pose.
    SkeletonDataCache cache(kSkeletonAssets);
    const auto data = cache.Get("skeletons/knight.json");
    Engine engine;
    auto watched = engine.CreateObject("Watched")->AddComponent<SkeletonAnimation>(data, SkeletonStart{"knight", "Idle"});
    auto unwatched = engine.CreateObject("Unwatched")->AddComponent<SkeletonAnimation>(data, SkeletonStart{"knight", "Idle"});
    for (int frame = 1; frame <= 150; ++frame) {
        engine.Frame(1.0 / 60.0);
        PoseOf(watched->GetSkeleton());
        if (frame == 70) {
            for (SkeletonAnimation* figure : {watched.Get(), unwatched.Get()}) {
                figure->State().SetAnimation("Die", false);
            }
        }
        if (frame == 100) {
            for (SkeletonAnimation* figure : {watched.Get(), unwatched.Get()}) {
                figure->GetSkeleton().SetSkin("squire");
                figure->GetSkeleton().SetSlotsToSetupPose();
            }
        }
        if (frame == 60 || frame == 99 || frame == 150) {
            EXPECT_EQ(PoseOf(unwatched->GetSkeleton()), PoseOf(watched->GetSkeleton())) << "frame " << frame;
        }
    }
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
