#pragma once
// One HTTP GET over libcurl, for the platform services that fetch from an address: http and
// https only (redirects too), certificates checked, bounded in time and size. Blocking: run
// it on a worker thread.
#include <cstddef>
#include <map>
#include <string>

namespace dusk::platform {

struct HttpResult {
    long status = 0;  // the HTTP status, 0 when no answer came
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string error;                           // empty when an answer came
};

struct HttpOptions {
    double timeoutSeconds = 15;
    size_t maxBodyBytes = 8u << 20;
};

HttpResult HttpGet(const std::string& address, const HttpOptions& options = {});
// Sets up the HTTP library once. HttpGet does it too, but the library's own set-up is best done
// on the main thread, before the first worker fetches.
void PrepareHttp();

// Whether an address can be fetched: http:// or https:// with a host, no spaces or controls.
bool IsHttpAddress(std::string_view address);

}  // namespace dusk::platform
