#pragma once
// The battle's read-only view of a unit model: its kind as a number and its combat numbers.
#include <cstdint>

namespace dusk::battle::enemies {

class IUnit {
  public:
    virtual ~IUnit() = default;
    virtual int32_t TypeInfo() const = 0;
    virtual double Damage() const = 0;
    virtual double Health() const = 0;
    virtual double MoveSpeed() const = 0;
};

}  // namespace dusk::battle::enemies
