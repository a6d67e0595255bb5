// The network, desktop-notification, cryptography and database libraries, opened on their
// first call (see engine/sdl/SharedLibrary.h): most runs never fetch anything, show a
// notification, sign a receipt or reach the back end's database.
#include <curl/curl.h>
#include <libnotify/notify.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <cstdarg>

#include "platform/OptionalLibraries.h"

namespace dusk::platform {
constinit engine::SharedLibrary gCurlLibrary("libcurl.so.4");
constinit engine::SharedLibrary gNotifyLibrary("libnotify.so.4");
constinit engine::SharedLibrary gCryptoLibrary("libcrypto.so.3");
constinit engine::SharedLibrary gSqliteLibrary("libsqlite3.so.0");
}  // namespace dusk::platform

using dusk::platform::gCryptoLibrary;
using dusk::platform::gCurlLibrary;
using dusk::platform::gNotifyLibrary;
using dusk::platform::gSqliteLibrary;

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

// The option and the information are enums, as curl's own header declares them, and curl's
// own definitions start their argument lists after them the same way.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wvarargs"
#endif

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

// libcrypto: without it every digest, signature and random draw fails, and its callers say so.
DUSK_FORWARD(gCryptoLibrary, nullptr, const EVP_MD*, EVP_md5, (void), ())
DUSK_FORWARD(gCryptoLibrary, nullptr, const EVP_MD*, EVP_sha256, (void), ())
DUSK_FORWARD(gCryptoLibrary, 0, int, EVP_Digest,
             (const void* data, size_t count, unsigned char* md, unsigned int* size,
              const EVP_MD* type, ENGINE* impl),
             (data, count, md, size, type, impl))
DUSK_FORWARD(gCryptoLibrary, nullptr, EVP_MD_CTX*, EVP_MD_CTX_new, (void), ())
DUSK_FORWARD(gCryptoLibrary, void(), void, EVP_MD_CTX_free, (EVP_MD_CTX * ctx), (ctx))
DUSK_FORWARD(gCryptoLibrary, 0, int, EVP_DigestInit_ex,
             (EVP_MD_CTX * ctx, const EVP_MD* type, ENGINE* impl), (ctx, type, impl))
DUSK_FORWARD(gCryptoLibrary, 0, int, EVP_DigestUpdate, (EVP_MD_CTX * ctx, const void* d, size_t n),
             (ctx, d, n))
DUSK_FORWARD(gCryptoLibrary, 0, int, EVP_DigestFinal_ex,
             (EVP_MD_CTX * ctx, unsigned char* md, unsigned int* size), (ctx, md, size))
DUSK_FORWARD(gCryptoLibrary, nullptr, unsigned char*, HMAC,
             (const EVP_MD* md, const void* key, int keyLength, const unsigned char* data,
              size_t dataLength, unsigned char* out, unsigned int* outLength),
             (md, key, keyLength, data, dataLength, out, outLength))
DUSK_FORWARD(gCryptoLibrary, 0, int, RAND_bytes, (unsigned char* buf, int num), (buf, num))
// Never "equal" without the library.
DUSK_FORWARD(gCryptoLibrary, 1, int, CRYPTO_memcmp, (const void* a, const void* b, size_t n),
             (a, b, n))

// SQLite: without it the back end's database cannot be opened, and its error says why.
DUSK_FORWARD(gSqliteLibrary, SQLITE_CANTOPEN, int, sqlite3_open_v2,
             (const char* file, sqlite3** db, int flags, const char* vfs), (file, db, flags, vfs))
DUSK_FORWARD(gSqliteLibrary, SQLITE_OK, int, sqlite3_close, (sqlite3 * db), (db))
DUSK_FORWARD(gSqliteLibrary, gSqliteLibrary.Error(), const char*, sqlite3_errmsg, (sqlite3 * db),
             (db))
DUSK_FORWARD(gSqliteLibrary, SQLITE_ERROR, int, sqlite3_busy_timeout, (sqlite3 * db, int ms),
             (db, ms))
DUSK_FORWARD(gSqliteLibrary, 0, int, sqlite3_changes, (sqlite3 * db), (db))
DUSK_FORWARD(gSqliteLibrary, 1, int, sqlite3_get_autocommit, (sqlite3 * db), (db))
DUSK_FORWARD(gSqliteLibrary, SQLITE_ERROR, int, sqlite3_exec,
             (sqlite3 * db, const char* sql, int (*callback)(void*, int, char**, char**),
              void* context, char** error),
             (db, sql, callback, context, error))
DUSK_FORWARD(gSqliteLibrary, void(), void, sqlite3_free, (void* p), (p))
DUSK_FORWARD(gSqliteLibrary, SQLITE_ERROR, int, sqlite3_prepare_v2,
             (sqlite3 * db, const char* sql, int bytes, sqlite3_stmt** statement,
              const char** tail),
             (db, sql, bytes, statement, tail))
DUSK_FORWARD(gSqliteLibrary, SQLITE_OK, int, sqlite3_finalize, (sqlite3_stmt * s), (s))
DUSK_FORWARD(gSqliteLibrary, SQLITE_ERROR, int, sqlite3_step, (sqlite3_stmt * s), (s))
DUSK_FORWARD(gSqliteLibrary, SQLITE_ERROR, int, sqlite3_bind_text,
             (sqlite3_stmt * s, int index, const char* text, int bytes, void (*dispose)(void*)),
             (s, index, text, bytes, dispose))
DUSK_FORWARD(gSqliteLibrary, SQLITE_ERROR, int, sqlite3_bind_blob64,
             (sqlite3_stmt * s, int index, const void* data, sqlite3_uint64 bytes,
              void (*dispose)(void*)),
             (s, index, data, bytes, dispose))
DUSK_FORWARD(gSqliteLibrary, SQLITE_ERROR, int, sqlite3_bind_int64,
             (sqlite3_stmt * s, int index, sqlite3_int64 value), (s, index, value))
DUSK_FORWARD(gSqliteLibrary, SQLITE_NULL, int, sqlite3_column_type, (sqlite3_stmt * s, int column),
             (s, column))
DUSK_FORWARD(gSqliteLibrary, nullptr, const void*, sqlite3_column_blob,
             (sqlite3_stmt * s, int column), (s, column))
DUSK_FORWARD(gSqliteLibrary, 0, int, sqlite3_column_bytes, (sqlite3_stmt * s, int column),
             (s, column))
DUSK_FORWARD(gSqliteLibrary, 0, sqlite3_int64, sqlite3_column_int64, (sqlite3_stmt * s, int column),
             (s, column))
DUSK_FORWARD(gSqliteLibrary, nullptr, const unsigned char*, sqlite3_column_text,
             (sqlite3_stmt * s, int column), (s, column))
