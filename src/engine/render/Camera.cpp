/*
 * Derives the view from the lens, the viewport and the follow target, and converts points between
 * world and screen. Both directions use one map, built anew on each call from ViewCentre and
 * PixelsPerUnit.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"

namespace brimvale::engine {

Handle<Camera> Camera::Main(const Engine& engine)
{
    return engine.FindFirstActive<Camera>();
}

Vec2 Camera::ViewCentre() const
{
    if (const Object* target = FollowTarget.Get()) {
        const Vec2 followed = target->GetTransform().Position() + FollowOffset;
        return {FollowX ? followed.x : FixedCentre.x, FollowY ? followed.y : FixedCentre.y};
    }
    return GetTransform().Position();
}

float Camera::PixelsPerUnit(Vec2 viewport) const
{
    // A viewport 600 pixels high with LensSize 5 gives 600 / 10 = 60. The 0 collapses the map, and
    // ScreenToWorld then answers the origin.
    return LensSize > 0 ? viewport.y / (2 * LensSize) : 0;
}

Vec2 Camera::VisibleSize(Vec2 viewport) const
{
    return {2 * LensSize * Aspect(viewport), 2 * LensSize};
}

Affine Camera::WorldToScreen(Vec2 viewport) const
{
    const float ppu = PixelsPerUnit(viewport);
    const Vec2 centre = ViewCentre();
    // Scale with y flipped, then move the view centre to the middle of the screen.
    return Affine::Translate(viewport / 2) * Affine::Scale(Vec2{ppu, -ppu}) * Affine::Translate(-centre);
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 viewport) const
{
    return WorldToScreen(viewport).Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 viewport) const
{
    return WorldToScreen(viewport).Inverse().Apply(screen);
}

void Camera::Update()
{
    // Once the target is gone, ViewCentre falls back to this transform, so the view stays where it
    // was last put.
    if (FollowTarget.IsAlive()) {
        GetTransform().SetPosition(ViewCentre());
    }
}

} // namespace brimvale::engine
