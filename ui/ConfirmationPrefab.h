#pragma once
// Builds the shared question dialog under a canvas: the controller with its helper's sprites
// and gradient presets, and the closed window with its parts wired to the view.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class ConfirmationController;

ConfirmationController& BuildConfirmationDialog(engine::SceneObject& canvas);

}  // namespace dusk
