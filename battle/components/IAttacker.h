#pragma once
// What attacks.

namespace dusk::battle {

class IAttacker {
  public:
    virtual ~IAttacker() = default;
    virtual void Attack() = 0;
};

}  // namespace dusk::battle
