#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/level/format/LevelSchema.h"
#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// The properties of one map object after reading: every property its type declares, with
// the authored value or the default, and the class values it was given. Asking for a
// property that the type does not declare, or with the wrong kind, is a bug in the reader,
// not a fault of the map, and throws std::logic_error.
class PropertyValues {
public:
    void Set(std::string name, PropertyValue value);
    void SetClass(std::string name, PropertyValues value);

    std::int32_t Int(std::string_view name) const { return Get<std::int32_t>(name); }
    float Float(std::string_view name) const { return Get<float>(name); }
    bool Bool(std::string_view name) const { return Get<bool>(name); }
    const std::string& String(std::string_view name) const { return Get<std::string>(name); }

    // Names were checked when the map was read, so they convert.
    template <typename E>
    E Enum(std::string_view name) const {
        const auto value = EnumFromString<E>(String(name));
        if (!value) {
            throw std::logic_error("property \"" + std::string(name) + "\" holds no " +
                                   std::string(EnumNames<E>::TypeName));
        }
        return *value;
    }

    // The class value authored under `name`, or null when the object has none.
    const PropertyValues* Class(std::string_view name) const;

private:
    template <typename T>
    const T& Get(std::string_view name) const {
        for (const auto& [key, value] : values_) {
            if (key == name) {
                if (const T* typed = std::get_if<T>(&value)) {
                    return *typed;
                }
                throw std::logic_error("property \"" + key + "\" read as the wrong kind");
            }
        }
        throw std::logic_error("no property \"" + std::string(name) + "\"");
    }

    std::vector<std::pair<std::string, PropertyValue>> values_;
    std::vector<std::string> classNames_;
    std::vector<PropertyValues> classValues_;
};

} // namespace brimvale::game
