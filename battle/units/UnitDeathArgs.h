#pragma once
// What a unit's Died event tells: the unit's data record and where it died. The constructor from
// a controller is defined with BattleUnitController.
#include <memory>

#include "engine/Math.h"

namespace dusk::battle {

template <class T>
class BattleUnitController;

template <class T>
struct UnitDeathArgs {
    std::shared_ptr<T> UnitData;
    engine::Vec3 DeathPosition{};
    explicit UnitDeathArgs(BattleUnitController<T>& controller);
    // A unit that could not be built: counted as spawned and at once dead.
    UnitDeathArgs(std::shared_ptr<T> data, engine::Vec3 position)
        : UnitData(std::move(data)), DeathPosition(position) {}
};

}  // namespace dusk::battle
