#include "engine/core/Component.h"

#include "engine/core/ActivationWalk.h"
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
    enabled_ = enabled;
    ActivationWalk::Apply(*this, object_->ActiveInHierarchy());
}

void ComponentMoments::Start(Component& c)
{
    c.started_ = true;
    c.Start();
}

} // namespace brimvale::engine
