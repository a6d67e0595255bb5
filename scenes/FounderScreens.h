#pragma once
// The founder offer on the home screen: its popup under the home popups and the button on the
// campaign page that opens it.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class FounderScreens {
  public:
    // The founder button's prefab.
    static void Register();
    static void Build(engine::SceneObject& popups, engine::SceneObject& page);
};

}  // namespace dusk
