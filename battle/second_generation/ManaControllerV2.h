#pragma once
// Stand-in for the second-generation mana controller until it is built: there is never an
// instance, so callers fall back to the first-generation one.
namespace dusk::battle {
class IManaController;
}

namespace dusk::combat_v2 {

class ManaControllerV2 {
  public:
    static battle::IManaController* Instance() { return nullptr; }
};

}  // namespace dusk::combat_v2
