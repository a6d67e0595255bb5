#pragma once
// Finds the game's popups, which a review request must wait for. The interface registers the
// one finder; without one there are no popups to find.
#include <vector>

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class IPopupFinder {
  public:
    virtual ~IPopupFinder() = default;
    // The object of every popup in the loaded scenes, inactive ones too.
    virtual std::vector<engine::SceneObject*> PopupObjects() = 0;

    // The registered finder; null when none is.
    static IPopupFinder* Registered();
    static void Register(IPopupFinder* finder);
};

}  // namespace dusk
