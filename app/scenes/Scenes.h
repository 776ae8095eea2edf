#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "game/shell/config/ConfigAssets.h"

namespace brimvale::app {

// What the screens need from the run that builds them.
struct SceneContext {
    const game::ConfigAssets* config = nullptr;
    engine::AudioOutput* audio = nullptr;       // null: silent
    std::function<float()> screenAspect;        // width / height of the screen now
    std::filesystem::path assetDir;             // empty: the assets the build was made from
    std::optional<std::filesystem::path> testLevel; // --level: the one level played
    std::shared_ptr<engine::SkeletonDataCache> skeletons; // read once per run; null: per screen
};

// Registers the game's three screens with the engine.
void RegisterScenes(engine::Engine& engine, const SceneContext& context);

} // namespace brimvale::app
