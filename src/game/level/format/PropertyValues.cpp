/*
 * Stores the properties read for a map object, with class values held in two parallel vectors
 * whose indices must match.
 */
#include "game/level/format/PropertyValues.h"

namespace brimvale::game {

void PropertyValues::Set(std::string name, PropertyValue value) {
    values_.emplace_back(std::move(name), std::move(value));
}

void PropertyValues::SetClass(std::string name, PropertyValues value) {
    classNames_.push_back(std::move(name));
    classValues_.push_back(std::move(value));
}

const PropertyValues* PropertyValues::Class(std::string_view name) const {
    for (std::size_t i = 0; i < classNames_.size(); ++i) {
        if (classNames_[i] == name) {
            // Points into the vector, so a later SetClass may invalidate it.
            return &classValues_[i];
        }
    }
    return nullptr;
}

} // namespace brimvale::game
