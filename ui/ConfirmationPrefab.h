#pragma once
// Builds the shared question dialog under a canvas: the controller with its helper's sprites
// and gradient presets, and the closed window with its parts wired to the view.
#include <functional>

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class ConfirmationController;
class ConfirmationView;

ConfirmationController& BuildConfirmationDialog(engine::SceneObject& canvas);
// The closed question window alone under `root`, its close button calling `close`: for a
// scene's own dialog beside the shared one.
ConfirmationView& BuildConfirmationView(engine::SceneObject& root, std::function<void()> close);

}  // namespace dusk
