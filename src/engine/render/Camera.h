#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/Affine.h"
#include "engine/render/Color.h"

namespace brimvale::engine {

class Engine;

// An orthographic view of the world. LensSize is half the visible height in world units; the
// width follows from the screen's proportions. With a follow target the view centres on the
// target plus FollowOffset, read at the moment of use, so it never lags a frame behind. An axis
// that is not followed stays at FixedCentre: a view that already shows the whole width (or height)
// of what it looks at has no reason to slide along it.
// Conversions take the viewport (the screen's size in pixels) because a camera does not know
// what it is drawn on; the screen renderer and the input pass theirs.
class Camera : public Component {
public:
    float LensSize = 5;
    Color Background = Color::Hex(0x1E2A44);
    Handle<Object> FollowTarget;
    Vec2 FollowOffset{};
    bool FollowX = true;
    bool FollowY = true;
    Vec2 FixedCentre{};

    // The first active camera in hierarchy order; empty when there is none.
    static Handle<Camera> Main(const Engine& engine);
    static float Aspect(Vec2 viewport) { return viewport.y > 0 ? viewport.x / viewport.y : 0; }

    // Where the view is centred in the world.
    Vec2 ViewCentre() const;
    Vec2 VisibleSize(Vec2 viewport) const;
    float PixelsPerUnit(Vec2 viewport) const;

    // World (metres, y up) to screen pixels (origin top left, y down).
    Affine WorldToScreen(Vec2 viewport) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 viewport) const;
    Vec2 ScreenToWorld(Vec2 screen, Vec2 viewport) const;

protected:
    // Keeps the camera's own transform where the view is, for code that reads it.
    void Update() override;
};

} // namespace brimvale::engine
