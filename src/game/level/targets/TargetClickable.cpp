/*
 * Passes clicks on one collider to a game target. Awake searches its own object, then each parent,
 * and keeps the first live component that is an ITarget. Update asks each frame whether the
 * collider was clicked and forwards that to the kept target.
 */
#include "game/level/targets/TargetClickable.h"

#include "engine/core/Object.h"
#include "game/level/floors/LevelQueries.h"
#include "game/level/targets/ITarget.h"

namespace brimvale::game {

ITarget* TargetClickable::Target() const
{
    // The handle holds a plain Component, so the ITarget side is cast again at each call; a null
    // pointer casts to null.
    return dynamic_cast<ITarget*>(target_.Get());
}

void TargetClickable::Awake()
{
    for (const engine::Object* o = &GetObject(); o != nullptr; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            engine::Component& c = o->ComponentAt(i);
            if (c.IsAlive() && dynamic_cast<ITarget*>(&c) != nullptr) {
                target_ = engine::HandleTo(&c);
                return;
            }
        }
    }
}

void TargetClickable::Start()
{
    if (auto* collider = Collider2D.Get()) {
        collider->SetEnabled(true);
    }
}

void TargetClickable::Update()
{
    const engine::Collider* collider = Collider2D.Get();
    if (collider != nullptr && LevelQueries::IsClicked(*collider)) {
        if (ITarget* target = Target()) {
            target->OnClick();
        }
    }
}

} // namespace brimvale::game
