#include "battle/second_generation/CombatContextProvider.h"

#include "battle/flow/IBattleContext.h"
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
    static Published p;
    static const bool reset = engine::OnProcessReset([] { p = {}; });
    (void)reset;
    return p;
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
    battle::MinionCount::Clear();
}

void CombatContextProvider::OnStart() {
    if (battle::IBattleContext* c = Context()) c->SetPausedWithAnimations(false);
}

}  // namespace dusk::combat_v2
