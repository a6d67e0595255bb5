#pragma once
// Stand-in for research until it is built: nothing can be bought yet, so no tier is owned.
namespace dusk {

class ResearchManager {
  public:
    ResearchManager() = delete;
    // The research tiers bought over all research.
    static int Total() { return 0; }
};

}  // namespace dusk
