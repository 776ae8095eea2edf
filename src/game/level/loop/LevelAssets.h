#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/skeleton/SkeletonDataCache.h"

namespace brimvale::game {

// Where a level's files come from: the asset folder (levels under "levels/", art and skeletons
// by their paths under it), the skeletons read so far, and the one test level that replaces the
// whole list when the game is started with --level.
struct LevelAssets {
    explicit LevelAssets(std::filesystem::path assetRoot)
        : AssetRoot(assetRoot), Skeletons(std::make_shared<engine::SkeletonDataCache>(assetRoot, assetRoot / "art"))
    {
    }

    std::filesystem::path AssetRoot;
    std::shared_ptr<engine::SkeletonDataCache> Skeletons;
    std::optional<std::filesystem::path> TestLevel;

    // A level named in the configuration ("movement_run.tmj") or a path of its own.
    std::filesystem::path LevelFile(const std::string& name) const
    {
        const std::filesystem::path path(name);
        return path.has_parent_path() || path.is_absolute() ? path : AssetRoot / "levels" / path;
    }
};

} // namespace brimvale::game
