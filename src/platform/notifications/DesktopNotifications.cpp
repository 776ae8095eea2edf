/*
 * Keeps local reminders in a JSON file and shows them through libnotify when they come due. The
 * constructor loads the schedule and starts a one-second timer; DeliverDue, run by it, shows due
 * reminders while the game is in the background, then drops them or moves repeating ones on.
 * Changes to the list made here are followed by Save, so the schedule outlasts the run.
 * Notifications on show are held in `shown_`, apart from the schedule, so that they can be taken
 * back.
 */
#include "platform/notifications/DesktopNotifications.h"

#include <fstream>

#include <libnotify/notify.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace brimvale::platform {

namespace {

using nlohmann::json;

// After the desktop could not be reached, the next try waits this long (game seconds), so a
// machine without a session bus is not asked every second.
constexpr double RetryAfterFailure = 60.0;

json ToJson(const PendingNotification& pending)
{
    const LocalNotification& n = pending.Notification;
    json entry{{"id", pending.Id},
               {"channel", n.Group},
               {"title", n.Title},
               {"body", n.Body},
               {"due", engine::FormatIsoLocalTime(n.DeliveryTime)},
               {"smallIcon", n.SmallIcon},
               {"largeIcon", n.LargeIcon},
               {"reschedule", pending.Reschedule}};
    // Written only when set; FromJson takes a missing key as no repeat or no badge.
    if (n.RepeatInterval) {
        entry["repeatMinutes"] = n.RepeatInterval->count();
    }
    if (n.BadgeNumber) {
        entry["badge"] = *n.BadgeNumber;
    }
    return entry;
}

// Throws on a missing required key, a wrong type or a bad value, and Load catches it. The icons
// and the reschedule flag may be absent and then take defaults.
PendingNotification FromJson(const json& entry)
{
    PendingNotification pending;
    pending.Id = entry.at("id").get<int>();
    pending.Reschedule = entry.value("reschedule", false);
    LocalNotification& n = pending.Notification;
    n.Group = entry.at("channel").get<std::string>();
    n.Title = entry.at("title").get<std::string>();
    n.Body = entry.at("body").get<std::string>();
    const std::string due = entry.at("due").get<std::string>();
    const auto time = engine::ParseIsoLocalTime(due);
    if (!time) {
        throw std::runtime_error("the due time \"" + due + "\" of notification " + std::to_string(pending.Id) +
                                 " is not YYYY-MM-DDTHH:MM:SS");
    }
    n.DeliveryTime = *time;
    n.SmallIcon = entry.value("smallIcon", "");
    n.LargeIcon = entry.value("largeIcon", "");
    if (entry.contains("repeatMinutes")) {
        const int minutes = entry.at("repeatMinutes").get<int>();
        // DeliverDue adds the interval until the time is past now; with zero or less that loop
        // would not end.
        if (minutes <= 0) {
            throw std::runtime_error("notification " + std::to_string(pending.Id) + " repeats every " +
                                     std::to_string(minutes) + " minutes; it must be at least 1");
        }
        n.RepeatInterval = std::chrono::minutes(minutes);
    }
    if (entry.contains("badge")) {
        n.BadgeNumber = entry.at("badge").get<int>();
    }
    return pending;
}

} // namespace

// Owns one reference to a libnotify object and releases it when the entry goes, also when showing
// it failed.
struct DesktopNotifications::Shown {
    NotifyNotification* notification = nullptr;
    ~Shown()
    {
        if (notification != nullptr) {
            g_object_unref(notification);
        }
    }
};

std::filesystem::path NotificationScheduleFile(const std::filesystem::path& dataDir)
{
    return dataDir / "notifications.json";
}

DesktopNotifications::DesktopNotifications(engine::Engine& engine, std::filesystem::path scheduleFile,
                                           std::filesystem::path iconDir)
    : engine_(&engine), file_(std::move(scheduleFile)), iconDir_(std::move(iconDir))
{
    // Loaded before the timer starts, so the first check already sees the saved reminders.
    Load();
    check_ = engine.Every(1.0, 1.0, [this] { DeliverDue(); });
}

DesktopNotifications::~DesktopNotifications()
{
    // The timer's callback holds `this`, so it is cancelled first. The notification objects are
    // released before the library shuts down, and that happens only if Show ever started it.
    engine_->GetTimers().Cancel(check_);
    shown_.clear();
    if (notify_is_initted()) {
        notify_uninit();
    }
}

void DesktopNotifications::Initialize(std::vector<NotificationChannel> channels)
{
    channels_ = std::move(channels);
    initialized_ = true;
}

PendingNotification& DesktopNotifications::Schedule(LocalNotification notification)
{
    PendingNotification& pending = scheduled_.emplace_back();
    pending.Id = nextId_++;
    pending.Notification = std::move(notification);
    Save();
    return pending;
}

void DesktopNotifications::CancelAllScheduled()
{
    if (scheduled_.empty()) {
        return;
    }
    scheduled_.clear();
    Save();
}

void DesktopNotifications::DismissAllDisplayed()
{
    for (const auto& shown : shown_) {
        // Must be null before each call, and whatever error comes back is ours to free.
        GError* error = nullptr;
        if (!notify_notification_close(shown->notification, &error)) {
            spdlog::debug("notifications: the desktop did not take back a notification: {}",
                          error != nullptr ? error->message : "no reason given");
        }
        if (error != nullptr) {
            g_error_free(error);
        }
    }
    // Forgotten even where the desktop refused the close, so no second attempt is made.
    shown_.clear();
}

// While the game is in the foreground nothing is shown or removed: a reminder due then waits until
// the game goes to the background.
void DesktopNotifications::DeliverDue()
{
    if (!engine_->InBackground() || engine_->Time() < retryAt_) {
        return;
    }
    const engine::LocalTime now = engine_->Wall().Now();
    bool changed = false;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        LocalNotification& n = it->Notification;
        if (n.DeliveryTime > now) {
            ++it;
            continue;
        }
        std::string why;
        if (!Show(*it, why)) {
            if (!unreachableLogged_) {
                unreachableLogged_ = true;
                spdlog::warn("notifications: the desktop's notification service cannot be reached ({}); the "
                             "reminders stay scheduled",
                             why);
            }
            retryAt_ = engine_->Time() + RetryAfterFailure;
            // The service is down for the rest as well, so this reminder and those after it stay
            // for the next try. Any shown earlier in this pass are still saved below.
            break;
        }
        ++delivered_;
        changed = true;
        if (n.RepeatInterval) {
            // Missed turns are skipped, not shown one by one: due at 10:00 every 60 minutes and
            // now 12:30, it is shown once and moves to 13:00.
            while (n.DeliveryTime <= now) {
                n.DeliveryTime += *n.RepeatInterval;
            }
            ++it;
        } else {
            it = scheduled_.erase(it);
        }
    }
    if (changed) {
        Save();
    }
}

bool DesktopNotifications::Show(const PendingNotification& pending, std::string& why)
{
    // Started on first need, and tried again on a later call if it failed.
    if (!notify_is_initted() && !notify_init("Brimvale")) {
        why = "the notification library did not start";
        return false;
    }
    const LocalNotification& n = pending.Notification;
    // "bell" becomes `bell.svg` in the icon directory; an empty name stays empty.
    auto icon = [this](const std::string& name) {
        return name.empty() ? std::string() : (iconDir_ / (name + ".svg")).string();
    };
    auto shown = std::make_shared<Shown>();
    shown->notification = notify_notification_new(n.Title.c_str(), n.Body.c_str(), icon(n.SmallIcon).c_str());
    if (!n.LargeIcon.empty()) {
        notify_notification_set_hint(shown->notification, "image-path",
                                     g_variant_new_string(icon(n.LargeIcon).c_str()));
    }
    notify_notification_set_category(shown->notification, n.Group.c_str());
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown->notification, &error);
    if (!ok) {
        why = error != nullptr ? error->message : "no reason given";
    }
    if (error != nullptr) {
        g_error_free(error);
    }
    if (ok) {
        // Kept so DismissAllDisplayed can close it later.
        shown_.push_back(std::move(shown));
    }
    return ok;
}

void DesktopNotifications::Load()
{
    std::error_code missing;
    // An empty path means no file is kept; Save makes the same check. With the error code passed
    // in, a failing lookup counts as no file instead of throwing.
    if (file_.empty() || !std::filesystem::exists(file_, missing)) {
        return;
    }
    // Filled apart from `scheduled_`, so one bad entry drops the whole file rather than leaving
    // half a schedule.
    std::vector<PendingNotification> loaded;
    try {
        std::ifstream in(file_);
        const json document = json::parse(in);
        for (const json& entry : document.at("scheduled")) {
            loaded.push_back(FromJson(entry));
        }
    } catch (const std::exception& error) {
        spdlog::warn("notifications: the schedule {} does not read ({}); starting with nothing scheduled",
                     file_.string(), error.what());
        return;
    }
    const engine::LocalTime now = engine_->Wall().Now();
    for (PendingNotification& pending : loaded) {
        // Keeps new ids clear of loaded ones: after ids 3 and 7 the next is at least 8.
        nextId_ = std::max(nextId_, pending.Id + 1);
        if (pending.Notification.DeliveryTime <= now) {
            spdlog::info("notifications: \"{}\" ({}) came due at {} while the game was closed",
                         pending.Notification.Title, pending.Notification.Group,
                         engine::FormatIsoLocalTime(pending.Notification.DeliveryTime));
            // A copy, as the reminder also stays scheduled and DeliverDue shows it once the game
            // is in the background.
            cameDueWhileClosed_.push_back(pending);
        }
        scheduled_.push_back(std::move(pending));
    }
}

void DesktopNotifications::Save() const
{
    if (file_.empty()) {
        return;
    }
    json entries = json::array();
    for (const PendingNotification& pending : scheduled_) {
        entries.push_back(ToJson(pending));
    }
    // Written beside and then renamed over, so a crash mid-write leaves the schedule before.
    std::filesystem::path partial = file_;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << json{{"scheduled", entries}}.dump(2) << '\n';
        // Flushed and checked before the rename, so a failed write, as on a full disk, does not
        // replace the good file. The stream closes at the end of this block, before the file is
        // renamed.
        if (!out.flush()) {
            if (!saveWarned_) {
                saveWarned_ = true;
                spdlog::warn("notifications: cannot write the schedule to {}; it is kept in memory for this run",
                             partial.string());
            }
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file_, error);
    // Shares its flag with the write failure above, so a run warns once about saving, whichever
    // step failed first.
    if (error && !saveWarned_) {
        saveWarned_ = true;
        spdlog::warn("notifications: cannot keep the schedule in {}: {}", file_.string(), error.message());
    }
}

} // namespace brimvale::platform
