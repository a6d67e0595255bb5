#include "battle/second_generation/CombatContextProvider.h"

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/components/ExecuteComponent.h"
#include "abilities/components/SoulCatcherComponents.h"
#include "battle/flow/IBattleContext.h"
#include "battle/units/BloodlingComponents.h"
#include "battle/units/MinionCount.h"
#include "engine/Reset.h"

namespace dusk::combat_v2 {

namespace {
// The context and the object behind it, so a context whose asset was unloaded reads as none.
struct Published {
    battle::IBattleContext* context = nullptr;
    engine::Ref<engine::Object> anchor;
    bool anchored = false;
};
Published& Current() {
    static engine::ProcessValue<Published> p;
    return *p;
}
}  // namespace

battle::IBattleContext* CombatContextProvider::Context() {
    const Published& p = Current();
    if (p.anchored && !p.anchor) return nullptr;
    return p.context;
}

void CombatContextProvider::SetContext(battle::IBattleContext* context) {
    Published& p = Current();
    p.context = context;
    auto* object = dynamic_cast<engine::Object*>(context);
    p.anchor = object;
    p.anchored = object != nullptr;
}

void CombatContextProvider::OnCreate() {
    SetContext(dynamic_cast<battle::IBattleContext*>(contextReferece.get()));
    // The battle-wide statics start over here for every battle, so a battle plays the same
    // whether it is the first of the run or follows others: no live minions, no unit executed,
    // no brood of bloodlings, no soul catcher waiting for souls, the auto attacks' search
    // frames spread from the start.
    battle::MinionCount::Clear();
    battle::ExecuteComponent::ExecutedTargets().clear();
    battle::BloodlingComponent::Groups().clear();
    battle::SoulCatcherEssenceDistributor::Reset();
    battle::AutoAttackComponent::ResetSharedOffsetIndex();
}

void CombatContextProvider::OnStart() {
    if (battle::IBattleContext* c = Context()) c->SetPausedWithAnimations(false);
}

}  // namespace dusk::combat_v2
