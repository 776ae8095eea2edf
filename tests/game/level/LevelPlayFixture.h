#pragma once

#include <string>

#include "game/ShellFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/level/floors/Elements.h"
#include "game/level/hero/Hero.h"
#include "game/level/loop/GameController.h"
#include "game/level/loop/Level.h"
#include "game/level/loop/LevelController.h"
#include "game/level/targets/ITarget.h"
#include "game/level/LevelMaps.h"

namespace brimvale::testing {

// The game screen's level play without its UI: the real physics, a follow camera, the level
// loop's two controllers, and one small map written for the test and played as the test level.
// Assets (the stand-in hero and princess skeletons) come from tests/game/level/data.
class LevelPlayTest : public ShellTest {
protected:
    using Json = game::level_testing::Json;

    void TearDown() override { engine.DestroyAllObjects(); }

    // Writes `map`, opens the screen on it and runs the first frame.
    void Play(const Json& map)
    {
        assets.TestLevel = folder.Write("test_level.tmj", map);
        OpenScreen();
    }

    // Opens the screen on the level list of the configuration.
    void OpenScreen()
    {
        camera = engine.CreateObject("Camera")->AddComponent<engine::Camera>();
        engine::Handle<engine::Object> screen = engine.CreateObject("GameScreen");
        levels = screen->AddComponent<game::LevelController>(assets);
        game = screen->AddComponent<game::GameController>(camera, engine::Handle<engine::Object>(),
                                                          engine::Handle<engine::ParticleEmitter>());
        Frame();
    }

    // A tap on a target, as its tap area passes it on.
    static void Tap(engine::Object& target)
    {
        for (std::size_t i = 0; i < target.ComponentCount(); ++i) {
            if (auto* tappable = dynamic_cast<game::ITarget*>(&target.ComponentAt(i))) {
                tappable->OnClick();
                return;
            }
        }
        ADD_FAILURE() << target.Name() << " is no tap target";
    }

    // Steps until the hero rests again or the level ends, then long enough for the counting and
    // the last callbacks.
    void PlayOut()
    {
        Step(0.05);
        for (int i = 0; i < 400 && game->Result == game::LevelResult::Playing && Hero().HeroState != game::HeroState::Wait;
             ++i) {
            Step(0.02);
        }
        Step(0.4);
    }

    void Frame() { engine.Frame(1.0 / 60.0); }
    void Step(double seconds) { engine.Advance(seconds); }

    game::Level& Level() { return *levels->CurrentLevel(); }
    game::Hero& Hero() { return *Level().Hero; }
    engine::Vec2 HeroPosition() { return Hero().GetTransform().Position(); }
    // A level object by its map name, found under the level root.
    engine::Object& Named(const std::string& name) { return *Find(*levels->LevelCurrent, name); }
    game::Elements& Segment(const std::string& name) { return *Named(name).GetComponent<game::Elements>(); }

    static engine::Object* Find(engine::Object& root, const std::string& name)
    {
        if (root.Name() == name) {
            return &root;
        }
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (engine::Object* found = Find(root.Child(i), name)) {
                return found;
            }
        }
        return nullptr;
    }

    engine::PhysicsWorld physics{engine};
    game::LevelAssets assets{BRIMVALE_SOURCE_DIR "/tests/game/level/data"};
    game::level_testing::ScratchLevelFolder folder;
    engine::Handle<engine::Camera> camera;
    engine::Handle<game::LevelController> levels;
    engine::Handle<game::GameController> game;
};

// Small towers for the tests, in world units (100 map pixels each, y up from the map's bottom).
namespace towers {

using game::level_testing::EnumProperty;
using game::level_testing::Json;
using game::level_testing::Objects;
using game::level_testing::Point;
using game::level_testing::Property;

constexpr double MapHeight = 12; // units

inline Json Map(const std::string& target)
{
    Json map = game::level_testing::SmallLevel();
    map["layers"] = Json::array();
    map["height"] = static_cast<int>(MapHeight * 2);
    map["width"] = 40;
    map["properties"] = Json::array({EnumProperty("LevelTarget", "LevelTarget", target)});
    return map;
}

inline double MapY(double y) { return (MapHeight - y) * 100; }

inline void Road(Json& map, int id, const std::string& name, double x, double y, int tiles, bool start = false)
{
    Objects(map, "Floors").push_back(Point(id, name, "Road", x * 100, MapY(y),
                                           {Property("IsElementsStart", "bool", start), Property("Tiles", "int", tiles)}));
}

inline void Stair(Json& map, int id, const std::string& name, double x, double y, int tiles = 6)
{
    Objects(map, "Floors").push_back(Point(id, name, "Stair", x * 100, MapY(y), {Property("Tiles", "int", tiles)}));
}

inline void HeroAt(Json& map, int id, double x, double y, int damage = 5)
{
    Objects(map, "Characters").push_back(Point(id, "hero", "Hero", x * 100, MapY(y), {Property("Damage", "int", damage)}));
}

inline void Enemy(Json& map, int id, const std::string& name, double x, double y, const std::string& target = "None",
                  int damage = 1)
{
    Objects(map, "Characters")
        .push_back(Point(id, name, "Enemy", x * 100, MapY(y),
                         {Property("Damage", "int", damage), EnumProperty("LevelTarget", "LevelTarget", target),
                          EnumProperty("EnemyType", "EnemyType", target == "None" ? "Enemy" : target)}));
}

inline void Thing(Json& map, int id, const std::string& name, const std::string& type, double x, double y)
{
    Objects(map, "Items").push_back(Point(id, name, type, x * 100, MapY(y)));
}

// One road of `tiles` from x 1, the hero at 2 with `heroPower`.
inline Json OneRoad(const std::string& target, int heroPower, int tiles)
{
    Json map = Map(target);
    Road(map, 1, "ground", 1, 1, tiles, true);
    HeroAt(map, 2, 2, 1, heroPower);
    return map;
}

// Three roads stacked a storey apart (y 1, 4, 7), x 1 to 11.
inline Json Stack(const std::string& target, int heroFloor)
{
    Json map = Map(target);
    Road(map, 1, "ground", 1, 1, 10, heroFloor == 0);
    Road(map, 2, "middle", 1, 4, 10, heroFloor == 1);
    Road(map, 3, "top", 1, 7, 10, heroFloor == 2);
    HeroAt(map, 4, 2, 1 + 3 * heroFloor);
    return map;
}

} // namespace towers

} // namespace brimvale::testing
