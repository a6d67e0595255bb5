#pragma once
// Stand-in for the connectivity watchdog until the online services are built. It probes what
// the game really talks to: with the embedded local services (remote configuration from the
// game's own files) there is nothing to reach, so it reports connected at once and the game
// starts on a machine without internet; with remote configuration fetched over HTTP it probes
// that address every 10 seconds. Any answer counts as connected; after more than two failures
// in a row it reports the connection lost and shows its view.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class ConnectionController : public engine::Behaviour {
  public:
    static constexpr double kProbeInterval = 10;
    static constexpr double kProbeTimeout = 15;
    static constexpr int kFailuresTolerated = 2;

    // Shown while the connection is lost; optional.
    engine::Ref<engine::SceneObject> connectionView;

    // False until the first probe succeeds.
    bool isConnected() const { return isConnected_; }
    int failures() const { return failures_; }
    // What is probed: the remote configuration's address; empty for the local services.
    static std::string ProbeAddress();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine<> Watch();
    void Succeeded();
    void Failed(const std::string& why);

    bool isConnected_ = false;
    int failures_ = 0;
    engine::RoutineHandle watch_;
};

}  // namespace dusk
