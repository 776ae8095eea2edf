#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace brimvale::game {

// The level-number label: "Level {0}" with the 1-based number, kept up to date.
class LevelCurrent : public engine::Component {
public:
    explicit LevelCurrent(engine::Handle<engine::Text> text) : Level(std::move(text)) {}

    engine::Handle<engine::Text> Level;

    void UpdateLevelText();

protected:
    void Awake() override;
};

} // namespace brimvale::game
