/*
 * Runs the necromancer as a minion whose death comes in two parts. OnDeath only sets the death
 * animation and raises NecromancerDied; afterwards Respawn revives the health component, or
 * DidntRespawn runs the ordinary minion death. Hits reach LogDamage, subscribed while the unit is
 * enabled, which updates LastHit, raises NecromancerHit and refreshes the sprite's _HP value.
 */
#include "battle/units/BattleNecromancerController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/second_generation/RespawnController.h"
#include "economy/BoosterMinionSpeedController.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk::battle {

engine::Vec2 BattleNecromancerController::Position() const {
    TargetableComponent* h = health.get();
    if (!h) return {};
    const engine::Vec3 p = h->Position();
    return {p.x, p.y};
}

void BattleNecromancerController::OnCreate() {
    BattleMinionController::OnCreate();
    instance_ = this;
}

void BattleNecromancerController::OnDestroy() {
    // Only the registered instance clears the reference, so destroying an older necromancer leaves
    // a newer one reachable.
    if (instance_.get() == this) instance_.reset();
}

void BattleNecromancerController::StartUnit() {
    // OnStart can follow Setup; once the health is initialized, the repeated call ends here and
    // NecromancerSpawned is not raised again.
    if (health && health->Initialized()) return;
    if (!_data) {
        IBattleContext* c = Context();
        if (c && c->Necromancer()) _data = std::make_shared<BattleMinion>(*c->Necromancer());
    }
    BattleMinionController::StartUnit();
    // Read after the base call, which hands the record to the health component; this value is the
    // full mark for UpdateHealthSprite.
    if (TargetableComponent* h = health.get()) maxHealth = h->health;
    NecromancerSpawned.Raise(this);
}

void BattleNecromancerController::OnEnable() {
    BattleMinionController::OnEnable();
    if (TargetableComponent* h = health.get())
        h->OnTakeDamage().Add(this, &BattleNecromancerController::LogDamage);
}

void BattleNecromancerController::OnDisable() {
    BattleMinionController::OnDisable();
    if (TargetableComponent* h = health.get())
        h->OnTakeDamage().Remove(this, &BattleNecromancerController::LogDamage);
    if (engine::SpriteRenderer* s = healthSprite.get()) {
        engine::MaterialPropertyBlock block;
        s->GetPropertyBlock(block);
        block.SetFloat("_HP", 0);
        s->SetPropertyBlock(block);
    }
}

bool BattleNecromancerController::SpeedBoostActive() {
    // The periodic speed boost grants its bonus exactly while it runs.
    return BoosterMinionSpeedController::SpeedModifier() > 0;
}

void BattleNecromancerController::OnTick() {
    IBattleContext* c = Context();
    if (c && c->Paused()) return;
    BattleMinionController::OnTick();
    engine::Animator* boost = boostAnimator.get();
    if (!boost) return;
    static const int speeding = engine::Animator::StringToHash("isSpeeding");
    static const int struggling = engine::Animator::StringToHash("isStruggling");
    const bool active = SpeedBoostActive();
    // Written on every unpaused tick, so the flag also drops when the boost ends; the main
    // animator's flags are cleared only while it runs.
    boost->SetBool(speeding, active);
    if (!active) return;
    if (engine::Animator* a = animator.get()) {
        a->SetBool(IsMovingBool(), false);
        a->SetBool(struggling, false);
    }
}

void BattleNecromancerController::LogDamage(ITargetable* /*sender*/, const TakeDamageInfo& e) {
    TakeDamageInfo hit = e;
    // A hit without an attacker (a tick) is credited to the last attacker.
    if (!hit.origin && hasLastHit && LastHit.origin) {
        hit.origin = LastHit.origin;
        hit.type = LastHit.type;
    }
    // The credited hit is what gets stored, so a run of ticks keeps pointing at the same attacker.
    LastHit = hit;
    hasLastHit = true;
    if (TargetableComponent* h = health.get())
        if (NecromancerHit.HasSubscribers() && h->MaxHealth() > 0)
            NecromancerHit.Raise(this, h->health / h->MaxHealth());
    UpdateHealthSprite();
}

void BattleNecromancerController::UpdateHealthSprite() {
    engine::SpriteRenderer* s = healthSprite.get();
    TargetableComponent* h = health.get();
    if (!s || !h || maxHealth <= 0) return;
    // With maxHealth 200 and health 50, a is 1 - 150 / 200 = 0.25 and _HP becomes 0.5. The clamp
    // holds health above maxHealth at 1.
    const double a = std::clamp(1 - (maxHealth - h->health) / maxHealth, 0.0, 1.0);
    engine::MaterialPropertyBlock block;
    s->GetPropertyBlock(block);
    block.SetFloat("_HP", static_cast<float>(std::sqrt(a)));
    s->SetPropertyBlock(block);
}

void BattleNecromancerController::OnDeath() {
    // After the stage is complete, a death sets no animation and raises no NecromancerDied.
    if (auto* r = combat_v2::RespawnController::Instance(); r && r->currentStageComplete) return;
    if (engine::Animator* a = animator.get()) a->SetBool("isDead", true);
    NecromancerDied.Raise(this);
}

void BattleNecromancerController::Respawn(float healthPercentage, float invulnerableDuration) {
    if (TargetableComponent* h = health.get()) h->Respawn(healthPercentage, invulnerableDuration);
    if (engine::Animator* a = animator.get()) a->SetBool("isDead", false);
    UpdateHealthSprite();
}

// Carries out what OnDeath held back: the minion-killed event, then Died and the removal one
// physics step later.
void BattleNecromancerController::DidntRespawn() { MinionDeath(); }

}  // namespace dusk::battle
