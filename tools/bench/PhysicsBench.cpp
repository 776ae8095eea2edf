#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace brimvale;

namespace {

// A tower like the game's levels: `floors` roads two metres apart, each a chain of `tiles`
// one-metre tiles where every tile is a child of the one before (so transforms run deep), every
// tile a trigger box. Returns every tile.
std::vector<engine::Object*> BuildTower(engine::Engine& engine, int floors, int tiles)
{
    std::vector<engine::Object*> all;
    for (int f = 0; f < floors; ++f) {
        engine::Object* parent = engine.CreateObject("Road" + std::to_string(f)).Get();
        parent->GetTransform().SetPosition({0, 2.0f * static_cast<float>(f)});
        for (int t = 0; t < tiles; ++t) {
            engine::Object* tile = parent->CreateChild("Tile").Get();
            tile->GetTransform().SetLocalPosition({t == 0 ? 0.0f : 1.0f, 0});
            tile->AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 0.5f})->SetTrigger(true);
            all.push_back(tile);
            parent = tile;
        }
    }
    return all;
}

} // namespace

// One ray straight up through a tower of 10 floors of 20 tiles; each query first brings every
// collider up to date with its transform, so this is mostly that walk.
static void BM_PhysicsRayCastThroughTower(benchmark::State& state)
{
    engine::Engine engine;
    engine::PhysicsWorld physics(engine);
    BuildTower(engine, 10, 20);
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.RayCastAll({10.2f, -1}, {0, 1}, 100));
    }
}
BENCHMARK(BM_PhysicsRayCastThroughTower);

// Level creation's neighbour discovery: every tile looks up and down once.
static void BM_PhysicsNeighbourDiscovery(benchmark::State& state)
{
    for (auto _ : state) {
        engine::Engine engine;
        engine::PhysicsWorld physics(engine);
        for (engine::Object* tile : BuildTower(engine, 10, 20)) {
            const engine::Vec2 p = tile->GetTransform().Position();
            const engine::QueryOptions own{.IgnoreObjects = {tile}};
            benchmark::DoNotOptimize(physics.RayCast(p + engine::Vec2{0, 1}, {0, 1}, 100, engine::AllLayers, own));
            benchmark::DoNotOptimize(physics.RayCast(p - engine::Vec2{0, 1}, {0, -1}, 100, engine::AllLayers, own));
        }
    }
}
BENCHMARK(BM_PhysicsNeighbourDiscovery)->Unit(benchmark::kMillisecond);

// One fixed step with the hero falling through the tower.
static void BM_PhysicsStepWithHero(benchmark::State& state)
{
    engine::Engine engine;
    engine::PhysicsWorld physics(engine);
    BuildTower(engine, 10, 20);
    engine::Object& hero = *engine.CreateObject("Hero");
    hero.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.8f, 1.2f});
    engine::Rigidbody2D& body = *hero.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0);
    for (auto _ : state) {
        hero.GetTransform().SetPosition({10, 10});
        physics.Step(0.02f);
        physics.DispatchContacts();
    }
}
BENCHMARK(BM_PhysicsStepWithHero);
