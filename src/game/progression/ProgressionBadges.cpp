/*
 * Fills the menu's badge slots with castle and skin checks that ask for the configuration at each
 * call, so none is read while the hooks are being filled.
 */
#include "game/progression/ProgressionBadges.h"

#include "game/progression/castles/Universe.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"

namespace brimvale::game {

namespace {

void Set(ShellHooks& hooks, NotiType type, std::function<bool()> condition)
{
    // The type's number is the slot, so a second Set for the same type replaces the first.
    hooks.HasNoti[static_cast<std::size_t>(type)] = std::move(condition);
}

} // namespace

void FillProgressionBadges(ShellHooks& hooks)
{
    Set(hooks, NotiType::Universe, [] { return Universe::HasNotiUniverse(ConfigController::Universe()); });
    Set(hooks, NotiType::World, [] { return Universe::HasNotiWorld(ConfigController::Universe()); });
    Set(hooks, NotiType::Build, [] { return Universe::HasNotiBuild(ConfigController::Universe()); });
    Set(hooks, NotiType::Skin, [] { return SkinCollection::HasNoti(ConfigController::Hero()); });
}

} // namespace brimvale::game
