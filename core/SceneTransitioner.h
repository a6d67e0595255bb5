#pragma once
// Stand-in for the persistent scene transitioner until it is built: starts loading a scene by
// build index and returns at once; a scene index nothing registered is logged and ignored.
#include <vector>

namespace dusk {

class SceneTransitioner {
  public:
    SceneTransitioner() = delete;
    static void LoadScene(int sceneIndex, bool forceCloud);
    // The indices asked for so far (tests read them).
    static std::vector<int>& Requests();
};

}  // namespace dusk
