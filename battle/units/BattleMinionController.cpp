/*
 * Keeps MinionCount in step with the live minions: enabling and StartUnit both try to count,
 * disabling uncounts, and counted_ with countedType_ pairs each Add with one Remove.
 */
#include "battle/units/BattleMinionController.h"

#include "battle/units/MinionCount.h"
#include "core/events/EventManager.h"

namespace dusk::battle {

void BattleMinionController::OnEnable() {
    BattleUnitController::OnEnable();
    Count();
}

void BattleMinionController::OnDisable() {
    BattleUnitController::OnDisable();
    Uncount();
}

void BattleMinionController::StartUnit() {
    AbilityUnitController::StartUnit();
    if (isActiveAndEnabled()) Count();
}

void BattleMinionController::Count() {
    // A record whose type differs from the counted one passes this test, so the old type is
    // removed before the new one is added.
    if (!_data || (counted_ && countedType_ == _data->type)) return;
    Uncount();
    countedType_ = _data->type;
    counted_ = true;
    MinionCount::Add(countedType_);
}

void BattleMinionController::Uncount() {
    if (!counted_) return;
    counted_ = false;
    MinionCount::Remove(countedType_);
}

void BattleMinionController::OnDeath() { MinionDeath(); }

void BattleMinionController::MinionDeath() {
    if (_data) EventManager::ON_MINION_KILLED(*_data);
    BattleUnitController::OnDeath();
}

}  // namespace dusk::battle
