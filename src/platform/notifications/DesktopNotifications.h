#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/notifications/LocalNotifications.h"

namespace brimvale::platform {

// The file in the data directory that keeps the schedule between runs.
std::filesystem::path NotificationScheduleFile(const std::filesystem::path& dataDir);

// Local notifications on a desktop. The schedule lives in memory and in a file in the data
// directory (rewritten on every change), so the next start can tell what came due while the
// game was closed. While the game is in the background, a notification whose time has come is
// shown through the desktop's notification service (freedesktop notifications over the session
// bus); in the foreground it waits, since the player is looking at the game. Without a session
// bus the service says so once in the log and keeps the schedule as it is.
class DesktopNotifications final : public LocalNotifications {
public:
    // `iconDir` holds the icons by name (`<name>.svg`). The schedule is checked once a second
    // of game time against the engine's wall clock.
    DesktopNotifications(engine::Engine& engine, std::filesystem::path scheduleFile, std::filesystem::path iconDir);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void Initialize(std::vector<NotificationChannel> channels) override;
    bool IsInitialized() const override { return initialized_; }
    std::optional<LocalNotification> CreateNotification() override { return LocalNotification{}; }
    PendingNotification& Schedule(LocalNotification notification) override;
    void CancelAllScheduled() override;
    void DismissAllDisplayed() override;
    const std::list<PendingNotification>& Scheduled() const override { return scheduled_; }

    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    const std::vector<PendingNotification>& CameDueWhileClosed() const override { return cameDueWhileClosed_; }
    // How many notifications were handed to the desktop in this run.
    int DeliveredCount() const { return delivered_; }

    // Delivers what is due at the wall clock's now (the once-a-second check calls it).
    void DeliverDue();

private:
    void Load();
    void Save() const;
    bool Show(const PendingNotification& pending, std::string& why);

    engine::Engine* engine_;
    std::filesystem::path file_;
    std::filesystem::path iconDir_;
    std::vector<NotificationChannel> channels_;
    std::list<PendingNotification> scheduled_;
    std::vector<PendingNotification> cameDueWhileClosed_;
    bool initialized_ = false;
    int nextId_ = 1;
    int delivered_ = 0;
    bool unreachableLogged_ = false;
    double retryAt_ = 0;
    // A data folder that takes no writes is named once, not at every change of the schedule.
    mutable bool saveWarned_ = false;
    engine::TimerId check_{};
    // The desktop's handles of the notifications now shown, so they can be taken back.
    struct Shown;
    std::vector<std::shared_ptr<Shown>> shown_;
};

} // namespace brimvale::platform
