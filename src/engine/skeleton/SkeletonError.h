#pragma once

#include <stdexcept>
#include <string>

namespace brimvale::engine {

// A skeleton file that cannot be used. The message names the file and the field, e.g.
//   skeletons/hero.json: field "Slots[2].Bone": no bone named "arm"
class SkeletonError : public std::runtime_error {
public:
    explicit SkeletonError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace brimvale::engine
