#pragma once
// What the unit's data record tells its health.

namespace dusk::battle {

// What the unit's data record tells its health.
class IHealthDataProvider {
  public:
    virtual ~IHealthDataProvider() = default;
    virtual double Health() const = 0;
    virtual bool IsNecromancer() const = 0;
};

}  // namespace dusk::battle
