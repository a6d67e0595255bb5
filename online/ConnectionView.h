#pragma once
// The connection dialog the watchdog shows while the connection is lost: a message for the
// scene it shows in, a retry that probes up to five times a second apart, and a quit button for
// a player who asked to quit while offline.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Label;
}
}  // namespace dusk::engine

namespace dusk {

class ConnectionController;

class ConnectionView : public engine::Behaviour {
  public:
    static constexpr int kRetryAttempts = 5;
    static constexpr const char* kBootMessage =
        "Couldn't connect to server. To fix this please try to disable firewall / vpn / ad "
        "blocker or any other things which could block the connection and try again";
    static constexpr const char* kQuitMessage =
        "Internet connection is required for saving, are you sure you want to quit?";
    static constexpr const char* kMessage =
        "Couldn't connect to server. Please check your internet and try again.";

    engine::Ref<engine::SceneObject> loadingObj, quitBtn, retryBtn;
    engine::Ref<engine::ui::Label> textTMP;
    engine::Ref<ConnectionController> controller;

    void Retry();
    engine::Routine<> WaitForConnection();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dusk
