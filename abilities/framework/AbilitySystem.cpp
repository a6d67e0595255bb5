/*
 * Gathers a unit's energy, critical values and target lookups in one place for its abilities.
 * Creation fills the references and finds the auto attack's interfaces; Subscribe then ties energy
 * to the generator and to damage taken, and the cached critical values to the status effects. A
 * hit runs from DealDamage through DamageInfo and Damage to ApplyCrit, so it is rolled from those
 * cached values.
 */
#include "abilities/framework/AbilitySystem.h"

#include "abilities/effects/StatusEffectsComponent.h"
#include "abilities/framework/IUnitController.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "core/units/TargetLookup.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle {

namespace {
// Finds the first component of the holder that implements I. The interface pointer is raw and
// cannot tell when its component is destroyed, so the anchor refers to that same component, and
// Generator() and TargetProvider() return null once the anchor is empty. Both outputs are reset
// first, so a missing holder leaves them null.
template <class I>
void FindOn(engine::SceneObject* holder, I*& out, engine::Ref<engine::Object>& anchor) {
    out = nullptr;
    anchor = {};
    if (!holder) return;
    for (const auto& c : holder->components())
        if (auto* p = dynamic_cast<I*>(c.get())) {
            out = p;
            anchor = c.get();
            return;
        }
}
}  // namespace

void AbilitySystem::OnCreate() {
    ValidateTemplate();  // a template built from data fills its references here
    FindOn(AutoAttackRef.get(), _generator, generatorAnchor_);
    FindOn(AutoAttackRef.get(), _targetProvider, providerAnchor_);
}

void AbilitySystem::ValidateTemplate() {
    // The search starts at the parent, and only empty references are filled, so those set on the
    // template stay.
    if (engine::SceneObject* root = Root(object().parent())) {
        if (!_statusEffects)
            _statusEffects = root->GetComponentInChildren<StatusEffectsComponent>();
        if (!_animator) _animator = root->GetComponentInChildren<engine::Animator>();
        if (!_rigidbody) _rigidbody = root->GetComponentInChildren<engine::Rigidbody>();
    }
    // Cleared first so that a repeated run doesn't list an ability twice; disabled components are
    // left out.
    abilities.clear();
    for (engine::Behaviour* b : object().GetComponentsInChildren<engine::Behaviour>())
        if (auto* a = dynamic_cast<IAbilityComponent*>(b); a && b->enabled())
            abilities.push_back(a);
}

void AbilitySystem::ValidateAbilitySlot(engine::Ref<engine::SceneObject>& abilityObj,
                                        const std::string& slotName) {
    if (!abilityObj) abilityObj = object().Find(slotName);
    engine::SceneObject* slot = abilityObj.get();
    if (!slot) return;
    bool hasAbility = false;
    for (const auto& c : slot->components())
        hasAbility = hasAbility || dynamic_cast<IAbilityComponent*>(c.get()) != nullptr;
    slot->SetActive(hasAbility);
}

// Seeds both cached critical values, since UpdateStats otherwise runs only when a modifier
// changes.
void AbilitySystem::Initialize() {
    UpdateStats(nullptr, StatType::CriticalChance);
    UpdateStats(nullptr, StatType::CriticalDamage);
}

void AbilitySystem::Subscribe() {
    // A second call must not add the handlers again, or each energy gain would count twice.
    if (subscribed_) return;
    subscribed_ = true;
    if (IEnergyGenerator* g = Generator())
        g->EnergyGenerated().Add(this, &AbilitySystem::OnEnergyGenerated);
    // The objects subscribed to are remembered, so UnSubscribe removes the handlers from these
    // very ones even if _statusEffects or _self has changed since.
    subscribedEffects_ = _statusEffects;
    if (StatusEffectsComponent* s = _statusEffects.get())
        s->StatModifierChanged.Add(this, &AbilitySystem::UpdateStats);
    subscribedSelf_ = _self;
    if (ITargetable* self = _self.get())
        self->OnTakeDamage().Add(this, &AbilitySystem::OnTakeDamage);
}

void AbilitySystem::UnSubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (IEnergyGenerator* g = Generator())
        g->EnergyGenerated().Remove(this, &AbilitySystem::OnEnergyGenerated);
    if (StatusEffectsComponent* s = subscribedEffects_.get())
        s->StatModifierChanged.Remove(this, &AbilitySystem::UpdateStats);
    if (ITargetable* self = subscribedSelf_.get())
        self->OnTakeDamage().Remove(this, &AbilitySystem::OnTakeDamage);
}

// Refreshes the cached value of one critical stat, from the status effects or, without them, from
// the battle settings. Other stats are ignored here because DamageWithoutCrit and DamageInfo read
// them afresh.
void AbilitySystem::UpdateStats(StatusEffectsComponent* /*sender*/, StatType stat) {
    const StatusEffectsComponent* s = _statusEffects.get();
    if (stat == StatType::CriticalDamage)
        _critDamage = s ? s->StatModifier(StatType::CriticalDamage)
                        : BattleSettingsConfiguration::InUse().BaseCritDamage;
    else if (stat == StatType::CriticalChance)
        _critChance = s ? s->StatModifier(StatType::CriticalChance)
                        : BattleSettingsConfiguration::InUse().BaseCritChance;
}

void AbilitySystem::OnEnergyGenerated(IEnergyGenerator* /*sender*/, int32_t energy) {
    _energy += energy;
    EnergyChanged.Raise(_energy);
}

void AbilitySystem::OnTakeDamage(ITargetable* /*sender*/, const TakeDamageInfo& info) {
    // Silent on purpose: ultimates notice this energy with the next generated energy.
    if (info.damage > 0) _energy += BattleSettingsConfiguration::InUse().EnergyOnDamageTaken;
}

bool AbilitySystem::TrySpendEnergy(int32_t amount) {
    // Energy of 120 against an amount of 100 drops to 0, not 20; a failed call changes nothing.
    // EnergyChanged is not raised for spending.
    if (_energy < amount) return false;
    _energy = 0;
    return true;
}

int32_t AbilitySystem::MaxEnergy() const { return BattleSettingsConfiguration::InUse().MaxEnergy; }
int32_t AbilitySystem::EnergyPerHit() const {
    return BattleSettingsConfiguration::InUse().EnergyPerHit;
}

bool AbilitySystem::InRange() const {
    const IEnergyGenerator* g = Generator();
    return g && g->InRange();
}

float AbilitySystem::Range() const {
    const IEnergyGenerator* g = Generator();
    return g ? g->Range() : 1.0f;
}

double AbilitySystem::DamageWithoutCrit() const {
    const StatusEffectsComponent* s = _statusEffects.get();
    const double base = _data ? _data->Damage() : 0.0;
    if (!s) return base;
    // The flat bonus is added before the factor: base 100, bonus 20 and factor 1.5 give 180.
    return (base + static_cast<double>(s->StatModifier(StatType::Damage))) *
           static_cast<double>(s->StatModifier(StatType::DamagePercent));
}

// Returns the damage factor of one random roll. With chance 0.25 and critical damage 0.5, a roll
// of 0.1 gives 1.5 and a roll of 0.6 gives 1. A chance of 0 or less skips the roll.
double AbilitySystem::ApplyCrit() const {
    if (_critChance <= 0) return 1.0;
    const double r = static_cast<double>(engine::Random::Value());
    return _critChance < r ? 1.0 : 1.0 + _critDamage;
}

DamageData AbilitySystem::Damage() const {
    const double c = ApplyCrit();
    // The critical flag is read from the factor, so the roll must be made once and kept: a second
    // ApplyCrit call would roll anew.
    return {c * DamageWithoutCrit(), c > 1.0};
}

TakeDamageInfo AbilitySystem::DamageInfo(double abilityDmgPercentage) const {
    const DamageData d = Damage();
    TakeDamageInfo info;
    info.origin = _self;
    // The percentage is a fraction: 180 damage at 0.5 makes a hit of 90, or 135 with a critical
    // factor of 1.5.
    info.damage = d.Amount * abilityDmgPercentage;
    info.isCritical = d.Critical;
    const StatusEffectsComponent* s = _statusEffects.get();
    info.lifesteal = s ? static_cast<double>(s->StatModifier(StatType::Lifesteal)) : 0.0;
    info.type = _data ? _data->TypeInfo() : 0;
    return info;
}

void AbilitySystem::DealDamage(ITargetable* target, double abilityDmgPercentage) {
    // The handle is taken before the hit so that it can tell afterwards whether the target still
    // exists.
    const TargetRef handle(target);
    if (!handle || !target->IsValidForDamage()) return;
    TakeDamageInfo info = DamageInfo(abilityDmgPercentage);
    target->TakeDamage(info);
    // The hit may have destroyed the target's object: read it only through the handle.
    ITargetable* t = handle.get();
    if (t && t->Health() <= 0 && !t->IsDestructible()) OnKill.Raise();
}

bool AbilitySystem::TryLookAt(engine::Vec2& position, bool& clamped) const {
    clamped = true;
    position = {};
    // Compares the squared length, so an override shorter than 0.00001 counts as none.
    if (LookAtPosition.x * LookAtPosition.x + LookAtPosition.y * LookAtPosition.y < 1e-10f) {
        ITargetProvider* p = TargetProvider();
        if (!p || !p->HasValidTarget()) return false;
        const engine::Vec3 t = p->CachedTarget()->Position();
        position = {t.x, t.y};
        return true;
    }
    position = LookAtPosition;
    clamped = false;
    return true;
}

void AbilitySystem::Channeling(bool active) {
    // Only the auto attack's object is switched; SetChanneling changes the flag alone.
    if (engine::SceneObject* attack = AutoAttackRef.get()) attack->SetActive(!active);
    isChanneling_ = active;
}

bool AbilitySystem::TargetIsBehind(ITargetable* t) const {
    ITargetable* self = _self.get();
    if (!t || !self) return false;
    // Behind means lower on the y axis than this unit, whichever way it faces.
    return t->Position().y < self->Position().y;
}

// Virtual, so a subclass can look for another side's controller; ValidateTemplate fills its
// references through it.
engine::SceneObject* AbilitySystem::Root(engine::SceneObject* parent) const {
    return RootOf(parent, LookUpType::Minions);
}

engine::SceneObject* AbilitySystem::RootOf(engine::SceneObject* parent, LookUpType side) {
    for (engine::SceneObject* p = parent; p; p = p->parent())
        for (const IUnitController* c : p->GetComponents<IUnitController>())
            if (c->Side() == side) return p;
    return nullptr;
}

void AbilitySystem::AnimationEventHandler(const AbilityAnimationEvent& animationEvent) {
    AnimationEventReceived.Raise(animationEvent);
}

// Turns the colliders overlapping the area into targets through the lookups asked for, dropping
// those without a unit or with an invalid one. With both flags off the result is empty.
std::vector<ITargetable*> AbilitySystem::AOETargetsStatic(const engine::Collider& area,
                                                          uint32_t layerMask, bool enemyLookup,
                                                          bool minionLookup) {
    std::vector<engine::Collider*> found;
    engine::Physics::OverlapCollider(area, {layerMask, true}, found);
    std::vector<ITargetable*> out;
    for (engine::Collider* c : found) {
        if (enemyLookup)
            if (ITargetable* t = misc::TargetLookup::Enemy(c); t && t->IsValid()) out.push_back(t);
        if (minionLookup)
            if (ITargetable* t = misc::TargetLookup::Minion(c); t && t->IsValid()) out.push_back(t);
    }
    return out;
}

std::vector<ITargetable*> AbilitySystem::AOETargets(const engine::Collider& area,
                                                    uint32_t layerMask) const {
    return AOETargetsStatic(area, layerMask, true, false);
}

}  // namespace dusk::battle
