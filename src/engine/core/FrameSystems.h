#pragma once

namespace brimvale::engine {

// The parts of the frame loop that live outside the core: each is plugged into the engine by
// whoever builds it (the window, the physics world, the renderer). The core runs without them,
// which is how headless tests and the driver start.

class InputSystem {
public:
    virtual ~InputSystem() = default;
    // Reads pending pointer events and hands them to the UI and the world.
    virtual void Poll() = 0;
    // Escape or the phone's back key was pressed during the last poll.
    virtual bool BackPressed() const { return false; }
};

class PhysicsSystem {
public:
    virtual ~PhysicsSystem() = default;
    // One fixed step of the simulation.
    virtual void Step(float fixedDeltaTime) = 0;
    // Calls OnTriggerEnter / OnCollisionEnter for the begins the step queued, outside the
    // physics library's own callbacks, so that handlers may create and destroy bodies.
    virtual void DispatchContacts() = 0;
};

class RenderSystem {
public:
    virtual ~RenderSystem() = default;
    virtual void Render() = 0;
};

} // namespace brimvale::engine
