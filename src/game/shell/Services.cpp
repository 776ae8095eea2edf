/*
 * Tracks the current services through one pointer: construction replaces it and remembers the
 * former set, destruction restores that set. Nested sets must therefore be destroyed in reverse
 * order.
 */
#include "game/shell/Services.h"

#include <stdexcept>

namespace brimvale::game {

namespace {
GameServices* current = nullptr;
}

GameServices::GameServices(engine::Engine& engine, platform::KeyValueStore& store, platform::DeviceInfo& device)
    : engine_(&engine), store_(&store), device_(&device), previous_(current)
{
    current = this;
    Events.ObserveAll([this](std::string_view name) { Log.Note(Log.Events, std::string(name)); });
}

GameServices::~GameServices()
{
    // A set that is not current leaves the pointer alone.
    if (current == this) {
        current = previous_;
    }
}

GameServices& GameServices::Current()
{
    if (current == nullptr) {
        throw std::logic_error("the game's services are used before they were set up");
    }
    return *current;
}

} // namespace brimvale::game
