#pragma once
// Carries every change of scene, from the boot scene to the first playable one and on. One
// instance lives for the whole run. Each change passes through the loading scene (3), where
// the full chain re-loads the asset managers, waits for a connection, fetches the remote
// configuration, checks for a forced update, loads every save, waits for the terms agreement,
// logs the player in with a cloud load and only then shows the target scene (or sends a new
// player into the tutorial battle). A change to the scene already showing takes the fast track:
// managers, configuration and a login without cloud load, nothing else.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk::engine {
class SceneObject;
struct SceneOperation;
}  // namespace dusk::engine

namespace dusk {

class ScriptableSingletonManagerBase;
class UpdateController;

class SceneTransitioner : public engine::Behaviour {
  public:
    static constexpr int TUTORIAL_SCENE_INDEX = 5;

    // Cover shown while a transition runs.
    engine::Ref<engine::SceneObject> splash;
    engine::Ref<UpdateController> _updateController;
    // The connectivity watchdog, an IConnectionStatus.
    engine::Ref<engine::Behaviour> _connectionController;
    // At start, leave the boot scene for scene 1.
    bool autoTransition = true;
    // The configuration-asset managers loaded at every transition, in this order.
    std::vector<engine::Ref<ScriptableSingletonManagerBase>> SSMList;
    // Handed to the online-services core at start.
    std::string environment = "production";
    engine::Ref<engine::SceneObject> agreementPopup;

    static SceneTransitioner* Instance() { return _instance->get(); }

    // LoadSceneByIndex on the instance (nothing without one).
    static void LoadScene(int sceneIndex, bool forceCloud);
    // The active scene again: always the fast track.
    static void Reload();
    // Back to the scene that was active when the last transition began.
    static void Back();

    // Starts one transition; a transition already running is not stopped.
    void LoadSceneByIndex(int sceneIndex, bool forceCloud);

    int currentSceneIndex() const { return _currentSceneIndex; }
    int nextSceneIndex() const { return _nextSceneIndex; }

    void OnCreate() override;
    void OnStart() override;

  private:
    engine::Routine<> StartUp();
    engine::Routine<> SceneTransition(bool fastTrack);
    engine::Routine<> OnTempSceneActivated();
    engine::Routine<> OnTempSceneActivatedFastTrack();
    engine::Routine<> WaitForAgreement();
    // Shows the loaded target, then takes the loading scene and the splash away.
    engine::Routine<> Complete(std::shared_ptr<engine::SceneOperation> target);
    void LoadManagers();
    static bool Connected(const SceneTransitioner& self);

    static inline engine::ProcessValue<engine::Ref<SceneTransitioner>> _instance;
    int _currentSceneIndex = 0;
    int _nextSceneIndex = 0;
};

}  // namespace dusk
