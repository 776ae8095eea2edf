#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Color.h"

namespace brimvale::engine {

class Random;

// What an emitter throws out. Lengths are in the units of the space it lives in (metres in the
// world, reference pixels on a canvas), angles in degrees counter-clockwise from +x.
struct ParticleSettings {
    int Burst = 20;          // thrown at once by each Play
    float Rate = 0;          // per second while emitting
    float Duration = 1;      // seconds of emission after Play; 0 emits until Stop
    float Lifetime = 1;
    float LifetimeSpread = 0; // each particle lives Lifetime + [0, LifetimeSpread)
    float Speed = 3;
    float SpeedSpread = 0;
    float Direction = 90;
    float Spread = 360;       // full width of the cone of directions
    float EmitRadius = 0;     // particles start anywhere within this distance of the emitter
    Vec2 Gravity{0, 0};
    float StartSize = 0.2f;
    float EndSize = 0;
    Color StartColor = Color::White();
    Color EndColor = Color::White().WithAlpha(0);
    float SpinSpread = 0;     // each particle turns at up to this many degrees per second either way
    float GrowFor = 0;        // share of its life a particle spends growing from nothing to StartSize
    // Each particle takes one of these at birth, in turn, to tint its colour over life: confetti in
    // several colours from one emitter. Empty tints nothing.
    std::vector<Color> Palette;
    int MaxParticles = 500;
};

struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    float Age = 0;
    float Lifetime = 1;
    float Rotation = 0;
    float Spin = 0;
    int Serial = 0; // order of birth: picks the particle's shape and palette colour

    float Progress() const { return Lifetime > 0 ? Age / Lifetime : 1; }
};

// The particles of one emitter, in the emitter's local space: they move with it.
class ParticleSimulation {
public:
    // Throws out `count` particles at the origin, each drawing its spread from `random`.
    void Emit(int count, const ParticleSettings& settings, Random& random);
    // Ages and moves every particle by dt seconds and drops those whose life is over.
    void Step(float dt, const ParticleSettings& settings);
    void Clear() { particles_.clear(); }

    const std::vector<Particle>& Particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
    int born_ = 0;
};

// A particle's size and colour at its age: grown in over GrowFor, then from the start to the end
// values, tinted by its palette colour.
float ParticleSize(const Particle& p, const ParticleSettings& s);
Color ParticleColor(const Particle& p, const ParticleSettings& s);

} // namespace brimvale::engine
