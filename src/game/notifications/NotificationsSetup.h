#pragma once

#include <vector>

#include "game/notifications/NotificationStuctureData.h"
#include "game/shell/SubsystemInstall.h"

namespace brimvale::game {

// The reminders the game ships: the defaults, a daily "come back" that repeats, and the two
// reminders the home screen asks for.
std::vector<NotificationStuctureData> AuthoredNotificationStructures();

// The local notifications' part of a run: the console and the controller on the surviving
// managers, the home screen's two reminder hooks, and "notifications" in the driver's state.
// After each automatic pass (the move to the background) the two reminders are asked for again,
// so they stay scheduled while the player is away.
void InstallNotifications(SubsystemInstall& install);

} // namespace brimvale::game
