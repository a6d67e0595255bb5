#include "abilities/effects/StatusEffect.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/Reset.h"
#include "engine/Time.h"

namespace dusk::battle {

namespace {
float Now() { return static_cast<float>(engine::Time::time()); }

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

StatusEffect::StatusEffect(EffectOrigin from, StatusEffectType type, float seconds)
    : origin(std::move(from)), statusEffectType(type), duration(seconds), activatedAt(Now()) {}

bool StatusEffect::HasRunOut() const { return duration > 0 && Now() > activatedAt + duration; }

StatEffect::StatEffect(EffectOrigin from, StatType stat, float modifier, float seconds)
    : StatusEffect(std::move(from), StatusEffectType::Stat, seconds),
      Modifier(modifier),
      Stat(stat) {}

void StackEffect::Stack() {
    if (stacks < maxStacks) ++stacks;
    activatedAt = Now();
}

DotEffect::DotEffect(StatusEffectType type, int32_t max, float seconds, float interval)
    : StackEffect(nullptr, max, type, seconds), lastTick(Now()), tickInterval(interval) {}

bool DotEffect::TickReady() const { return lastTick + tickInterval < Now(); }

TakeDamageInfo DotEffect::Tick(double maxHealth) {
    lastTick = Now();
    return TakeDamageInfo(nullptr, DamagePerTick(maxHealth), statusEffectType);
}

void DotEffect::AddAttacker(const DotEffect& effect) {
    if (stacks >= maxStacks) return;
    attackers.push_back(effect._initialAttackersDamage);
}

BleedEffect::BleedEffect(double initialAttackersDamage)
    : DotEffect(StatusEffectType::Bleed, AbilitySettings::bleedMaxStacks,
                AbilitySettings::bleedDuration, 1.0f) {
    _initialAttackersDamage = initialAttackersDamage;
    attackers.push_back(initialAttackersDamage);
}

double BleedEffect::DamagePerTick(double maxHealth) const {
    const float share = AbilitySettings::bleedDamage * static_cast<float>(stacks);
    double sum = 0;
    for (double a : attackers)
        sum +=
            std::min(maxHealth * share, static_cast<double>(AbilitySettings::bleedDamageCap) * a);
    return sum;
}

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
