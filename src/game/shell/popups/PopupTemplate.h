#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace brimvale::game {

class Popup;

// Identifies a popup type by address, so that code can show a popup whose class it may not
// include (the level loop shows the win screen, which belongs to a subsystem built above it):
// a forward declaration of the class is enough.
template <class T>
const void* PopupKey();

namespace popup_key {

// What a key points at: the type's own name, so a line about a popup can name it.
struct Tag {
    std::string_view Name;
};

// The class name from the compiler's name of PopupKey<T> ("... [with T = brimvale::game::WinPopup]"),
// which needs no complete type, unlike typeid.
constexpr std::string_view ClassName(std::string_view function)
{
    const std::size_t with = function.find("T = ");
    if (with == std::string_view::npos) {
        return function;
    }
    std::string_view name = function.substr(with + 4);
    name = name.substr(0, name.find_first_of("];"));
    const std::size_t scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

} // namespace popup_key

template <class T>
const void* PopupKey()
{
    static const popup_key::Tag tag{popup_key::ClassName(std::source_location::current().function_name())};
    return &tag;
}

// The class name of the popup type a key stands for ("WinPopup").
inline std::string_view PopupTypeName(const void* key)
{
    return key != nullptr ? static_cast<const popup_key::Tag*>(key)->Name : std::string_view("(none)");
}

// How to make the one instance of a popup type: build it under `parent` (its own canvas, canvas
// group and popup component on the returned object).
struct PopupTemplate {
    const void* Key = nullptr;
    std::string Name;
    std::function<engine::Handle<Popup>(engine::Object& parent)> Build;

    template <class T>
    static PopupTemplate Of(std::string name, std::function<engine::Handle<Popup>(engine::Object& parent)> build)
    {
        return PopupTemplate{PopupKey<T>(), std::move(name), std::move(build)};
    }
};

} // namespace brimvale::game
