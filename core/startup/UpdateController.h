#pragma once
// Blocks start-up when the remote configuration asks for a newer build than the one running:
// the start-up chain asks once, and on a yes the update prompt stays up and the game goes no
// further. The remote value "App Values" holds {"version": {"android": <lowest version>}}.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class UpdateController : public engine::Behaviour {
  public:
    static constexpr const char* REMOTE_CONFIG_KEY = "App Values";
    // No build of the game will carry a version this high: a larger required version is a
    // broken value, and forcing an update on it would lock every player out.
    static constexpr double kMaxVersion = 1000;

    // The update prompt, shown by activating it.
    engine::Ref<engine::SceneObject> UpdatePopup;

    // True, with the prompt shown, when the required version is above the installed one.
    // Unreadable values, and versions the version format cannot hold, are logged as errors and
    // give false.
    bool ShouldUpdate();
    // Opens the game's page in the store (the prompt's button).
    void PressedUpdate();
};

}  // namespace dusk
