#include "online/ConnectionController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "platform/app/Operation.h"
#include "platform/remote/HttpGet.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

std::string ConnectionController::ProbeAddress() {
    return platform::RemoteConfigService::Instance().sourceAddress();
}

void ConnectionController::OnEnable() {
    Behaviour::OnEnable();
    watch_ = StartRoutine(Watch(), "Watch");
}

void ConnectionController::OnDisable() {
    Behaviour::OnDisable();
    StopRoutine(watch_);
}

engine::Routine<> ConnectionController::Watch() {
    const std::string address = ProbeAddress();
    if (address.empty()) {
        Succeeded();
        co_return;
    }
    for (;;) {
        const auto probe = platform::RunOnWorker(
            [address] { return platform::HttpGet(address, {.timeoutSeconds = kProbeTimeout}); });
        while (!probe.IsDone()) co_await engine::NextFrame();
        std::string error = probe.Failed() ? probe.Error() : "";
        if (!probe.Failed() && probe.Get().status == 0)
            error = probe.Get().error.empty() ? "no answer" : probe.Get().error;
        if (error.empty())
            Succeeded();
        else
            Failed(error);
        co_await engine::RealSeconds(kProbeInterval);
    }
}

void ConnectionController::Succeeded() {
    isConnected_ = true;
    failures_ = 0;
    if (engine::SceneObject* view = connectionView.get()) view->SetActive(false);
}

void ConnectionController::Failed(const std::string& why) {
    ++failures_;
    if (failures_ <= kFailuresTolerated) return;
    isConnected_ = false;
    if (engine::SceneObject* view = connectionView.get()) view->SetActive(true);
    engine::Log::Info("[internetConnectivity] No internet connection ({})", failures_);
    engine::Log::Info("[internetConnectivity] {}", why);
}

}  // namespace dusk
