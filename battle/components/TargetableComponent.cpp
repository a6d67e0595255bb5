/*
 * Holds a unit's health and turns hits, heals and forced kills into health changes, events and
 * death. Heal builds a negative hit for TakeDamage, whose defences may change or stop a hit before
 * Apply clamps it, raises the events and starts Die at zero health; flat damage goes straight to
 * Apply. Die asks the registered interrupters before it raises OnDeath. Subscribe enters the unit
 * in the shared lookup, UnSubscribe takes it out, and a finished spawn, a respawn or a cancelled
 * death is reported there.
 */
#include "battle/components/TargetableComponent.h"

#include <algorithm>
#include <stdexcept>

#include "abilities/components/ISoulLink.h"
#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/EffectBase.h"
#include "battle/second_generation/RespawnController.h"
#include "battle/units/UnitHold.h"
#include "core/units/TargetLookup.h"
#include "core/util/Extensions.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace dusk::battle {

// Follows the transform while health is above 0, then keeps the last position read, so a dead unit
// still has one.
engine::Vec3 TargetableComponent::Position() {
    if (health > 0) _cachedPosition = transform().position();
    return _cachedPosition;
}

// The searches' grids hold the units valid when they were built: a change is news to them.
void TargetableComponent::SetTargetable(bool value) {
    if (value != targetable_) misc::TargetLookup::Changed();
    targetable_ = value;
}

int TargetableComponent::Layer() const { return object().layer; }

double TargetableComponent::MaxHealth() const {
    const StatusEffectsComponent* s = StatusEffects.get();
    // A base of 100 with a modifier of 1.2 gives 120. Apply clamps to this value, while percentage
    // heals and Respawn count from the base.
    return s ? maxHealth * s->StatModifier(StatType::HealthPercent) : maxHealth;
}

bool TargetableComponent::IsValidForDamage() const {
    // Leaves targetable_ out, which IsValid adds, so a unit closed to targeting can still
    // intercept.
    return initialized && !isDying_ && !isSpawning_ && health > 0 && !destroyRequested();
}

bool TargetableComponent::Held() const { return UnitHeld(this); }

bool TargetableComponent::Free() const {
    const StatusEffectsComponent* s = StatusEffects.get();
    // Fear or stun takes away parry, dodge, interception and block; a unit without status effects
    // counts as free.
    return !s || !(s->IsFeared() || s->IsStunned());
}

// Returns the health really lost: 0 for a hit stopped on the way, negative for a heal. A hit that
// reaches Apply leaves the applied amount in the caller's record.
double TargetableComponent::TakeDamage(TakeDamageInfo& info) {
    if (isDying_) return 0;
    if (auto* respawn = combat_v2::RespawnController::Instance();
        respawn && respawn->currentStageComplete)
        return 0;
    StatusEffectsComponent* effects = StatusEffects.get();
    if (info.isHealing) {
        if (health >= maxHealth) return 0;
        // Apply subtracts, so a heal must be negative: 10 becomes -10 and raises health by 10.
        if (info.damage > 0) info.damage = -info.damage;
        if (engine::SceneObject* fx = healEffect.get()) fx->SetActive(true);
    } else if (info.damage > 0) {
        if (effects) {
            if (effects->HasStatus(StatusEffectType::Invulnerable)) {
                // Zeroed before the event, so listeners still hear of the hit but see no loss.
                info.damage = 0;
                info.damageRaw = 0;
                RaiseTakeDamage(info);
                return 0;
            }
            const bool free = Free();
            // The modifier is the chance: 0.25 parries when the random value is below 0.25. A
            // parry ends the hit before any damage event.
            if (free && effects->HasStat(StatType::Parry) &&
                effects->StatModifier(StatType::Parry) > engine::Random::Value()) {
                OnParry.Raise(info.origin.get());
                return 0;
            }
            if (info.dodgeable && free && effects->HasStat(StatType::Dodge) &&
                effects->StatModifier(StatType::Dodge) > engine::Random::Value())
                return 0;
        }
        if (info.interceptable && !interceptors_.empty() && Free()) {
            auto candidates = interceptors_;  // an interception may change the list
            // Valid interceptors roll one after another in the order they were added; the first to
            // succeed takes the hit over and this unit loses nothing.
            for (auto& [ref, chance] : candidates) {
                ITargetable* interceptor = ref.get();
                if (!interceptor || !interceptor->IsValidForDamage()) continue;
                if (chance >= engine::Random::Value()) {
                    interceptor->Intercept(info);
                    return 0;
                }
            }
        }
        // Block and defence multiply: a hit of 100 with a block share of 0.5 and a defence
        // modifier of 0.8 ends at 40.
        if (effects) {
            if (info.blockable && Free() && effects->HasStat(StatType::BlockChance) &&
                effects->StatModifier(StatType::BlockChance) > engine::Random::Value())
                info.damage *= (1.0f - effects->BlockPercentage());
            if (effects->HasStat(StatType::DefenceReduction))
                info.damage *= effects->StatModifier(StatType::DefenceReduction);
        }
        // Soul link: every linked unit takes a share as flat damage (30% of the hit split
        // among them, less one point; never below 0, so a small hit heals nobody); the hit
        // unit keeps 70%.
        if (info.damage > 0 && effects) {
            StatusEffect* link = effects->SoulLink();
            engine::Object* source = link ? link->origin.object() : nullptr;
            auto* soulLink = dynamic_cast<ISoulLink*>(source);
            if (soulLink && !soulLink->LinkedTargets().empty()) {
                // Copied because a share can raise events and start a death, which may change the
                // list during the loop. A hit of 100 over two links gives each 100 * 0.3 / 2 - 1 =
                // 14.
                const std::vector<TargetRef> linked = soulLink->LinkedTargets();
                const double share =
                    std::max(0.0, info.damage * 0.3f / static_cast<double>(linked.size()) - 1);
                for (const TargetRef& ref : linked) {
                    if (share <= 0) break;
                    if (ITargetable* t = ref.get()) {
                        // Each linked unit gets its own record of the share.
                        TakeDamageInfo part(nullptr, share, info.type, false, false);
                        t->TakeFlatDamage(part);
                    }
                }
                // Applies even when no share was dealt: a hit of 6 over two links gives 0.9 - 1,
                // so nobody else is hurt and this unit takes 4.2.
                info.damage *= 0.7f;
            }
        }
    }
    Apply(info);
    // The damage is now the health really lost, so overkill feeds no lifesteal: 50 against 20
    // health, with lifesteal 0.1 and two bleed stacks, heals 20 * (0.1 + 0.05 * 2) = 4. A heal is
    // negative here and skips this.
    if (info.damage > 0 && info.lifesteal > 0)
        if (ITargetable* attacker = info.origin.get())
            attacker->Heal(this, info.damage * (info.lifesteal + 0.05 * BleedStacks()),
                           info.isCritical, HealingType::Lifesteal);
    return info.damage;
}

void TargetableComponent::RaiseTakeDamage(const TakeDamageInfo& info) {
    OnTakeDamageEvent.Raise(this, info);
    if (AnyTookDamage.HasSubscribers()) AnyTookDamage.Raise(this, info);
}

double TargetableComponent::Apply(TakeDamageInfo& info) {
    const double old = health;
    const double raw = info.damage;
    const double next = Extensions::Clamp(health - info.damage, 0.0, MaxHealth());
    // Records what the clamp let through: 50 against 20 health gives 20, and a heal of 30 at 90 of
    // 100 gives -10. The requested amount goes to damageRaw.
    info.damage = old - next;
    info.damageRaw = raw;
    health = next;
    // Raised after the new health is stored, so listeners read the result, and before a death
    // starts.
    RaiseTakeDamage(info);
    if (health <= 0 && !isDying_) StartRoutine(Die());
    return info.damage;
}

// Skips the defences and lifesteal of TakeDamage, so a soul link share is not split again.
double TargetableComponent::TakeFlatDamage(TakeDamageInfo& info) {
    if (isDying_ || isNecromancer_) return 0;
    return Apply(info);
}

// Percentages are fractions: 0.2 of a base maximum of 200 heals 40. A type not listed here throws.
void TargetableComponent::Heal(ITargetable* origin, double amount, bool isCritical,
                               HealingType type) {
    double value = 0;
    switch (type) {
        case HealingType::Flat:
        case HealingType::Lifesteal:
            value = amount;
            break;
        case HealingType::MaxHealthPercentage:
            value = amount * maxHealth;
            break;
        case HealingType::CurrentHealthPercentage:
            value = amount * health;
            break;
        default:
            throw std::out_of_range("type");
    }
    TakeDamageInfo heal(origin, -value, true);
    heal.isCritical = isCritical;
    TakeDamage(heal);
}

// Leaves health as it is, and the interrupters can still cancel this death.
void TargetableComponent::ForceKill() {
    if (!isDying_) StartRoutine(Die());
}

// Closes the unit to targeting and hits first, then asks the interrupters in the order they were
// added. OnDeath waits until the death effect has finished.
engine::Routine<> TargetableComponent::Die() {
    targetable_ = false;
    isDying_ = true;
    for (auto& interrupter : interruptOnDeath_) {
        if (interrupter && interrupter()) {
            // Cancelling does not restore health: the interrupter's side must do that, as
            // TimeWalkComponent does when its rewind ends. Until then zero health keeps IsValid
            // false.
            targetable_ = true;
            isDying_ = false;
            misc::TargetLookup::Changed();
            co_return;
        }
    }
    if (EffectBase* fx = deathEffect.get()) co_await fx->Effect();
    OnDeath.Raise(this);
}

void TargetableComponent::Respawn(float healthPercentage, float invulnerableDuration) {
    isSpawning_ = false;
    targetable_ = true;
    isDying_ = false;
    initialized = true;
    misc::TargetLookup::Changed();
    health = maxHealth * healthPercentage;
    if (OnTakeDamageEvent.HasSubscribers()) {
        // Raised by hand and not through Apply, so health stays as just set; listeners get a token
        // 0.001 marked as damage.
        TakeDamageInfo shown(nullptr, 0.001, true);
        shown.isHealing = false;
        OnTakeDamageEvent.Raise(this, shown);
    }
    // Needs a status component: without one UpdateEffect does nothing and the unit gets no
    // invulnerability.
    UpdateEffect(std::make_shared<StatusEffect>(EffectOrigin(this), StatusEffectType::Invulnerable,
                                                invulnerableDuration));
}

void TargetableComponent::InteruptDeath(std::function<bool()> interrupter) {
    interruptOnDeath_.push_back(std::move(interrupter));
}

void TargetableComponent::AddForce(engine::Vec2 force) {
    if (engine::Rigidbody* body = rigidbody2D.get()) body->velocity = body->velocity + force;
}

bool TargetableComponent::HasBleed() const {
    const StatusEffectsComponent* s = StatusEffects.get();
    return s && s->HasBleed();
}
bool TargetableComponent::SoulLinked() const {
    const StatusEffectsComponent* s = StatusEffects.get();
    return s && s->SoulLinked();
}
int TargetableComponent::BleedStacks() const {
    const StatusEffectsComponent* s = StatusEffects.get();
    return s ? s->BleedStacks() : 0;
}
int TargetableComponent::BurnStacks() const {
    const StatusEffectsComponent* s = StatusEffects.get();
    return s ? s->BurnStacks() : 0;
}

// The squared length of the scale, not a width: scale 1 on each axis gives 3, scale 2 gives 12. It
// reads the same transform that SizeRoutine scales.
float TargetableComponent::Size() const {
    const engine::Rigidbody* body = rigidbody2D.get();
    const engine::Vec3 s = body ? body->transform().localScale() : transform().localScale();
    return s.x * s.x + s.y * s.y + s.z * s.z;
}

void TargetableComponent::AddInterceptor(ITargetable* interceptor, double chance) {
    // An interceptor already listed keeps its first chance.
    for (auto& [ref, c] : interceptors_)
        if (ref == interceptor) return;
    interceptors_.emplace_back(interceptor, chance);
}

void TargetableComponent::RemoveInterceptor(ITargetable* interceptor) {
    std::erase_if(interceptors_, [&](const auto& p) { return p.first == interceptor; });
}

void TargetableComponent::Intercept(TakeDamageInfo& damageInfo) {
    // Cleared so the hit cannot be passed on again, or two units guarding each other could send it
    // back and forth.
    damageInfo.interceptable = false;
    TakeDamage(damageInfo);
}

void TargetableComponent::UpdateStatEffect(std::shared_ptr<StatEffect> effect) {
    if (StatusEffectsComponent* s = StatusEffects.get()) s->UpdateStatEffect(std::move(effect));
}

void TargetableComponent::UpdateEffect(std::shared_ptr<StatusEffect> effect) {
    if (StatusEffectsComponent* s = StatusEffects.get()) s->UpdateEffect(std::move(effect));
}

void TargetableComponent::SizeChange(float abilitySizeModifier, float duration) {
    StartRoutine(SizeRoutine(abilitySizeModifier, duration));
}

engine::Routine<> TargetableComponent::SizeRoutine(float modifier, float duration) {
    engine::SceneObject& body = rigidbody2D ? rigidbody2D->object() : object();
    // The scale to return to. A modifier of 0.5 grows it to 1.5 times, and the duration includes
    // the 0.25 seconds of growth, as the tween is not awaited.
    const engine::Vec3 s = body.transform().localScale();
    engine::Tweens::ScaleTo(body, s * (1 + modifier), 0.25f).SetEase(engine::Ease::Spring);
    co_await engine::Seconds(duration);
    engine::Tweens::ScaleTo(body, s, 0.25f).SetEase(engine::Ease::Linear);
}

void TargetableComponent::OnCreate() {
    isSpawning_ = true;
    _cachedPosition = transform().position();
    // Shared by all units: one created after a quit lets UnSubscribe work again.
    _quitting = false;
    if (!_collider) _collider = object().GetComponent<engine::Collider>();
    if (!rigidbody2D) rigidbody2D = object().GetComponent<engine::Rigidbody>();
}

void TargetableComponent::OnStart() { StartRoutine(SpawnRoutine()); }

engine::Routine<> TargetableComponent::SpawnRoutine() {
    if (EffectBase* fx = spawnEffect.get()) co_await fx->Effect();
    // Until this point the unit is not valid for damage, so searches must be told that it now is.
    isSpawning_ = false;
    misc::TargetLookup::Changed();
}

void TargetableComponent::OnQuit() {
    // The first unit to quit clears the lookup for all; the shared flag then keeps the others and
    // UnSubscribe away from it.
    if (_quitting) return;
    misc::TargetLookup::Clear();
    _quitting = true;
}

engine::SceneObject& TargetableComponent::UnitRoot(engine::SceneObject& part) {
    TargetableComponent* unit = part.GetComponentInParent<TargetableComponent>(true);
    return unit ? unit->object() : part;
}

void TargetableComponent::Initialize() {
    isNecromancer_ = _data->IsNecromancer();
    maxHealth = health = _data->Health();
}

void TargetableComponent::Subscribe() {
    switch (selfType) {
        case LookUpType::Minions:
            misc::TargetLookup::AddMinion(_collider.get(), this);
            break;
        case LookUpType::Enemies:
            misc::TargetLookup::AddEnemy(_collider.get(), this);
            break;
        default:
            throw std::out_of_range("selfType");
    }
    registered_ = true;
    // Kept because the collider may be gone when UnSubscribe has to remove the entry.
    registeredId_ = _collider ? _collider->id() : 0;
    if (StatusEffectsComponent* s = StatusEffects.get())
        s->StatModifierChanged.Add(this, &TargetableComponent::OnStatModifierChanged);
}

void TargetableComponent::UnSubscribe() {
    if (!registered_ || _quitting) return;
    registered_ = false;
    if (selfType == LookUpType::Minions)
        misc::TargetLookup::RemoveMinion(registeredId_);
    else
        misc::TargetLookup::RemoveEnemy(registeredId_);
    if (StatusEffectsComponent* s = StatusEffects.get())
        s->StatModifierChanged.Remove(this, &TargetableComponent::OnStatModifierChanged);
}

void TargetableComponent::OnStatModifierChanged(StatusEffectsComponent*, StatType stat) {
    // Only a falling maximum changes health: 110 becomes 100 when the modifier of a base of 100
    // drops from 1.2 to 1.
    if (stat == StatType::HealthPercent) health = Extensions::Clamp(health, 0.0, MaxHealth());
}

}  // namespace dusk::battle
