#include <cstdlib>
#include <string>

#include <libnotify/notify.h>

#include "platform/notify/LocalNotifications.h"

namespace dusk::platform {

bool ShowDesktopNotification(const std::string& title, const std::string& text) {
    // Without a session bus there is no one to ask (and no bus is started for us).
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return false;
    if (!notify_is_initted() && !notify_init("Duskbinder")) return false;
    NotifyNotification* n = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    if (!n) return false;
    GError* error = nullptr;
    const bool shown = notify_notification_show(n, &error);
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(n));
    return shown;
}

}  // namespace dusk::platform
