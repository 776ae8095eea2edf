#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace brimvale::game {

class Popup;

// Identifies a popup type by address, so that code can show a popup whose class it may not
// include (the level loop shows the win screen, which belongs to a subsystem built above it):
// a forward declaration of the class is enough.
template <class T>
const void* PopupKey()
{
    static const char tag = 0;
    return &tag;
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
