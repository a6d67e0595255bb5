#pragma once
// The connectivity watchdog. It probes what the game really talks to: with the embedded local
// services (remote configuration from the game's own files) there is nothing to reach, so it
// reports connected at once and the game starts on a machine without internet; with remote
// configuration fetched over HTTP it probes that address every 10 seconds. Any answer counts
// as connected, whatever its status; after three probes in a row without one it reports the
// connection lost and shows its view, which closes again with the next answer.
#include <string>

#include "core/startup/IConnectionStatus.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/app/Operation.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class ConnectionController : public engine::Behaviour, public IConnectionStatus {
  public:
    static constexpr double kProbeInterval = 10;
    static constexpr double kProbeTimeout = 15;
    static constexpr int MAX_CONNECTION_FAILS = 3;

    // Shown while the connection is lost; optional.
    engine::Ref<engine::SceneObject> connectionView;

    // False until the first probe succeeds.
    bool isConnected() const override { return isConnected_; }
    int failures() const { return failCount_; }
    bool checking() const { return checking_; }
    bool WantsToQuit() const { return wantsToQuit_; }
    // What is probed: the remote configuration's address; empty for the local services.
    static std::string ProbeAddress();

    // Starts one probe; the operation ends when its answer was taken.
    platform::Operation<> UpdateInternetConnectivity();
    // Ends once a probe finished (the one in flight, or a new one), then waits one frame.
    engine::Routine<> CheckConnectionOnce();
    // The player asked to quit while offline; nothing attaches it to the platform's quit.
    bool OnWantsToQuit();
    void Quit();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine<> CheckConnectionContinuously();
    void Succeeded();
    void Failed(const std::string& why);

    bool wantsToQuit_ = false;
    bool checking_ = false;
    bool isConnected_ = false;
    int failCount_ = 0;
    engine::RoutineHandle watch_;
};

}  // namespace dusk
