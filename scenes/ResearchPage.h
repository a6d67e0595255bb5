#pragma once
// The research page's first sub-page: one panel per research on sale, and the refund offer
// when the page starts.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class ResearchPage {
  public:
    // Fills `page` (the research page of the home screen).
    static void Build(engine::SceneObject& page);
};

}  // namespace dusk
