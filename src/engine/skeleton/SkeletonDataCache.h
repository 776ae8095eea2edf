#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace brimvale::engine {

// Skeleton files read once per run: every enemy of a kind, every preview of the hero shares one
// SkeletonData. A file that fails to read throws SkeletonError each time it is asked for.
class SkeletonDataCache {
public:
    // Art paths inside the files are relative to `artRoot` (the renderer's art folder); without
    // one, to the asset root.
    explicit SkeletonDataCache(std::filesystem::path assetRoot, std::filesystem::path artRoot = {})
        : assetRoot_(std::move(assetRoot)), artRoot_(std::move(artRoot))
    {
    }

    // `file` is the path under the asset root, e.g. "skeletons/hero.json".
    std::shared_ptr<const SkeletonData> Get(const std::string& file);

    const std::filesystem::path& AssetRoot() const { return assetRoot_; }

private:
    std::filesystem::path assetRoot_;
    std::filesystem::path artRoot_;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded_;
};

} // namespace brimvale::engine
