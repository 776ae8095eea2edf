#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/LocalTime.h"
#include "game/notifications/NotificationStuctureData.h"
#include "platform/notifications/LocalNotifications.h"

namespace brimvale::game {

// The game's reminders on the device: one channel per structure, the automatic structures
// scheduled afresh each time the game goes to the background, the others on request by id, and
// everything taken back when the player returns.
class NotificationConsole final : public engine::Component {
public:
    static constexpr const char* SmallIcon = "icon_0";
    static constexpr const char* LargeIcon = "icon_1";

    // The three structures a console has when nothing is authored.
    static std::vector<NotificationStuctureData> DefaultStructures();

    explicit NotificationConsole(std::vector<NotificationStuctureData> authored = DefaultStructures())
        : structures(std::move(authored))
    {
    }

    std::vector<NotificationStuctureData> structures;
    // Raised after every automatic pass.
    std::vector<std::function<void()>> onUpdateDeliveryTime;

    // Schedules the structure with this id `customTimeSchedule` minutes from now (-1: its own
    // minutes). An automatic structure is left alone; an unknown id is a warning in the log.
    void UpdateDeliveryTimeBy(std::string_view id, int customTimeSchedule);
    void UpdateDeliveryTimeBy(std::size_t index, int customTimeSchedule);

    void SendNotification(const std::string& title, const std::string& body, engine::LocalTime deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                          const std::string& smallIcon, const std::string& largeIcon,
                          std::optional<std::chrono::minutes> timeRepeatAt = std::nullopt);

    // The device's notification service (none in runs without one: nothing is scheduled).
    platform::LocalNotifications* Manager();

    // What each structure was last given.
    struct Slot {
        platform::NotificationChannel channel;
        std::optional<engine::LocalTime> deliveryTime;
        std::optional<std::chrono::minutes> repeatInterval;
    };
    const std::vector<Slot>& Slots() const { return slots_; }

protected:
    void Start() override;
    void Update() override;

private:
    void ScheduleStructure(std::size_t index, int minutes);
    void OnBackground();
    void OnForeground();
    bool ManagerReady();

    std::vector<Slot> slots_;
    platform::LocalNotifications* manager_ = nullptr;
    bool managerLooked_ = false;
    bool inBackground_ = false;
};

} // namespace brimvale::game
