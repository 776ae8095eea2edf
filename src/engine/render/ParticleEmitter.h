#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/WorldDrawable.h"

namespace brimvale::engine {

// Simple particles (confetti, sparks, dust) thrown from the object's position. They run on
// game time, in the frame step or, with UseFixedStep, in the fixed step, and live in the
// emitter's local space. In the world sizes are metres; placed under a canvas the same emitter
// draws in the canvas's tree order with sizes in reference pixels. Each particle draws the art of
// Sprite tinted by its colour, or with Shapes one of several pieces of art in turn (confetti of
// several shapes); without art it is a flat square of its colour.
class ParticleEmitter : public Component, public WorldDrawable {
public:
    ParticleSettings Settings;
    std::string Sprite;
    std::vector<std::string> Shapes;
    bool PlayOnStart = true;
    bool UseFixedStep = false;
    int Order = 0;

    // Throws the burst and emits at Rate for Duration.
    void Play();
    // Emission ends; particles already out live their lives.
    void Stop() { emitting_ = false; }
    void Clear() { simulation_.Clear(); }
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    std::size_t ParticleCount() const { return simulation_.Particles().size(); }
    const ParticleSimulation& Simulation() const { return simulation_; }

    int SortingOrder() const override { return Order; }
    void Draw(const RenderContext& context) override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Advance(float dt);

    ParticleSimulation simulation_;
    bool emitting_ = false;
    float emittedFor_ = 0;
    float owed_ = 0; // fractions of a particle carried between steps
};

} // namespace brimvale::engine
