#include "battle/units/BattleMinionController.h"

#include "battle/units/MinionCount.h"
#include "core/events/EventManager.h"

namespace dusk::battle {

void BattleMinionController::OnEnable() {
    BattleUnitController::OnEnable();
    // Counted under the record held now; the same type leaves the count again.
    countedType_ = _data ? _data->type : GeneratorType::None;
    MinionCount::Add(countedType_);
}

void BattleMinionController::OnDisable() {
    BattleUnitController::OnDisable();
    MinionCount::Remove(countedType_);
}

void BattleMinionController::OnDeath() { MinionDeath(); }

void BattleMinionController::MinionDeath() {
    if (_data) EventManager::ON_MINION_KILLED(*_data);
    BattleUnitController::OnDeath();
}

}  // namespace dusk::battle
