#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gio/gio.h>

#include "platform/PrivateSessionBus.h"

namespace brimvale::platform::tests {

// On a private session bus (PrivateSessionBus.h), a desktop notification service that records
// what it is sent: the freedesktop interface a desktop's notification daemon offers, served on a
// thread of its own.
class NotificationServer {
public:
    struct Shown {
        std::string summary;
        std::string body;
        std::string icon;
        std::string image;
    };

    // Returns once the service owns its name on the bus at `address` (or failed: see Ready).
    explicit NotificationServer(const std::string& address);
    ~NotificationServer();
    NotificationServer(const NotificationServer&) = delete;
    NotificationServer& operator=(const NotificationServer&) = delete;

    bool Ready() const { return ready_; }
    std::vector<Shown> ShownSoFar();
    int Closed();

private:
    static void OnMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                             GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self);
    void Serve(std::string address);

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable started_;
    bool startDone_ = false;
    bool ready_ = false;
    GMainLoop* loop_ = nullptr;
    std::vector<Shown> shown_;
    int closed_ = 0;
    unsigned nextId_ = 0;
};

} // namespace brimvale::platform::tests
