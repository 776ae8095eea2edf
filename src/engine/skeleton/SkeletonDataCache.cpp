/*
 * Hands out skeleton data by file path, loading on the first request; a load that throws stores
 * nothing, so the next request reads again.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/skeleton/SkeletonLoader.h"

namespace brimvale::engine {

std::shared_ptr<const SkeletonData> SkeletonDataCache::Get(const std::string& file)
{
    if (const auto it = loaded_.find(file); it != loaded_.end()) {
        return it->second;
    }
    auto data = LoadSkeletonData(assetRoot_, file, artRoot_);
    loaded_.emplace(file, data);
    return data;
}

} // namespace brimvale::engine
