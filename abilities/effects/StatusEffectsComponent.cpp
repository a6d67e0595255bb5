#include "abilities/effects/StatusEffectsComponent.h"

#include <algorithm>

#include "abilities/effects/BlockEffect.h"
#include "abilities/effects/TauntEffect.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "core/units/BattleUnit.h"
#include "economy/TalentManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "inventory/BattleMinion.h"
#include "inventory/EquipmentModifiers.h"

namespace dusk::battle {

namespace {
int StunnedHash() {
    static const int id = engine::Animator::StringToHash("isStunned");
    return id;
}
float Now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

std::vector<StatEffect*> StatusEffectsComponent::statEffects() const {
    std::vector<StatEffect*> out;
    for (const auto& e : _statusEffects)
        if (auto* s = dynamic_cast<StatEffect*>(e.get())) out.push_back(s);
    return out;
}

bool StatusEffectsComponent::HasStat(StatType stat) const {
    return std::any_of(_statusEffects.begin(), _statusEffects.end(), [&](const auto& e) {
        auto* s = dynamic_cast<const StatEffect*>(e.get());
        return s && s->Stat == stat;
    });
}

bool StatusEffectsComponent::HasStatus(StatusEffectType type) const {
    return std::any_of(_statusEffects.begin(), _statusEffects.end(),
                       [&](const auto& e) { return e->statusEffectType == type; });
}

StatusEffect* StatusEffectsComponent::SoulLink() const {
    for (const auto& e : _statusEffects)
        if (e->statusEffectType == StatusEffectType::SoulLink) return e.get();
    return nullptr;
}

float StatusEffectsComponent::DefaultStatModifer(StatType stat) const {
    switch (stat) {
        case StatType::Health:
        case StatType::Damage:
        case StatType::Capacity:
        case StatType::Lifesteal:
        case StatType::Parry:
        case StatType::Dodge:
        case StatType::BlockChance:
        case StatType::Evade:
            return 0.0f;
        case StatType::AttackSpeed:
            return 1.0f + (_bloodLust ? _bloodLust->AttackSpeedModifier() : 0.0f);
        case StatType::DamagePercent:
            return 1.0f + (_bloodLust ? _bloodLust->DamageModifier() : 0.0f);
        case StatType::CriticalChance:
            return BattleSettingsConfiguration::InUse().BaseCritChance;
        case StatType::CriticalDamage:
            return BattleSettingsConfiguration::InUse().BaseCritDamage;
        default:
            return 1.0f;
    }
}

float StatusEffectsComponent::StatModifier(StatType stat) const {
    float value = DefaultStatModifer(stat);
    for (const auto& e : _statusEffects) {
        auto* s = dynamic_cast<const StatEffect*>(e.get());
        if (s && s->Stat == stat && !s->HasRunOut()) value += s->Modifier;
    }
    return value;
}

float StatusEffectsComponent::BlockPercentage() const {
    float sum = 0;
    for (const auto& e : _statusEffects) {
        auto* b = dynamic_cast<const BlockEffect*>(e.get());
        if (b && b->Stat == StatType::BlockChance && !b->HasRunOut()) sum += b->blockPercentage;
    }
    return sum;
}

ITargetable* StatusEffectsComponent::TauntedBy() const {
    for (const auto& e : _statusEffects) {
        auto* t = dynamic_cast<const TauntEffect*>(e.get());
        if (t && t->statusEffectType == StatusEffectType::Taunt && !t->HasRunOut())
            return t->target.get();
    }
    return nullptr;
}

bool StatusEffectsComponent::ExcludeStat(StatType stat) {
    return stat == StatType::Health || stat == StatType::Damage ||
           stat == StatType::HealthPercent || stat == StatType::DamagePercent;
}

void StatusEffectsComponent::UpdateStatEffect(std::shared_ptr<StatEffect> updated) {
    if (!updated) return;
    const StatType stat = updated->Stat;
    StatEffect* found = nullptr;
    for (StatEffect* s : statEffects())
        if (s->origin == updated->origin && s->Stat == stat) {
            found = s;
            break;
        }
    if (found) {
        found->activatedAt = Now();
        found->Modifier = updated->Modifier;
        found->duration = updated->duration;
    } else {
        AddStatusEffect(std::move(updated));
    }
    StatModifierChanged.Raise(this, stat);
}

void StatusEffectsComponent::UpdateEffect(std::shared_ptr<StatusEffect> updated) {
    if (!updated) return;
    const StatusEffectType type = updated->statusEffectType;
    if (type == StatusEffectType::Bleed) {
        if (auto bleed = std::dynamic_pointer_cast<BleedEffect>(updated)) {
            if (_bleed) {
                _bleed->Stack();
                _bleed->AddAttack(*bleed);
            } else {
                _bleed = std::move(bleed);
            }
            return;
        }
    }
    if (type == StatusEffectType::Burn) {
        if (auto burn = std::dynamic_pointer_cast<BurnEffect>(updated)) {
            if (_burn) {
                const int before = _burn->stacks;
                _burn->Stack();
                _burn->AddAttack(*burn);
                if (_burn->stacks > before)
                    BurnEffect::SetGlobalStacks(BurnEffect::GlobalStacks() + 1);
            } else {
                _burn = std::move(burn);
                BurnEffect::SetGlobalStacks(BurnEffect::GlobalStacks() + _burn->stacks);
            }
            return;
        }
    }
    if (type == StatusEffectType::BloodLust) {
        if (auto lust = std::dynamic_pointer_cast<BloodLustEffect>(updated)) {
            if (_bloodLust) {
                if (lust->stacks >= 2) _bloodLust->stacks = lust->stacks - 1;
                _bloodLust->Stack();
            } else {
                _bloodLust = std::move(lust);
            }
            // Cached attack speed and crit values follow blood lust too.
            StatModifierChanged.Raise(this, StatType::AttackSpeed);
            StatModifierChanged.Raise(this, StatType::DamagePercent);
            return;
        }
    }
    for (const auto& e : _statusEffects)
        if (e->origin == updated->origin && e->statusEffectType == type) {
            e->activatedAt = Now();
            return;
        }
    AddStatusEffect(std::move(updated));
}

void StatusEffectsComponent::AddStatusEffect(std::shared_ptr<StatusEffect> effect) {
    _statusEffects.push_back(std::move(effect));
    OnStatusEffectsChanged();
}

void StatusEffectsComponent::RemoveEffect(const EffectOrigin& origin) {
    const size_t before = _statusEffects.size();
    std::erase_if(_statusEffects, [&](const auto& e) { return e->origin == origin; });
    if (_statusEffects.size() != before) OnStatusEffectsChanged();
}

void StatusEffectsComponent::RemoveEffect(const StatusEffect* effect) {
    auto it = std::find_if(_statusEffects.begin(), _statusEffects.end(),
                           [&](const auto& e) { return e.get() == effect; });
    if (it == _statusEffects.end()) return;
    std::shared_ptr<StatusEffect> removed = *it;
    _statusEffects.erase(it);
    if (auto* s = dynamic_cast<const StatEffect*>(removed.get()))
        StatModifierChanged.Raise(this, s->Stat);
    else
        OnStatusEffectsChanged();
}

void StatusEffectsComponent::RemoveFear() {
    const size_t before = _statusEffects.size();
    std::erase_if(_statusEffects,
                  [](const auto& e) { return e->statusEffectType == StatusEffectType::Fear; });
    if (_statusEffects.size() != before) OnStatusEffectsChanged();
}

void StatusEffectsComponent::OnStatusEffectsChanged() {
    _isFeared = HasStatus(StatusEffectType::Fear);
    _isStunned = HasStatus(StatusEffectType::Stunned);
    if (engine::Animator* a = _animator.get()) a->SetBool(StunnedHash(), _isFeared || _isStunned);
    StatusEffectsChanged.Raise();
}

void StatusEffectsComponent::OnTakeDamage(ITargetable* /*sender*/, const TakeDamageInfo& /*info*/) {
    RemoveFear();
}

void StatusEffectsComponent::OnCreate() {
    if (!_animator) _animator = object().GetComponentInChildren<engine::Animator>();
}

void StatusEffectsComponent::OnTick() {
    // Most units carry nothing that runs out or ticks: nothing to do then.
    if (_statusEffects.empty() && !_bleed && !_burn && !_bloodLust) return;
    ITargetable* self = _self.get();
    if (!self || self->Health() <= 0) return;
    std::vector<StatType> expiredStats;
    const size_t before = _statusEffects.size();
    std::erase_if(_statusEffects, [&](const auto& e) {
        if (!e->HasRunOut()) return false;
        if (auto* s = dynamic_cast<const StatEffect*>(e.get())) expiredStats.push_back(s->Stat);
        return true;
    });
    if (_statusEffects.size() != before) OnStatusEffectsChanged();
    // An expired modifier changes the stat as much as a new one: cached readers follow it.
    for (StatType s : expiredStats) StatModifierChanged.Raise(this, s);
    if (_bleed && _bleed->HasRunOut()) _bleed.reset();
    if (_burn && _burn->HasRunOut()) {
        BurnEffect::SetGlobalStacks(BurnEffect::GlobalStacks() - _burn->stacks);
        _burn.reset();
    }
    if (_bloodLust && _bloodLust->HasRunOut()) {
        _bloodLust.reset();
        StatModifierChanged.Raise(this, StatType::AttackSpeed);
        StatModifierChanged.Raise(this, StatType::DamagePercent);
    }
    if (_bleed && _bleed->TickReady()) {
        TakeDamageInfo hit = _bleed->Tick(self->MaxHealth());
        if ((self = _self.get())) self->TakeDamage(hit);
    }
    if (_burn && _burn->TickReady() && (self = _self.get()) && self->Health() > 0) {
        TakeDamageInfo hit = _burn->Tick(self->MaxHealth());
        self->TakeDamage(hit);
    }
}

void StatusEffectsComponent::Initialize() {
    auto* minion = dynamic_cast<const BattleMinion*>(_data.get());
    if (!minion) return;
    race = minion->Race();
    const auto* equipment = EquipmentModifiers::Instance();
    std::vector<ItemStat> items = equipment ? equipment->GetItems(race) : std::vector<ItemStat>{};
    for (const ItemStat& s : items)
        if (!ExcludeStat(s.Type))
            UpdateStatEffect(std::make_shared<StatEffect>(EffectOrigin::Of(nullptr), s.Type,
                                                          static_cast<float>(s.Amount), 0.0f));
    const TalentManager* talents = TalentManager::Instance();
    if (!talents) return;
    for (const TalentStat& s : talents->GetItems(race, minion->Type()))
        if (!ExcludeStat(s.Type))
            UpdateStatEffect(std::make_shared<StatEffect>(EffectOrigin::Of(nullptr), s.Type,
                                                          static_cast<float>(s.Amount), 0.0f));
}

void StatusEffectsComponent::Subscribe() {
    if (ITargetable* self = _self.get()) {
        self->OnTakeDamage().Add(this, &StatusEffectsComponent::OnTakeDamage);
        _subscribedTo = self;
        _subscribed = true;
    }
}

void StatusEffectsComponent::UnSubscribe() {
    if (_burn) {
        BurnEffect::SetGlobalStacks(BurnEffect::GlobalStacks() - _burn->stacks);
        _burn.reset();
    }
    if (_subscribed)
        if (ITargetable* self = _subscribedTo.get())
            self->OnTakeDamage().Remove(this, &StatusEffectsComponent::OnTakeDamage);
    _subscribed = false;
}

}  // namespace dusk::battle
