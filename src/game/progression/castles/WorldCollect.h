#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/config/UniverseConfig.h"

namespace brimvale::game {

class WorldCollectPopup;

// One card of the world selection: the world's picture with a visit button once the player has
// reached its level, else a lock with the level it opens at.
class WorldCollect final : public engine::Component {
public:
    WorldCollect(engine::Handle<engine::Object> visitButton, engine::Handle<engine::Object> lockButton,
                 engine::Handle<engine::Text> level, engine::Handle<engine::Image> background)
        : VisitButton(std::move(visitButton)), LockButton(std::move(lockButton)), Level(std::move(level)),
          Background(std::move(background))
    {
    }

    engine::Handle<engine::Object> VisitButton;
    engine::Handle<engine::Object> LockButton;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Image> Background;

    void Init(const WorldConfig* worldResources, WorldCollectPopup* worldCollectPopup);
    void Reset();
    // Makes this world the current one and redraws the world screen. Visiting the current world
    // changes nothing but the redraw.
    void OnClickVisitButton();

    const WorldConfig* WorldResources() const { return worldResources_; }

private:
    const WorldConfig* worldResources_ = nullptr;
    WorldCollectPopup* worldCollectPopup_ = nullptr;
};

} // namespace brimvale::game
