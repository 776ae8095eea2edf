#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "game/shell/SubsystemInstall.h"

namespace brimvale::app {

// What the screens need from the run that builds them.
struct SceneContext {
    const game::SubsystemInstall* install = nullptr; // the long-lived components and popups
    std::function<float()> screenAspect;        // width / height of the screen now
    std::filesystem::path assetDir;             // empty: the assets the build was made from
    std::optional<std::filesystem::path> testLevel; // --level: the one level played
    bool watchLevel = false;                        // --watch: rebuild it whenever its file is saved
    std::shared_ptr<engine::SkeletonDataCache> skeletons; // read once per run; null: per screen
};

// Registers the game's three screens with the engine.
void RegisterScenes(engine::Engine& engine, const SceneContext& context);

} // namespace brimvale::app
