#include "battle/flow/AutoBattleController.h"
#include "battle/units/BattleNecromancerController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/flow/IBattleContext.h"
#include "battle/flow/IManaSpenderView.h"
#include "battle/flow/ManaController.h"
#include "battle/units/BattleMinionController.h"
#include "core/units/TargetLookup.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "inventory/Minion.h"
#include "platform/Preferences.h"

namespace dusk::battle {

namespace {
void Show(engine::SceneObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

void AutoBattleController::SetActive(bool value) {
    _isActive = value;
    platform::Preferences::SetInt(kPreferenceKey, value ? 1 : 0);
    platform::Preferences::Flush();
    if (AutoBattleController* i = Instance()) Show(i->activeObj.get(), value);
    OnAutoBattleStateChanged();
}

void AutoBattleController::OnCreate() {
    instance_ = this;
    if (!_button) _button = object().GetComponent<engine::ui::Button>();
}

void AutoBattleController::OnStart() {
    if (engine::ui::Button* b = _button.get())
        b->onClick.Add(this, &AutoBattleController::ToggleAutoBattle);
    SetActive(platform::Preferences::GetInt(kPreferenceKey, 0) == 1);
}

void AutoBattleController::OnTick() {
    if (IBattleContext* c = Context(); c && c->Paused()) return;
    Show(activeObj.get(), _isActive);
    if (!_isActive) return;
    const double now = engine::Time::unscaledTime();
    if (lastSpawn + kSpawnInterval > now) return;
    ManaController* mana = manaController.get();
    if (!mana) return;
    if (!mana->Selected()) NextMinion();
    if (!mana->Selected()) return;
    if (mana->SpawnMinion(SpawnPosition())) {
        lastSpawn = now;
        mana->Select(mana->Selected());  // selecting it again clears it
    }
}

void AutoBattleController::NextMinion() {
    ManaController* mana = manaController.get();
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
            if (!pick || power > best) {
                pick = s;
                best = power;
            }
        }
    } else {
        pick = candidates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
    }
    if (mana->Selected() != pick) mana->Select(pick);
    selectStrongest = !selectStrongest;
}

engine::Vec3 AutoBattleController::ReferencePoint() const {
    if (const BattleNecromancerController* n = BattleNecromancerController::Instance()) {
        const engine::Vec2 p = n->Position();
        return {p.x, p.y, 0};
    }
    return {};
}

engine::Vec3 AutoBattleController::SpawnPosition() const {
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
    float y = p.y - kBelowEnemy;
    if (const engine::SceneObject* top = maxYRef.get())
        y = std::min(y, top->transform().position().y);
    return {p.x, y, 0};
}

}  // namespace dusk::battle
