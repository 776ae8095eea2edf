#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace brimvale::game {

class ITarget;

// The tap area of an enemy or item: a pointer released over its collider taps the target found
// on its own object or the nearest ancestor. Two overlapping areas under one release both tap.
class TargetClickable : public engine::Component {
public:
    explicit TargetClickable(engine::Handle<engine::Collider> collider) : Collider2D(std::move(collider)) {}

    engine::Handle<engine::Collider> Collider2D;

    // The target this area taps, or null when none stands above it.
    ITarget* Target() const;
    engine::Object* TargetObject() const { return target_.Get() != nullptr ? &target_->GetObject() : nullptr; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Component> target_;
};

} // namespace brimvale::game
