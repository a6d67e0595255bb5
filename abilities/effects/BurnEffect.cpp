#include "abilities/effects/BurnEffect.h"

#include <map>
#include <mutex>

#include "abilities/effects/AbilitySettings.h"
#include "engine/Reset.h"

namespace dusk::battle {

namespace {
struct GlobalBurn {
    std::mutex lock;
    int32_t stacks = 0;
    int nextId = 1;
    std::map<int, std::function<void(int32_t)>> handlers;
};
// Handler ids keep counting across resets, so a stale id never removes a later handler.
GlobalBurn& Burns() {
    static auto burns = engine::ProcessValue<GlobalBurn>::ResetBy([](GlobalBurn& g) {
        g.stacks = 0;
        g.handlers.clear();
    });
    return *burns;
}
}  // namespace

BurnEffect::BurnEffect(double initialAttackersDamage)
    : DotEffect(StatusEffectType::Burn, AbilitySettings::burnMaxStacks,
                AbilitySettings::burnDuration, AbilitySettings::burnTickRate) {
    _initialAttackersDamage = initialAttackersDamage;
    attackers.push_back(initialAttackersDamage);
}

double BurnEffect::DamagePerTick(double /*maxHealth*/) const {
    double sum = 0;
    for (double a : attackers) sum += static_cast<double>(AbilitySettings::burnDamage) * a;
    return sum;
}

int32_t BurnEffect::GlobalStacks() { return Burns().stacks; }

void BurnEffect::SetGlobalStacks(int32_t value) {
    GlobalBurn& g = Burns();
    g.stacks = value;
    auto handlers = g.handlers;  // a handler may unsubscribe itself
    for (auto& [id, h] : handlers) h(value);
}

int BurnEffect::AddGlobalStacksChanged(std::function<void(int32_t)> handler) {
    GlobalBurn& g = Burns();
    const int id = g.nextId++;
    g.handlers.emplace(id, handler);
    int32_t now;
    {
        std::lock_guard lock(g.lock);
        now = g.stacks;
    }
    handler(now);
    return id;
}

void BurnEffect::RemoveGlobalStacksChanged(int id) { Burns().handlers.erase(id); }

void BurnEffect::ResetGlobalStack() { Burns().stacks = 0; }

}  // namespace dusk::battle
