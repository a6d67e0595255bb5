#pragma once
// HTTP GET and PUT over libcurl, for the platform services that talk to an address: http and
// https only (redirects too unless turned off), certificates checked, bounded in time and size.
// Blocking: run it on a worker thread.
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace dusk::platform {

// How a request ended: an answer (of any status), no answer from the network (no connection,
// no name, time-out), or anything else (a refused address, an answer too large).
enum class HttpResultKind { Answer, ConnectionError, Other };

struct HttpResult {
    HttpResultKind kind = HttpResultKind::Other;
    long status = 0;  // the HTTP status, 0 when no answer came
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string error;                           // empty when an answer came
};

struct HttpOptions {
    double timeoutSeconds = 15;
    size_t maxBodyBytes = 8u << 20;
    bool followRedirects = true;
    bool httpsOnly = false;
};

HttpResult HttpGet(const std::string& address, const HttpOptions& options = {});
// PUTs `body` as application/octet-stream.
HttpResult HttpPut(const std::string& address, std::span<const uint8_t> body,
                   const HttpOptions& options = {});
// Sets up the HTTP library once. HttpGet does it too, but the library's own set-up is best done
// on the main thread, before the first worker fetches.
void PrepareHttp();

// Whether an address can be fetched: http:// or https:// with a host, no spaces or controls.
bool IsHttpAddress(std::string_view address);

}  // namespace dusk::platform
