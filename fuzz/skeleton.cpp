// A skeleton file, with its art looked for under the shipped assets.
#include "FuzzFile.h"
#include "engine/skeleton/SkeletonError.h"
#include "engine/skeleton/SkeletonLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        (void)brimvale::engine::ParseSkeletonData(brimvale::fuzz::AsText(data, size), "skeletons/fuzz.json",
                                                  BRIMVALE_ASSET_DIR);
    } catch (const brimvale::engine::SkeletonError&) {
    }
    return 0;
}
