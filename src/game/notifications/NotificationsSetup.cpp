/*
 * Writes the reminder texts and connects the notification classes to the rest of the game. The
 * authored structures feed the console, and the controller gets a handle to that console to place
 * its two requests. Those requests come by two routes: the console's listener after an automatic
 * pass, and the service hooks called from outside. A state function reports the service's pending
 * reminders as JSON.
 */
#include "game/notifications/NotificationsSetup.h"

#include "engine/core/Object.h"
#include "game/notifications/NotificationConsole.h"
#include "game/notifications/NotificationController.h"
#include "game/shell/Services.h"

namespace brimvale::game {

namespace {

nlohmann::json Describe(const platform::PendingNotification& pending)
{
    const platform::LocalNotification& n = pending.Notification;
    nlohmann::json entry{{"id", pending.Id},
                         {"channel", n.Group},
                         {"title", n.Title},
                         {"body", n.Body},
                         {"due", engine::FormatIsoLocalTime(n.DeliveryTime)}};
    // A one-time reminder gets an explicit null, so the key is present in each entry.
    entry["repeatMinutes"] = n.RepeatInterval ? nlohmann::json(n.RepeatInterval->count()) : nlohmann::json();
    return entry;
}

// Without a notification service the state keeps its shape: initialized is false and both lists
// are empty.
nlohmann::json NotificationState(GameServices& services)
{
    nlohmann::json state{{"inBackground", services.Engine().InBackground()}};
    platform::LocalNotifications* manager = services.Notifications;
    state["initialized"] = manager != nullptr && manager->IsInitialized();
    // The arrays are created up front so that an empty list reads as [] and not as a missing key.
    state["scheduled"] = nlohmann::json::array();
    state["cameDueWhileClosed"] = nlohmann::json::array();
    if (manager != nullptr) {
        for (const platform::PendingNotification& pending : manager->Scheduled()) {
            state["scheduled"].push_back(Describe(pending));
        }
        for (const platform::PendingNotification& pending : manager->CameDueWhileClosed()) {
            state["cameDueWhileClosed"].push_back(Describe(pending));
        }
    }
    return state;
}

} // namespace

std::vector<NotificationStuctureData> AuthoredNotificationStructures()
{
    // Index 0 below relies on DefaultStructures putting the repeating structure first. The other
    // two defaults keep empty text lists, for which PickRandom returns an empty text.
    std::vector<NotificationStuctureData> structures = NotificationConsole::DefaultStructures();
    // Of two or more texts the last is never picked (see PickRandom): it closes each list as a spare.
    structures[0].datas = {{"The princess is waiting!", "A new tower stands in Brimvale. Can you reach the top?"},
                           {"Your hero misses you", "Coins, chests and monsters are waiting for you in the tower."},
                           {"Back to the tower?", "Your castle is waiting for its next stage."}};
    // The ids must match the constants the controller asks with, or its request ends as a logged
    // warning. Automatic scheduling must stay off, since the console ignores requests for
    // automatic structures. The delay of 1 applies only to a request of -1; the controller passes
    // its own minutes.
    structures.push_back({TypeNoti::OnceTime,
                          NotificationController::DailyQuestRepeat,
                          1,
                          false,
                          {{"Daily quests end soon", "Finish today's quests before midnight and claim their coins!"}}});
    structures.push_back({TypeNoti::OnceTime,
                          NotificationController::DailyRewardRepeat,
                          1,
                          false,
                          {{"A hero skin is yours today", "Open the daily rewards to claim a brand new hero skin!"}}});
    return structures;
}

void InstallNotifications(SubsystemInstall& install)
{
    GameServices& services = install.Services();
    install.AddManager([](engine::Object& managers) {
        engine::Handle<NotificationConsole> console =
            managers.AddComponent<NotificationConsole>(AuthoredNotificationStructures());
        engine::Handle<NotificationController> controller = managers.AddComponent<NotificationController>(console);
        // The listener is stored in the console, so it holds a handle and checks that the
        // controller still exists at each call. It runs after the console has cancelled
        // everything, which is why both reminders are requested again here.
        console->onUpdateDeliveryTime.push_back([controller] {
            if (NotificationController* reminders = controller.Get()) {
                reminders->CheckDailyQuestRepeat();
                reminders->CheckDailyRewardRepeat();
            }
        });
    });
    // The controller is looked up when the hook is called, so a call while there is none does
    // nothing.
    services.Hooks.CheckDailyQuestRepeat = [] {
        if (NotificationController* reminders = NotificationController::Instance()) {
            reminders->CheckDailyQuestRepeat();
        }
    };
    services.Hooks.CheckDailyRewardRepeat = [] {
        if (NotificationController* reminders = NotificationController::Instance()) {
            reminders->CheckDailyRewardRepeat();
        }
    };
    // The state function is kept for later calls and holds this plain pointer, so the services
    // must outlive it.
    GameServices* s = &services;
    install.AddState("notifications", [s] { return NotificationState(*s); });
}

} // namespace brimvale::game
