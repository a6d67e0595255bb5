/*
 * Keeps one connected-or-lost state up to date by running HTTP probes on a worker and counting
 * failures in a row. A routine started on enable probes repeatedly, and CheckConnectionOnce lets
 * others wait for a probe on demand; both lead to Succeeded or Failed, which also hide or show the
 * view. checking_ marks a probe in flight, so CheckConnectionOnce can join it instead of starting
 * another.
 */
#include "online/ConnectionController.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "platform/remote/HttpGet.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

std::string ConnectionController::ProbeAddress() {
    return platform::RemoteConfigService::Instance().sourceAddress();
}

void ConnectionController::OnEnable() {
    Behaviour::OnEnable();
    watch_ = StartRoutine(CheckConnectionContinuously(), "CheckConnectionContinuously");
}

void ConnectionController::OnDisable() {
    Behaviour::OnDisable();
    StopRoutine(watch_);
}

platform::Operation<> ConnectionController::UpdateInternetConnectivity() {
    checking_ = true;
    const std::string address = ProbeAddress();
    if (address.empty()) {
        // The embedded services answer at once.
        Succeeded();
        checking_ = false;
        return platform::CompleteNextFrame();
    }
    platform::Operation<> done = platform::Operation<>::Pending();
    platform::RunOnWorker([address] {
        return platform::HttpGet(address, {.timeoutSeconds = kProbeTimeout});
    }).Then([self = engine::Ref<ConnectionController>(this), done](const auto& probe) {
        if (ConnectionController* c = self.get()) {
            if (probe.Failed())
                c->Succeeded();  // the request ran but its answer could not be taken
            else if (probe.Get().kind == platform::HttpResultKind::ConnectionError)
                c->Failed(probe.Get().error);
            else
                c->Succeeded();
            c->checking_ = false;
        }
        // Outside the check above, so an awaiting routine is released even if the controller no
        // longer exists.
        done.Complete();
    });
    return done;
}

engine::Routine<> ConnectionController::CheckConnectionOnce() {
    if (checking_) {
        while (checking_) co_await engine::NextFrame();
    } else {
        co_await UpdateInternetConnectivity();
    }
    co_await engine::NextFrame();
}

// The pause starts when a probe has ended, so three probes that each run out the 15 s timeout
// report the loss after about 65 s (15 + 10 + 15 + 10 + 15).
engine::Routine<> ConnectionController::CheckConnectionContinuously() {
    const bool local = ProbeAddress().empty();
    for (;;) {
        co_await UpdateInternetConnectivity();
        // Nothing to watch when nothing is remote.
        if (local) co_return;
        co_await engine::RealSeconds(kProbeInterval);
    }
}

bool ConnectionController::OnWantsToQuit() {
    // Stays set until the next success; ConnectionView reads it when enabled to choose its quit
    // message.
    wantsToQuit_ = true;
    return isConnected_;
}

void ConnectionController::Quit() { engine::Application::RequestQuit(); }

void ConnectionController::Succeeded() {
    isConnected_ = true;
    wantsToQuit_ = false;
    failCount_ = 0;
    if (engine::SceneObject* view = connectionView.get()) view->SetActive(false);
}

void ConnectionController::Failed(const std::string& why) {
    ++failCount_;
    // Failures 1 and 2 leave isConnected_ as it was, so a short dropout does not show; the third
    // clears it and opens the view.
    if (failCount_ >= MAX_CONNECTION_FAILS) {
        isConnected_ = false;
        if (engine::SceneObject* view = connectionView.get()) view->SetActive(true);
    }
    engine::Log::Warning("[internetConnectivity] No internet connection ({})", failCount_);
    engine::Log::Info("[internetConnectivity] {}", why);
}

}  // namespace dusk
