#pragma once
// The tombs screen: the faction picker, the stage list of five tombs and the popup that starts
// one. Built hidden; the campaign page's tombs entry opens it.

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class TombsController;

class TombsScreen {
  public:
    // Under `parent` (a canvas), inactive.
    static TombsController& Build(engine::SceneObject& parent);
};

}  // namespace dusk
