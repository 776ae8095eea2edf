#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Affine.h"
#include "engine/render/WorldDrawable.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawList.h"

namespace brimvale::engine {

// What a new figure shows before anyone asks it for anything: the skin it wears and the
// animation it plays (none leaves it in the set-up pose).
struct SkeletonStart {
    SkeletonStart(std::string skin = {}, std::string animation = {}, bool loop = true)
        : Skin(std::move(skin)), Animation(std::move(animation)), Loop(loop)
    {
    }

    std::string Skin;
    std::string Animation;
    bool Loop;
};

// An animated skeleton on an object: it owns the skeleton and its animation state, advances them
// on game time every frame, and draws itself. Skeleton space is the object's local space: the
// object's transform places, turns and scales the whole figure, in the world (metres) or under a
// canvas (reference pixels, so a preview gives its object a scale).
class SkeletonAnimation : public Component, public WorldDrawable {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data, SkeletonStart start = {});

    // The skeleton in the pose of the animation's current time.
    Skeleton& GetSkeleton()
    {
        PoseIfBehind();
        return skeleton_;
    }
    const Skeleton& GetSkeleton() const
    {
        PoseIfBehind();
        return skeleton_;
    }
    AnimationState& State() { return state_; }
    const AnimationState& State() const { return state_; }

    // Rebuilds the figure from other data (a preview switching characters): a fresh skeleton in
    // the set-up pose with `start` applied. Listeners of the animation state stay.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, SkeletonStart start = {});

    // Advances by `dt` seconds and reports events and completions. Update calls it with the
    // frame's game time. The pose, with its world transforms, is worked out when the skeleton is
    // next asked for or drawn: a headless game, which draws nothing, never pays for it, and a
    // figure advanced several times between two drawings is posed once. Posing sets every part an
    // animation moves from its time alone, so posing late gives the pose posing each time would.
    void Advance(float dt);

    // What to draw, back to front, in skeleton space.
    std::vector<SkeletonDrawItem> ComputeDrawList() const { return engine::ComputeDrawList(GetSkeleton()); }
    // Skeleton space to world space, through the object and its parents.
    Affine SkeletonToWorld() const;

    // Higher draws later (on top); ties go in hierarchy order.
    int Order = 0;
    int SortingOrder() const override { return Order; }
    void Draw(const RenderContext& context) override;

protected:
    void Update() override;

private:
    void ApplyStart(const SkeletonStart& start);
    void Pose();
    // Components are never made const, so a const reader may bring the pose up to date.
    void PoseIfBehind() const
    {
        if (poseBehind_) {
            const_cast<SkeletonAnimation*>(this)->Pose();
        }
    }

    Skeleton skeleton_;
    AnimationState state_;
    std::vector<SkeletonDrawItem> drawItems_; // reused every frame
    bool poseBehind_ = false; // advanced since it was last posed
};

} // namespace brimvale::engine
