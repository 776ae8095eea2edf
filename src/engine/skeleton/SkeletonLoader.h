#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace brimvale::engine {

// Reads a skeleton file, `file` being its path under `assetRoot` ("skeletons/hero.json"); the
// skeleton is named after the file ("hero"). Reading is strict (see docs/skeletons.md): a
// missing file, a syntax error, a repeated, unknown or missing field, a value of the wrong type
// or out of range, a name that points at nothing (a parent, a bone, a slot, an attachment) or
// an attachment whose art is not an SVG file under the art root throws SkeletonError, whose
// message names the file and the field. Art paths are relative to the art root, the folder the
// renderer draws art from; without one it is the asset root.
std::shared_ptr<const SkeletonData> LoadSkeletonData(const std::filesystem::path& assetRoot, const std::string& file,
                                                     const std::filesystem::path& artRoot = {});

// The same from text; `shownName` is how messages name the file. With an empty `assetRoot` the
// art files are not looked for.
std::shared_ptr<const SkeletonData> ParseSkeletonData(std::string_view text, const std::string& shownName,
                                                      const std::filesystem::path& assetRoot = {});

} // namespace brimvale::engine
