/*
 * Keeps the device's scheduled reminders in step with whether the game is in the background. Start
 * registers the channels and clears old reminders; Update then watches the engine's background
 * flag and calls OnBackground or OnForeground when it flips. Automatic passes and requests by id
 * or index both end in ScheduleStructure, which picks a text, works out the times and hands them
 * to SendNotification. The slots run parallel to the structures and record what each was last
 * given.
 */
#include "game/notifications/NotificationConsole.h"

#include <spdlog/spdlog.h>

#include "game/notifications/NotificationUtility.h"
#include "game/shell/Services.h"

namespace brimvale::game {

namespace {

// The structure's own id becomes the channel id; the type decides just the name and description
// that go with it.
platform::NotificationChannel ChannelOf(const NotificationStuctureData& structure)
{
    if (structure.type == TypeNoti::Repeat) {
        return {structure.chanel, "Nova", "Daily Newsletter"};
    }
    return {structure.chanel, "Cygnus", "Newsletter Announcement"};
}

} // namespace

std::vector<NotificationStuctureData> NotificationConsole::DefaultStructures()
{
    // Delays are in minutes: 1440 is one day, 120 two hours. The repeating structure alone is
    // automatic, so the other two wait for a request.
    return {
        {TypeNoti::Repeat, "channel_repeat", 1440, true, {}},
        {TypeNoti::OnceTime, "channel_event", 120, false, {}},
        {TypeNoti::OnceTime, "channel_noti", 120, false, {}},
    };
}

platform::LocalNotifications* NotificationConsole::Manager()
{
    // The flag tells "not looked yet" from "looked and found none", so a null result is kept too
    // and a service set after the first call is not noticed.
    if (!managerLooked_) {
        managerLooked_ = true;
        manager_ = Services().Notifications;
    }
    return manager_;
}

bool NotificationConsole::ManagerReady()
{
    platform::LocalNotifications* manager = Manager();
    return manager != nullptr && manager->IsInitialized();
}

void NotificationConsole::Start()
{
    std::vector<platform::NotificationChannel> channels;
    slots_.clear();
    for (const NotificationStuctureData& structure : structures) {
        // Slots are pushed in the order of the structures, so one index serves both lists. They
        // are filled even when there is no notification service.
        slots_.push_back({ChannelOf(structure), std::nullopt, std::nullopt});
        channels.push_back(slots_.back().channel);
    }
    // Taking the current flag as the starting point keeps the first Update from treating it as a
    // change.
    inBackground_ = GetEngine().InBackground();
    platform::LocalNotifications* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    manager->Initialize(std::move(channels));
    manager->CancelAllScheduled();
    manager->DismissAllDisplayed();
}

void NotificationConsole::Update()
{
    // Pausing and losing the focus arrive as one change of the engine's background flag.
    const bool inBackground = GetEngine().InBackground();
    if (inBackground == inBackground_) {
        return;
    }
    inBackground_ = inBackground;
    if (inBackground) {
        OnBackground();
    } else {
        OnForeground();
    }
}

void NotificationConsole::OnBackground()
{
    // ManagerReady also fills manager_ through Manager(), which is why the pointer can be used
    // directly below.
    if (!ManagerReady()) {
        return;
    }
    // Clearing comes before scheduling; the other way round it would remove the reminders just
    // made.
    manager_->CancelAllScheduled();
    manager_->DismissAllDisplayed();
    for (std::size_t i = 0; i < structures.size(); ++i) {
        if (structures[i].autoSchedule) {
            ScheduleStructure(i, structures[i].minute);
        }
    }
    // Listeners run after the clearing, so what they schedule survives this pass. They must not
    // add to this list while it is being walked, as the vector could reallocate.
    for (const auto& listener : onUpdateDeliveryTime) {
        if (listener) {
            listener();
        }
    }
}

void NotificationConsole::OnForeground()
{
    if (!ManagerReady()) {
        return;
    }
    manager_->CancelAllScheduled();
    manager_->DismissAllDisplayed();
}

void NotificationConsole::UpdateDeliveryTimeBy(std::string_view id, int customTimeSchedule)
{
    // The first structure with the id wins; a later duplicate is not reached.
    for (std::size_t i = 0; i < structures.size(); ++i) {
        if (structures[i].chanel == id) {
            UpdateDeliveryTimeBy(i, customTimeSchedule);
            return;
        }
    }
    spdlog::warn("id: {} not exist! please check again!", id);
}

void NotificationConsole::UpdateDeliveryTimeBy(std::size_t index, int customTimeSchedule)
{
    if (index >= structures.size() || structures[index].autoSchedule) {
        return;
    }
    // Only -1 selects the structure's own delay: for one of 120 minutes, -1 gives 120, 30 gives
    // 30, and 0 is due at once.
    ScheduleStructure(index, customTimeSchedule == -1 ? structures[index].minute : customTimeSchedule);
}

void NotificationConsole::ScheduleStructure(std::size_t index, int minutes)
{
    // The same minutes serve as first delay and as interval: a Repeat structure given 1440 is due
    // in one day and repeats daily. A one-time structure leaves the interval empty.
    const NotificationStuctureData& structure = structures[index];
    const NotificationData text = NotificationUtility::PickRandom(structure.datas);
    // Whole seconds, as the device's calendar keeps them.
    const engine::LocalTime due = std::chrono::floor<std::chrono::seconds>(GetEngine().Wall().Now() +
                                                                           std::chrono::minutes(minutes));
    std::optional<std::chrono::minutes> repeat;
    if (structure.type == TypeNoti::Repeat) {
        repeat = std::chrono::minutes(minutes);
    }
    // Structures added after Start have no slot; their reminder is still sent, just not recorded.
    // The slot is written before sending, so it is filled even if SendNotification finds no
    // service.
    if (index < slots_.size()) {
        slots_[index].deliveryTime = due;
        slots_[index].repeatInterval = repeat;
    }
    SendNotification(text.title, text.message, due, std::nullopt, false, structure.chanel, SmallIcon, LargeIcon,
                     repeat);
}

void NotificationConsole::SendNotification(const std::string& title, const std::string& body,
                                           engine::LocalTime deliveryTime, std::optional<int> badgeNumber,
                                           bool reschedule, const std::string& channelId, const std::string& smallIcon,
                                           const std::string& largeIcon,
                                           std::optional<std::chrono::minutes> timeRepeatAt)
{
    platform::LocalNotifications* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    std::optional<platform::LocalNotification> notification = manager->CreateNotification();
    // The service may decline to create a notification; then nothing is scheduled.
    if (!notification) {
        return;
    }
    notification->Title = title;
    notification->Body = body;
    notification->Group = channelId;
    notification->RepeatInterval = timeRepeatAt;
    notification->DeliveryTime = deliveryTime;
    notification->SmallIcon = smallIcon;
    notification->LargeIcon = largeIcon;
    if (badgeNumber) {
        notification->BadgeNumber = badgeNumber;
    }
    // Reschedule belongs to the entry Schedule returns, not to the notification, so it can be set
    // only after the notification is moved in.
    manager->Schedule(std::move(*notification)).Reschedule = reschedule;
}

} // namespace brimvale::game
