/*
 * Keeps one back end for the process and sends file transfers where they belong. The first request
 * for the service builds the embedded one unless another was installed before it. A transfer asks
 * that service whether the address is its own and hands it over if so; an https address runs as an
 * HTTP request on a worker, and anything else gets a failed result on the next frame.
 */
#include "platform/backend/GameBackend.h"

#include <chrono>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/remote/HttpGet.h"

namespace dusk::platform {

namespace {
std::shared_ptr<GameBackend>& Slot() {
    static engine::ProcessValue<std::shared_ptr<GameBackend>> slot;
    return *slot;
}

// Transfers leave the game only over https, to the address given, without redirects.
bool IsTransferAddress(std::string_view address) {
    return IsHttpAddress(address) && address.substr(0, 8) == "https://";
}

constexpr HttpOptions kTransferOptions{.timeoutSeconds = 60,
                                       .maxBodyBytes = EmbeddedBackend::kMaxFileBytes,
                                       .followRedirects = false,
                                       .httpsOnly = true};

// A redirect is not followed, so a 302 ends here as the failure "HTTP status 302"; a 204 passes
// with an empty body.
TransferResult FromHttp(const HttpResult& r) {
    if (r.kind != HttpResultKind::Answer) return {false, {}, r.error};
    if (r.status < 200 || r.status >= 300)
        return {false, {}, "HTTP status " + std::to_string(r.status)};
    return {true, std::vector<uint8_t>(r.body.begin(), r.body.end()), {}};
}
}  // namespace

GameBackend& GameBackend::Instance() {
    auto& slot = Slot();
    if (!slot) {
        // The faults go in before the slot is filled, so they touch the embedded default alone and
        // its first call already meets them.
        auto embedded = std::make_shared<EmbeddedBackend>(EmbeddedBackend::DefaultFolder());
        if (const char* faults = std::getenv(EmbeddedBackend::kFaultsSetting);
            faults && !embedded->InjectFaults(faults))
            engine::Log::Error("backend: cannot read {}=\"{}\"; no faults injected",
                               EmbeddedBackend::kFaultsSetting, faults);
        slot = std::move(embedded);
    }
    return *slot;
}

void GameBackend::Install(std::shared_ptr<GameBackend> service) { Slot() = std::move(service); }

Operation<TransferResult> TransferGet(const std::string& address) {
    GameBackend& backend = GameBackend::Instance();
    if (backend.OwnsAddress(address)) return backend.Download(address);
    if (!IsTransferAddress(address))
        return CompleteNextFrame(TransferResult{false, {}, "not a transfer address"});
    // The address is captured by copy, because the caller's string may be gone before the worker
    // runs.
    return RunOnWorker([address] { return FromHttp(HttpGet(address, kTransferOptions)); });
}

Operation<TransferResult> TransferPut(const std::string& address, std::vector<uint8_t> bytes) {
    GameBackend& backend = GameBackend::Instance();
    if (backend.OwnsAddress(address)) return backend.Upload(address, std::move(bytes));
    if (!IsTransferAddress(address))
        return CompleteNextFrame(TransferResult{false, {}, "not a transfer address"});
    return RunOnWorker([address, bytes = std::move(bytes)] {
        return FromHttp(HttpPut(address, bytes, kTransferOptions));
    });
}

DateTime UtcNowDateTime() {
    using namespace std::chrono;
    // A tick is 100 ns: one second past the Unix epoch adds 10,000,000 ticks, and a remainder
    // under 100 ns is dropped.
    constexpr int64_t kUnixEpochTicks = 621355968000000000;
    const int64_t ticks =
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return DateTime{kUnixEpochTicks + ticks, DateTime::Kind::Utc};
}

}  // namespace dusk::platform
