/*
 * Joins the unit's two components into one context and looks each reference up again on every
 * call. Questions about stats, effects or health throw when the component is absent, while the
 * frame and physics steps simply skip a missing targetable part.
 */
#include "battle/second_generation/units/UnitController.h"

#include <stdexcept>

#include "battle/second_generation/CombatContextProvider.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Time.h"

namespace dusk::combat_v2::units {

battle::IBattleContext* UnitController::Context() {
    // A null context is not kept, so the provider is asked again on the next call.
    if (!_context) _context = CombatContextProvider::Context();
    return _context;
}

StatusEffectsComponentV2& UnitController::Effects() const {
    StatusEffectsComponentV2* c = statusEffectsComponent.get();
    if (!c) throw engine::NullReferenceError("UnitController: no status effects component");
    return *c;
}

TargetableComponentV2& UnitController::Intake() const {
    TargetableComponentV2* c = targetableComponent.get();
    if (!c) throw engine::NullReferenceError("UnitController: no targetable component");
    return *c;
}

double UnitController::TakeFlatDamage(battle::TakeDamageInfo& info) {
    // The mark is written into the caller's own info, which TakeDamage also updates with the
    // damage really done.
    info.ignoreNecromancer = true;
    return Intake().TakeDamage(info);
}

void UnitController::AddForce(engine::Vec2) {
    throw std::logic_error("UnitController::AddForce is not implemented");
}

// The effects component must have its stats by now, since the targetable part takes its starting
// health from this context.
void UnitController::OnStart() { Intake().SetContext(this); }

void UnitController::OnTick() {
    if (TargetableComponentV2* t = targetableComponent.get()) t->Tick(engine::Time::delta());
}

void UnitController::OnPhysicsStep() {
    if (TargetableComponentV2* t = targetableComponent.get())
        t->FixedTick(engine::Time::fixedDelta());
}

}  // namespace dusk::combat_v2::units
