/*
 * Runs a skeleton and its animation state as one unit: Update advances time, and Draw catches the
 * pose up if it is behind, then draws the figure's attachments. Leaving the posing to Draw means
 * that several steps between two draws need not each pose the skeleton.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/ObjectMatrix.h"
#include "engine/render/RenderContext.h"

namespace brimvale::engine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data, SkeletonStart start)
    : skeleton_(data), state_(data)
{
    ApplyStart(start);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data, SkeletonStart start)
{
    // The fresh skeleton drops the old one's skin, mirroring and tint, while the state keeps its
    // listeners and time scale. The data is copied here because the next line moves it away.
    skeleton_ = Skeleton(data);
    state_.SetData(std::move(data));
    ApplyStart(start);
}

void SkeletonAnimation::ApplyStart(const SkeletonStart& start)
{
    if (!start.Skin.empty()) {
        skeleton_.SetSkin(start.Skin);
        skeleton_.SetSlotsToSetupPose();
    }
    if (!start.Animation.empty()) {
        state_.SetAnimation(start.Animation, start.Loop);
    }
    // Drawn right away in its first pose, before the first frame has advanced it.
    Pose();
}

void SkeletonAnimation::Advance(float dt)
{
    state_.Update(dt);
    poseBehind_ = true;
}

void SkeletonAnimation::Pose()
{
    poseBehind_ = false;
    // Apply writes local poses and the world transforms are derived from them, so swapping these
    // would draw the bones one pose late.
    state_.Apply(skeleton_);
    skeleton_.UpdateWorldTransform();
}

void SkeletonAnimation::Update() { Advance(GetEngine().DeltaTime()); }

Affine SkeletonAnimation::SkeletonToWorld() const { return ObjectToWorld(GetObject()); }

void SkeletonAnimation::Draw(const RenderContext& context)
{
    PoseIfBehind();
    engine::ComputeDrawList(skeleton_, drawItems_);
    for (const SkeletonDrawItem& item : drawItems_) {
        // The context takes the art's corners from its top-left; ours start at its bottom-left.
        const auto& c = item.Corners;
        context.DrawArtQuad(item.Source->Art, {c[3], c[2], c[1], c[0]}, item.Tint);
    }
}

} // namespace brimvale::engine
