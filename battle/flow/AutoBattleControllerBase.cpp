/*
 * Each tick may pick a card, find a spot and ask the mana controller to summon there. The mana
 * controller's selection carries the state between ticks: a picked card stays selected until a
 * summon succeeds, then it is cleared for the next pick.
 */
#include "battle/flow/AutoBattleControllerBase.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/flow/IBattleContext.h"
#include "battle/flow/IManaSpenderView.h"
#include "battle/flow/ManaControllerBase.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/units/BattleNecromancerController.h"
#include "core/units/TargetLookup.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "inventory/Minion.h"
#include "platform/Preferences.h"

namespace dusk::battle {

namespace {
// Acts on a change only, so OnTick can call it every frame.
void Show(engine::SceneObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

IBattleContext* AutoBattleControllerBase::Context() {
    if (!_context) _context = combat_v2::CombatContextProvider::Context();
    return _context;
}

void AutoBattleControllerBase::SetActive(bool value) {
    _isActive = value;
    platform::Preferences::SetInt(kPreferenceKey, value ? 1 : 0);
    platform::Preferences::Flush();
    if (AutoBattleControllerBase* i = Published()) Show(i->activeObj.get(), value);
    OnAutoBattleStateChanged();
}

void AutoBattleControllerBase::OnTick() {
    if (IBattleContext* c = Context(); c && c->Paused()) return;
    Show(activeObj.get(), _isActive);
    if (!_isActive) return;
    const double now = engine::Time::unscaledTime();
    // The huge negative start value of lastSpawn lets the first summon go without a wait.
    if (lastSpawn + kSpawnInterval > now) return;
    ManaControllerBase* mana = Mana();
    if (!mana) return;
    // A card that is already selected is used as it is; the alternation applies only when nothing
    // is selected.
    if (!mana->Selected()) NextMinion();
    if (!mana->Selected()) return;
    // A refused summon changes neither lastSpawn nor the selection, so the same card is tried
    // again on the next tick.
    if (mana->SpawnMinion(SpawnPosition())) {
        lastSpawn = now;
        mana->Select(mana->Selected());  // selecting it again clears it
    }
}

void AutoBattleControllerBase::NextMinion() {
    ManaControllerBase* mana = Mana();
    if (!mana) return;
    std::vector<IManaSpenderView*> candidates;
    for (IManaSpenderView* s : mana->Spenders())
        if (s->Count() > 0) candidates.push_back(s);
    if (candidates.empty()) return;
    IManaSpenderView* pick = nullptr;
    if (selectStrongest) {
        double best = -1;
        for (IManaSpenderView* s : candidates) {
            const double power = s->Minion() ? s->Minion()->PowerWithEquipment() : 0;
            // The strict comparison keeps the earliest of equally strong cards. A card without a
            // minion counts as power 0 but can still be picked.
            if (!pick || power > best) {
                pick = s;
                best = power;
            }
        }
    } else {
        // The index stays inside the list only if Range excludes its upper bound.
        pick = candidates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
    }
    // Selecting the selected card would clear it, hence the test.
    if (mana->Selected() != pick) mana->Select(pick);
    // The turn passes only after a pick; with no candidates the method has returned and the same
    // mode is due next time.
    selectStrongest = !selectStrongest;
}

engine::Vec3 AutoBattleControllerBase::ReferencePoint() const {
    if (const BattleNecromancerController* n = BattleNecromancerController::Instance()) {
        const engine::Vec2 p = n->Position();
        return {p.x, p.y, 0};
    }
    return {};
}

engine::Vec3 AutoBattleControllerBase::SpawnPosition() const {
    const engine::Vec3 reference = ReferencePoint();
    ITargetable* nearest = nullptr;
    float best = 0;
    for (const auto& [id, entry] : misc::TargetLookup::Enemies()) {
        ITargetable* t = entry.target.get();
        if (!t || t->IsDestructible()) continue;
        const engine::Vec3 p = t->Position();
        const float d = std::hypot(p.x - reference.x, p.y - reference.y);
        if (!nearest || d < best) {
            nearest = t;
            best = d;
        }
    }
    if (!nearest) return {reference.x, reference.y + kAboveWithoutEnemies, 0};
    const engine::Vec3 p = nearest->Position();
    // An enemy at height 2 gives 1.7; with maxYRef at 1.5 the result is 1.5.
    float y = p.y - kBelowEnemy;
    if (const engine::SceneObject* top = maxYRef.get())
        y = std::min(y, top->transform().position().y);
    return {p.x, y, 0};
}

}  // namespace dusk::battle
