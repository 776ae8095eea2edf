/*
 * Connects a component to its object and engine, and gives the engine a way to call its protected
 * moments. Switching goes through ActivationWalk, while the frame moments run inside RunContained.
 */
#include "engine/core/Component.h"

#include "engine/core/ActivationWalk.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Object.h"

namespace brimvale::engine {

Transform& Component::GetTransform() const
{
    return object_->GetTransform();
}

Engine& Component::GetEngine() const
{
    return object_->GetEngine();
}

bool Component::IsActiveAndEnabled() const
{
    return life_->alive && enabled_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled_ != enabled) {
        // Only a real change counts, because each bump makes the next walk collect the live list
        // again.
        GetEngine().TreeChanged();
    }
    enabled_ = enabled;
    // Apply compares with what last ran, so setting the same value twice does not repeat OnEnable
    // or OnDisable.
    ActivationWalk::Apply(*this, object_->ActiveInHierarchy());
}

void ComponentMoments::Start(Component& c)
{
    // Marked before the call, so a Start that throws is not run a second time.
    c.started_ = true;
    RunContained(c, "Start", [&] { c.Start(); });
}

void ComponentMoments::FixedUpdate(Component& c)
{
    RunContained(c, "FixedUpdate", [&] { c.FixedUpdate(); });
}

void ComponentMoments::Update(Component& c)
{
    RunContained(c, "Update", [&] { c.Update(); });
}

void ComponentMoments::TriggerEnter(Component& c, Collider& other)
{
    RunContained(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
}

void ComponentMoments::CollisionEnter(Component& c, Collider& other)
{
    RunContained(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(other); });
}

} // namespace brimvale::engine
