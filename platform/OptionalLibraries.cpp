// The network and desktop-notification libraries, opened on their first call (see
// engine/sdl/SharedLibrary.h): most runs never fetch anything or show a notification.
#include <curl/curl.h>
#include <libnotify/notify.h>

#include <cstdarg>

#include "engine/sdl/SharedLibrary.h"

namespace {
constinit dusk::engine::SharedLibrary gCurlLibrary("libcurl.so.4");
constinit dusk::engine::SharedLibrary gNotifyLibrary("libnotify.so.4");
}  // namespace

// libcurl: without it every transfer fails to start, as when curl cannot make a handle.
DUSK_FORWARD(gCurlLibrary, CURLE_FAILED_INIT, CURLcode, curl_global_init, (long flags), (flags))
DUSK_FORWARD(gCurlLibrary, nullptr, CURL*, curl_easy_init, (void), ())
DUSK_FORWARD(gCurlLibrary, CURLE_FAILED_INIT, CURLcode, curl_easy_perform, (CURL * curl), (curl))
DUSK_FORWARD(gCurlLibrary, void(), void, curl_easy_cleanup, (CURL * curl), (curl))
DUSK_FORWARD(gCurlLibrary, "libcurl is missing", const char*, curl_easy_strerror, (CURLcode code),
             (code))
DUSK_FORWARD(gCurlLibrary, nullptr, curl_slist*, curl_slist_append,
             (curl_slist * list, const char* text), (list, text))
DUSK_FORWARD(gCurlLibrary, void(), void, curl_slist_free_all, (curl_slist * list), (list))

// curl takes one value after the option, read as the type of the option's range; it is passed
// on as that type.
extern "C" CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...) {
    using Fn = CURLcode (*)(CURL*, CURLoption, ...);
    static const Fn real = reinterpret_cast<Fn>(gCurlLibrary.Find("curl_easy_setopt"));
    if (!real) return CURLE_FAILED_INIT;
    va_list ap;
    va_start(ap, option);
    CURLcode rc;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        rc = real(curl, option, va_arg(ap, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        rc = real(curl, option, va_arg(ap, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        rc = real(curl, option, va_arg(ap, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        rc = real(curl, option, va_arg(ap, curl_off_t));
    else
        rc = real(curl, option, va_arg(ap, void*));
    va_end(ap);
    return rc;
}

// Every piece of information is written through the one pointer that follows.
extern "C" CURLcode(curl_easy_getinfo)(CURL* curl, CURLINFO info, ...) {
    using Fn = CURLcode (*)(CURL*, CURLINFO, ...);
    static const Fn real = reinterpret_cast<Fn>(gCurlLibrary.Find("curl_easy_getinfo"));
    if (!real) return CURLE_FAILED_INIT;
    va_list ap;
    va_start(ap, info);
    const CURLcode rc = real(curl, info, va_arg(ap, void*));
    va_end(ap);
    return rc;
}

// libnotify: without it no notification is shown, as without a session bus.
DUSK_FORWARD(gNotifyLibrary, FALSE, gboolean, notify_is_initted, (void), ())
DUSK_FORWARD(gNotifyLibrary, FALSE, gboolean, notify_init, (const char* name), (name))
DUSK_FORWARD(gNotifyLibrary, nullptr, NotifyNotification*, notify_notification_new,
             (const char* summary, const char* body, const char* icon), (summary, body, icon))
DUSK_FORWARD(gNotifyLibrary, FALSE, gboolean, notify_notification_show,
             (NotifyNotification * notification, GError** error), (notification, error))
