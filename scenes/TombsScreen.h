#pragma once
// The tombs screen: the faction picker, the stage list of five tombs and the popup that starts
// one. Built hidden; the campaign page's tombs entry opens it.

namespace dusk::engine {
class Scene;
}

namespace dusk {

class TombsController;

class TombsScreen {
  public:
    // Over the screens and the account bar, under the transitions' splash.
    static constexpr int kSortingOrder = 950;
    // A root object "TombsScreen" of `scene`, inactive.
    static TombsController& Build(engine::Scene& scene);
};

}  // namespace dusk
