#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/config/TargetConfig.h"

namespace brimvale::game {

// The first entry of the target configuration for `levelTarget`, or null.
const TargetData* GetTargetData(const TargetConfig& config, LevelTarget levelTarget);

// The goal banner: the goal's icon and "Level {0}: {1}", refreshed when a level starts.
class Target : public engine::Component {
public:
    Target(engine::Handle<engine::Image> image, engine::Handle<engine::Text> text)
        : Image(std::move(image)), Text(std::move(text))
    {
    }

    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Text> Text;

    void ChangeText();

protected:
    void Start() override;
};

} // namespace brimvale::game
