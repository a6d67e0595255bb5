// The desktop notifications over a session bus of the test's own (dbus-daemon --session), with
// a recording notification server on it: a due entry reaches the server and not the banner;
// with the bus up but no server, the banner shows it. Skipped where dbus-daemon is missing.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/notify/LocalNotifications.h"

namespace dusk::platform {
namespace {

// A tick is 100 nanoseconds, so 36'000'000'000 ticks make an hour. The first term is a whole
// multiple of a day's 864'000'000'000 ticks, a midnight, and the second adds twelve hours.
constexpr LocalTicks kNoon = 639'158'688'000'000'000 + 12 * 36'000'000'000;

// GDBus checks calls and replies against this description. The eight "in" arguments of Notify must
// keep the order and types of the format string that Call unpacks, and its single "u" result must
// match the reply sent there.
constexpr const char* kInterface = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
  </interface>
</node>)";

// A notification server that keeps the summary and body of every Notify call, serving the bus
// from a thread of its own.
class RecordingServer {
  public:
    // Returns once Run has tried to connect and to take the name, whether or not that worked, so
    // the caller has to check owned() before relying on the server.
    explicit RecordingServer(const std::string& address) {
        ready_ = false;
        thread_ = std::thread([this, address] { Run(address); });
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ready_; });
    }
    ~RecordingServer() {
        if (loop_) g_main_loop_quit(loop_);
        // Run and Call use the members through this pointer, so the thread must have ended before
        // they are destroyed.
        thread_.join();
    }
    // Returns a copy made under the lock, because Call may append from the server thread while the
    // test reads.
    std::vector<std::pair<std::string, std::string>> Shown() {
        std::lock_guard lock(mutex_);
        return shown_;
    }
    // Needs no lock: Run writes owned_ before it sets ready_ under the mutex, and the constructor
    // returns only after it has seen ready_.
    bool owned() const { return owned_; }

  private:
    // Runs on the server's thread, out of the loop in Run. The last argument is the pointer given
    // at registration, the RecordingServer itself.
    static void Call(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant* params, GDBusMethodInvocation* invocation, gpointer self) {
        auto* s = static_cast<RecordingServer*>(self);
        const std::string name = method;
        if (name == "Notify") {
            const char *app, *icon, *summary, *body;
            guint32 replaces;
            GVariant *actions, *hints;
            gint32 timeout;
            // The "&s" strings are borrowed from params and must not be freed; "@as" and "@a{sv}"
            // hand out new references, which are released below.
            g_variant_get(params, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body,
                          &actions, &hints, &timeout);
            {
                // The entry is stored before the reply is sent, so a client that has waited for
                // its reply finds the entry in Shown().
                std::lock_guard lock(s->mutex_);
                s->shown_.emplace_back(summary, body);
            }
            g_variant_unref(actions);
            g_variant_unref(hints);
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 1u));
        } else if (name == "GetCapabilities") {
            // "^as" reads the array up to a null pointer, so the terminator has to stay.
            const char* caps[] = {"body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
        } else if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(ssss)", "recorder", "tests", "1", "1.2"));
        } else {
            // Of the declared methods only CloseNotification is left here. A null value replies
            // with an empty tuple; without a reply the client would wait for its timeout.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    void Run(const std::string& address) {
        GMainContext* context = g_main_context_new();
        // GDBus delivers the calls for an object to the context that was the thread's default at
        // registration. This must come before the registration, or Call would be queued on the
        // global context, which this thread's loop does not run.
        g_main_context_push_thread_default(context);
        loop_ = g_main_loop_new(context, false);
        GError* error = nullptr;
        // A connection of its own instead of the process's shared session connection, so closing
        // it at the end of Run touches no other user of the bus.
        GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        if (bus) {
            GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kInterface, nullptr);
            static const GDBusInterfaceVTable vtable = {&Call, nullptr, nullptr, {}};
            // The object is registered before the name is requested, so a client that sees the
            // name owned also finds the object behind it.
            g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications",
                                              info->interfaces[0], &vtable, this, nullptr, nullptr);
            GVariant* reply = g_dbus_connection_call_sync(
                bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u),
                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
            if (reply) {
                guint32 result = 0;
                g_variant_get(reply, "(u)", &result);
                owned_ = result == 1;  // the primary owner
                g_variant_unref(reply);
            }
            g_dbus_node_info_unref(info);
        }
        if (error) g_error_free(error);
        {
            // Reached on a failed connection too, with owned_ still false; otherwise the
            // constructor would wait forever.
            std::lock_guard lock(mutex_);
            ready_ = true;
        }
        changed_.notify_all();
        g_main_loop_run(loop_);
        if (bus) {
            g_dbus_connection_close_sync(bus, nullptr, nullptr);
            g_object_unref(bus);
        }
        g_main_loop_unref(loop_);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool ready_ = false;
    bool owned_ = false;
    GMainLoop* loop_ = nullptr;
    std::vector<std::pair<std::string, std::string>> shown_;
};

// The parameter says whether a recording server listens on the bus: true expects the entry there,
// false expects it in the banner.
class NotificationsBusTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (std::system("command -v dbus-daemon >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "dbus-daemon is missing (Debian package dbus-daemon): no private "
                            "session bus to test on";
        // Its own bus: started here, its address and process id read back, stopped in TearDown.
        FILE* p = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
        ASSERT_NE(p, nullptr);
        char line[512];
        // The address is read first and the process id second; swapping the two reads would swap
        // the values.
        if (fgets(line, sizeof line, p)) address = line;
        if (fgets(line, sizeof line, p)) pid = std::atoi(line);
        // The daemon forks, so the command ends and pclose returns while the bus runs on. The
        // process id read above is then the handle for stopping it.
        pclose(p);
        // fgets keeps the line end, which would otherwise become part of the address.
        while (!address.empty() && (address.back() == '\n' || address.back() == '\r'))
            address.pop_back();
        ASSERT_FALSE(address.empty()) << "dbus-daemon gave no address";
        ASSERT_GT(pid, 0);
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) previous = old;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        dir = std::filesystem::temp_directory_path() /
              ("dusk_notify_bus_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // gtest runs TearDown after a skipped SetUp as well, when pid is still 0, and kill with 0
        // would signal the whole process group.
        if (pid > 0) ::kill(pid, SIGTERM);
        if (previous)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", previous->c_str(), 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::string address;
    pid_t pid = 0;
    std::optional<std::string> previous;
    std::filesystem::path dir;
};

TEST_P(NotificationsBusTest, ADueEntryGoesToTheServerOrElseTheBanner) {
    const bool serverListens = GetParam();
    std::unique_ptr<RecordingServer> server;
    if (serverListens) {
        server = std::make_unique<RecordingServer>(address);
        ASSERT_TRUE(server->owned()) << "the recorder did not get the notifications name";
    }
    std::vector<std::string> banner;
    // The lambda refers to the local banner list, which therefore is declared before the object
    // that holds the callback.
    EmbeddedNotifications n(dir / "notifications.json", &ShowDesktopNotification,
                            [&](const std::string& title, const std::string&) {
                                banner.push_back(title);
                                return true;
                            });
    LocalNotification reminder;
    reminder.title = "Your quests are ready";
    reminder.text = "Collect them";
    reminder.fireTime = kNoon;
    n.Send(reminder, 7, "game");
    // Delivers at exactly the fire time, so the boundary itself has to count as due.
    n.Deliver(kNoon);
    if (serverListens) {
        EXPECT_EQ(server->Shown(), (std::vector<std::pair<std::string, std::string>>{
                                       {"Your quests are ready", "Collect them"}}));
        EXPECT_TRUE(banner.empty());
    } else {
        EXPECT_EQ(banner, std::vector<std::string>{"Your quests are ready"});
    }
    // Holds for both parameters: an entry shown by the banner counts as delivered just as one
    // taken by the server does.
    EXPECT_EQ(n.Status(7), NotificationStatus::Delivered);
}

INSTANTIATE_TEST_SUITE_P(PrivateSessionBus, NotificationsBusTest, ::testing::Bool(),
                         [](const auto& p) {
                             return std::string(p.param ? "WithARecordingServer" : "NoServer");
                         });

}  // namespace
}  // namespace dusk::platform
