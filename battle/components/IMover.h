#pragma once
// What moves a unit.

namespace dusk::battle {

class IMover {
  public:
    virtual ~IMover() = default;
    virtual void Move() = 0;
};

}  // namespace dusk::battle
