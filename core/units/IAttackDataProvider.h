#pragma once
// What a unit's data record tells its attack.
#include <cstdint>

namespace dusk::battle {

class IAttackDataProvider {
  public:
    virtual ~IAttackDataProvider() = default;
    virtual double Damage() const = 0;
    virtual int32_t TypeInfo() const = 0;
};

}  // namespace dusk::battle
