#include "battle/views/FloatingDamageComponent.h"

#include <cmath>

#include "battle/components/TargetableComponent.h"
#include "core/settings/SettingsManager.h"
#include "core/text/NumberFilter.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"
#include "ui/FloatingDamageText.h"
#include "ui/ParticleManager.h"

namespace dusk {

namespace {
FloatingDamageText::Type KindOf(const battle::TakeDamageInfo& info) {
    using Type = FloatingDamageText::Type;
    if (info.isHealing) return Type::Heal;
    if (!info.isStatusEffect) return Type::Damage;
    if (info.statusEffect == battle::StatusEffectType::Bleed) return Type::Bleed;
    if (info.statusEffect == battle::StatusEffectType::Burn) return Type::Burn;
    return Type::Damage;
}
}  // namespace

void FloatingDamageComponent::OnCreate() {
    _health = object().GetComponent<battle::TargetableComponent>();
    if (battle::TargetableComponent* h = _health.get())
        h->OnTakeDamage().Add(this, &FloatingDamageComponent::OnTakeDamage);
}

void FloatingDamageComponent::OnDestroy() {
    if (battle::TargetableComponent* h = _health.get())
        h->OnTakeDamage().Remove(this, &FloatingDamageComponent::OnTakeDamage);
}

void FloatingDamageComponent::OnTakeDamage(battle::ITargetable*,
                                           const battle::TakeDamageInfo& info) {
    // An invulnerable target's hit arrives as 0.
    if (SettingsManager::FloatingDamageDisabled() || info.damageRaw == 0 || !FloatingText) return;
    // Nothing is drawn (a simulated stage, a headless run): no number is made that none sees.
    // The numbers draw from their own random state, so the battle's draws stay as they were.
    if (!engine::DrawList::wanted()) return;
    const engine::SceneObject& from = anchor ? *anchor : object();
    ParticleManager* particles = ParticleManager::Instance();
    // The template's root is built inactive, so the number is set up before it wakes.
    engine::SceneObject& copy =
        FloatingText.Instantiate(particles ? &particles->object() : nullptr);
    if (auto* text = copy.GetComponentInChildren<FloatingDamageText>(true))
        text->Initialize(NumberFilter::Format(std::abs(info.damageRaw), false), KindOf(info),
                         info.isCritical);
    copy.transform().SetPosition(from.transform().position());
    copy.transform().SetLocalScale(from.transform().lossyScale());
    copy.SetActive(true);
}

}  // namespace dusk
