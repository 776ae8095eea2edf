#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/timing/Timers.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/ui/Image.h"
#include "game/shell/config/WorldType.h"

namespace brimvale::game {

// The picture of one world on the world screen: one image per castle, each showing its highest
// built stage, and the build effect (a swinging hammer, then smoke) on the castle just bought.
class World final : public engine::Component {
public:
    // The puff of smoke that ends a build: copied anew for each build, under the world view.
    struct SmokeRecipe {
        engine::ParticleSettings Settings;
        std::string Sprite;
        double RemoveAfter = 2.0;
    };

    static constexpr double BuildSeconds = 2.2;
    // Where the hammer swings, from the centre of the castle's image: up and to the right.
    static constexpr engine::Vec2 HammerOffset{100, -100};

    World(game::WorldType type, std::vector<engine::Handle<engine::Image>> castles,
          engine::Handle<engine::Object> hammer, SmokeRecipe smoke)
        : WorldType(type), Castles(std::move(castles)), Hammer(std::move(hammer)), Smoke(std::move(smoke))
    {
    }

    game::WorldType WorldType;
    // Image i shows castle i of this world; every stage picture of a castle shares one canvas,
    // so the image's authored size is the pictures' own size.
    std::vector<engine::Handle<engine::Image>> Castles;
    // Swings by its own HammerAnimation while it is shown.
    engine::Handle<engine::Object> Hammer;
    SmokeRecipe Smoke;

    // Each castle at its highest built stage (hidden when none is built); the hammer hidden.
    void Reset();
    // The build effect on castle `castleIndex`: the hammer swings over it for 2.2 s, then the
    // castle shows its new stage in a puff of smoke.
    void Build(std::int32_t castleIndex);

    bool IsBuilding() const { return building_; }

private:
    void StopHammer();
    void FinishBuild(std::int32_t castleIndex);

    bool building_ = false;
    std::int32_t buildingIndex_ = 0;
    engine::TimerId buildTimer_{};
};

} // namespace brimvale::game
