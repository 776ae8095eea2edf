#pragma once

#include <chrono>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/LocalTime.h"

namespace brimvale::platform {

// A channel groups the notifications of one kind; the player may silence one on a phone.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

// One notification before it is scheduled.
struct LocalNotification {
    std::string Title;
    std::string Body;
    std::string Group; // the channel it belongs to
    engine::LocalTime DeliveryTime{};
    std::string SmallIcon; // names of icons shipped with the game
    std::string LargeIcon;
    std::optional<int> BadgeNumber;
    // Delivered again every interval after the first delivery.
    std::optional<std::chrono::minutes> RepeatInterval;
};

// A notification waiting for its time.
struct PendingNotification {
    int Id = 0;
    LocalNotification Notification;
    // On a phone: scheduled again after the device restarts.
    bool Reschedule = false;
};

// The device's local notifications: reminders the game leaves with the device, which shows them
// at their time even when the game is not in front.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void Initialize(std::vector<NotificationChannel> channels) = 0;
    virtual bool IsInitialized() const = 0;
    // A fresh record to fill; none when the service cannot make one.
    virtual std::optional<LocalNotification> CreateNotification() = 0;
    // The record stays valid until it is delivered for the last time or cancelled.
    virtual PendingNotification& Schedule(LocalNotification notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissAllDisplayed() = 0;

    // What is waiting now, in the order it was scheduled.
    virtual const std::list<PendingNotification>& Scheduled() const = 0;
    // What the last run had scheduled and came due before this start.
    virtual const std::vector<PendingNotification>& CameDueWhileClosed() const = 0;
};

} // namespace brimvale::platform
