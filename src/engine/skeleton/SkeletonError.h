#pragma once

#include <string>

#include "engine/json/JsonError.h"

namespace brimvale::engine {

// A skeleton file that cannot be used. The message names the file and the field, e.g.
//   skeletons/hero.json: field "Slots[2].Bone": no bone named "arm"
class SkeletonError : public json::JsonError {
public:
    explicit SkeletonError(const std::string& message) : json::JsonError(message) {}
};

} // namespace brimvale::engine
