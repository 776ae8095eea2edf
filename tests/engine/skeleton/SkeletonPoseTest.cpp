#include <gtest/gtest.h>

#include "engine/skeleton/Curve.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawList.h"
#include "SkeletonTestSupport.h"

namespace brimvale::engine::tests {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(SkeletonPose, WorldTransformsFollowTheParentChain)
{
    Skeleton skeleton(LoadKnight());
    // hips (0, 1); torso 0.5 to the right, turned 90 degrees; the arm 1 along the torso, turned
    // back and stretched twice along x; the hand 0.5 along the stretched arm.
    struct Case {
        const char* Bone;
        Vec2 Position;
        float Rotation;
        Vec2 Scale;
    };
    for (const Case& c : {Case{"hips", {0, 1}, 0, {1, 1}}, Case{"torso", {0.5f, 1}, 90, {1, 1}},
                          Case{"arm", {0.5f, 2}, 0, {2, 1}}, Case{"hand", {1.5f, 2}, 0, {2, 1}},
                          Case{"head", {0.5f, 2.5f}, 0, {1, 1}}}) {
        SCOPED_TRACE(c.Bone);
        const Bone& bone = *skeleton.FindBone(c.Bone);
        ExpectNear(bone.WorldPosition(), c.Position);
        EXPECT_NEAR(bone.WorldRotation(), c.Rotation, 1e-4f);
        ExpectNear(bone.WorldScale(), c.Scale);
    }
    ExpectNear(skeleton.FindBone("hand")->LocalToWorld({0.5f, 1}), {2.5f, 3});

    // A pose change reaches every descendant once world transforms are derived again.
    skeleton.FindBone("torso")->Rotation = 0;
    skeleton.UpdateWorldTransform();
    ExpectNear(skeleton.FindBone("hand")->WorldPosition(), {1.5f, 0});
    EXPECT_NEAR(skeleton.FindBone("hand")->WorldRotation(), -90, 1e-4f);

    skeleton.SetFlipX(true);
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    ExpectNear(skeleton.FindBone("hand")->WorldPosition(), {-1.5f, 2});
    ExpectNear(skeleton.FindBone("head")->WorldPosition(), {-0.5f, 2.5f});
}

TEST(SkeletonPose, DrawListFollowsSlotOrderWithCornersAndTint)
{
    Skeleton skeleton(LoadKnight());
    ASSERT_TRUE(skeleton.SetSkin("knight"));
    Skin armed("armed");
    armed.AddSkin(*skeleton.Data().FindSkin("sword"));
    armed.AddSkin(*skeleton.Data().FindSkin("knight"));
    skeleton.SetSkin(armed);
    skeleton.SetTint(Color(1, 1, 1, 0.5f));
    skeleton.UpdateWorldTransform();

    const auto items = ComputeDrawList(skeleton);
    std::vector<std::string> arts;
    for (const auto& item : items) {
        arts.emplace_back(item.Art);
    }
    EXPECT_EQ(arts, (std::vector<std::string>{"art/body.svg", "art/head_knight.svg", "art/eyes.svg", "art/helmet.svg",
                                              "art/sword.svg"}));

    // The body hangs 0.5 along the torso, turned back upright: centred at (0.5, 1.5), 1 x 1.5.
    const SkeletonDrawItem& body = items[0];
    ExpectNear(body.Corners[0], {0, 0.75f});
    ExpectNear(body.Corners[1], {1, 0.75f});
    ExpectNear(body.Corners[2], {1, 2.25f});
    ExpectNear(body.Corners[3], {0, 2.25f});
    EXPECT_FLOAT_EQ(body.Tint.A, 0.5f);

    // The sword: 0.2 along the doubled x of the hand, turned 90 degrees, with its own y doubled;
    // its long side (1.2) then points up and its short side (0.2) is stretched by 2 twice over.
    const SkeletonDrawItem& sword = items[4];
    ExpectNear(sword.Transform.Apply({0, 0}), {1.9f, 2});
    ExpectNear(sword.Corners[0], {1.9f + 0.4f, 2 - 0.6f});
    ExpectNear(sword.Corners[2], {1.9f - 0.4f, 2 + 0.6f});

    // The eyes' slot colour is ffffffcc; an alpha of 0 leaves a slot out altogether.
    EXPECT_NEAR(items[2].Tint.A, 0.5f * 0.8f, 1e-3f);
    skeleton.FindSlot("eyes")->Tint.A = 0;
    EXPECT_EQ(ComputeDrawList(skeleton).size(), 4u);
}

TEST(SkeletonPose, CurvesShapeTheMoveBetweenKeys)
{
    struct Case {
        const char* Name;
        Curve Shape;
        float At;
        float Expected;
    };
    for (const Case& c : {
             Case{"linear", Curve::Linear(), 0.25f, 0.25f},
             Case{"stepped holds until the next key", Curve::Stepped(), 0.99f, 0},
             Case{"straight Bezier", Curve::Bezier(0.25f, 0.25f, 0.75f, 0.75f), 0.3f, 0.3f},
             Case{"symmetric ease meets the middle", Curve::Bezier(0.42f, 0, 0.58f, 1), 0.5f, 0.5f},
             Case{"ease in starts slow", Curve::Bezier(0.42f, 0, 1, 1), 0.5f, 0.3153f},
             Case{"named ease", Curve::Eased(Ease::OutQuad), 0.5f, 0.75f},
         }) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(c.Shape.Evaluate(c.At), c.Expected, 1e-3f);
        EXPECT_NEAR(c.Shape.Evaluate(0), 0, 1e-6f);
    }
}

} // namespace
} // namespace brimvale::engine::tests
