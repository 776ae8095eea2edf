/*
 * Plays the desktop's notification daemon: a thread runs Serve, which connects to the bus,
 * registers the object, takes the well-known name and then runs a GLib main loop. That loop hands
 * calls to OnMethodCall, which records them under mutex_; ShownSoFar and Closed read the records
 * from the test's thread under the same lock. The constructor waits until Serve has reported
 * success or failure, and the destructor quits the loop and joins the thread.
 */
#include "NotificationServer.h"

namespace brimvale::platform::tests {

namespace {

// GDBus checks calls and replies against these signatures, so they must agree with the formats
// OnMethodCall unpacks and returns.
const char* const Introspection = R"(<node>
  <interface name='org.freedesktop.Notifications'>
    <method name='Notify'>
      <arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>
      <arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>
      <arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/>
    </method>
    <method name='CloseNotification'><arg type='u' direction='in'/></method>
    <method name='GetCapabilities'><arg type='as' direction='out'/></method>
    <method name='GetServerInformation'>
      <arg type='s' direction='out'/><arg type='s' direction='out'/><arg type='s' direction='out'/>
      <arg type='s' direction='out'/>
    </method>
  </interface>
</node>)";

} // namespace

NotificationServer::NotificationServer(const std::string& address)
{
    thread_ = std::thread([this, address] { Serve(address); });
    std::unique_lock lock(mutex_);
    // The flag covers a thread that finishes its start before this wait begins. Serve writes
    // ready_ before setting it and not afterwards, which is why Ready can read without the lock.
    started_.wait(lock, [this] { return startDone_; });
}

NotificationServer::~NotificationServer()
{
    {
        std::lock_guard lock(mutex_);
        // Serve clears loop_ under this lock before it releases the loop, so a pointer that is not
        // null still refers to a live one.
        if (loop_ != nullptr) {
            g_main_loop_quit(loop_);
        }
    }
    thread_.join();
}

std::vector<NotificationServer::Shown> NotificationServer::ShownSoFar()
{
    std::lock_guard lock(mutex_);
    // A copy, so the caller can inspect it while the server thread goes on recording.
    return shown_;
}

int NotificationServer::Closed()
{
    std::lock_guard lock(mutex_);
    return closed_;
}

void NotificationServer::OnMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                                      GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self)
{
    // The pointer Serve gave when it registered the object; a static function is needed because
    // GDBus takes a plain C callback.
    auto* server = static_cast<NotificationServer*>(self);
    const std::string name = method;
    if (name == "Notify") {
        const gchar* app = nullptr;
        guint32 replaces = 0;
        const gchar* icon = nullptr;
        const gchar* summary = nullptr;
        const gchar* body = nullptr;
        GVariant* actions = nullptr;
        GVariant* hints = nullptr;
        gint32 timeout = 0;
        // "&" borrows the strings from parameters, while "@" returns new references to the two
        // containers, which are released below.
        g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints,
                      &timeout);
        // Stays empty when the hint is missing or is not a string.
        const gchar* image = "";
        g_variant_lookup(hints, "image-path", "&s", &image);
        unsigned id = 0;
        {
            std::lock_guard lock(server->mutex_);
            // Copies the strings while their owners are alive: image points into hints, which is
            // released further down.
            server->shown_.push_back({summary, body, icon, image});
            // Counts up before use, so the first id is 1; the notification specification does not
            // allow 0.
            id = ++server->nextId_;
        }
        g_variant_unref(actions);
        g_variant_unref(hints);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
    } else if (name == "CloseNotification") {
        {
            std::lock_guard lock(server->mutex_);
            // Counts the calls, whatever id they carry.
            ++server->closed_;
        }
        // No value means an empty reply, as the method declares no output.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    } else if (name == "GetCapabilities") {
        // "^as" reads up to the null pointer that ends the array.
        const gchar* caps[] = {"body", nullptr};
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
    } else {
        // GetServerInformation is the one declared method left; GDBus itself turns away methods
        // that the introspection does not list.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "test", "brimvale", "1", "1.2"));
    }
}

void NotificationServer::Serve(std::string address)
{
    GMainContext* context = g_main_context_new();
    // GDBus delivers an object's calls to the context that was the thread's default at
    // registration, so this must come before the object is registered.
    g_main_context_push_thread_default(context);
    GMainLoop* loop = g_main_loop_new(context, FALSE);
    bool ready = false;
    // The first flag authenticates as a client, the second says hello to the bus, without which
    // the name request would be refused.
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(Introspection, nullptr);
    if (connection != nullptr && node != nullptr) {
        static const GDBusInterfaceVTable vtable{&NotificationServer::OnMethodCall, nullptr, nullptr, {}};
        // Registered before the name is requested, so a client that finds the name also finds the
        // object.
        const guint object = g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                                               node->interfaces[0], &vtable, this, nullptr, nullptr);
        GVariant* reply = g_dbus_connection_call_sync(
            connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
            g_variant_new("(su)", "org.freedesktop.Notifications", 4u /* do not queue */), G_VARIANT_TYPE("(u)"),
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        if (reply != nullptr) {
            guint32 result = 0;
            g_variant_get(reply, "(u)", &result);
            ready = object != 0 && result == 1; // the primary owner
            g_variant_unref(reply);
        }
    }
    {
        // Published together, and on failure too, or the constructor would wait forever.
        std::lock_guard lock(mutex_);
        ready_ = ready;
        loop_ = loop;
        startDone_ = true;
    }
    started_.notify_all();
    if (ready) {
        g_main_loop_run(loop);
    }
    {
        std::lock_guard lock(mutex_);
        loop_ = nullptr;
    }
    if (connection != nullptr) {
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        g_object_unref(connection);
    }
    if (node != nullptr) {
        g_dbus_node_info_unref(node);
    }
    g_main_loop_unref(loop);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
}

} // namespace brimvale::platform::tests
