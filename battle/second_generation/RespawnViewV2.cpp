/*
 * Runs the respawn offer from the necromancer's death to either a revival or a lost battle.
 * NecromancerDied stores the necromancer and the numbers and shows the popup; OnEnable then picks
 * the ad or the blood button from _respawns, or gives up at once when the limit is reached.
 * OnInput leads to Respawn, directly or through an ad's outcome, or to GiveUp. _waitingResult is
 * set while an ad's outcome is awaited, and StopWaiting ends that wait on every way out.
 */
#include "battle/second_generation/RespawnViewV2.h"

#include <fmt/format.h>

#include "abilities/framework/AbilitySystem.h"
#include "battle/components/TargetableComponent.h"
#include "battle/flow/IBattleContext.h"
#include "battle/flow/IManaController.h"
#include "battle/flow/IManaSpenderView.h"
#include "battle/flow/ManaControllerBase.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/ManaControllerV2.h"
#include "battle/units/BattleNecromancerController.h"
#include "core/settings/SettingsManager.h"
#include "core/units/ITargetable.h"
#include "core/util/Extensions.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/AdsManager.h"
#include "ui/StyleGuide.h"

namespace dusk::combat_v2 {

void RespawnViewV2::ShowCost() {
    if (engine::ui::Label* cost = bloodCostTMP.get())
        cost->text = fmt::format("{0} {1}", _config.bloodCost,
                                 StyleGuide::CurrencyIconString(CurrencyType::Blood, 150));
}

void RespawnViewV2::OnCreate() {
    Popup::OnCreate();
    manaController = ManaControllerV2::EitherInstance();
    ShowCost();
}

void RespawnViewV2::NecromancerDied(battle::BattleNecromancerController* necromancer,
                                    const RespawnConfig& config) {
    // Both are stored before Show, because OnEnable compares _respawns with the limit in _config
    // and GiveUp needs the necromancer.
    _battleNecromancerController = necromancer;
    _config = config;
    ShowCost();
    Show();
}

bool RespawnViewV2::AdShown() const {
    const engine::ui::Button* ads = adsBtn.get();
    return ads && ads->object().activeSelf();
}

void RespawnViewV2::OnEnable() {
    _context = CombatContextProvider::Context();
    if (engine::ui::Button* ads = adsBtn.get()) ads->object().SetActive(_respawns == 0);
    if (engine::ui::Button* blood = bloodBtn.get()) blood->object().SetActive(_respawns > 0);
    // With a limit of 2, the first death offers the ad, the second offers blood, and the third
    // ends here. This comes before the pause, so pausedBattle_ is still false and OnDisable has no
    // pause to lift.
    if (_respawns >= _config.respawns) {
        GiveUp();
        return;
    }
    Popup::OnEnable();
    if (_context) _context->SetPausedWithAnimations(true);
    pausedBattle_ = _context != nullptr;
}

void RespawnViewV2::OnDisable() {
    // A late outcome of an ad the player walked away from must not bring anyone back.
    StopWaiting();
    Popup::OnDisable();
    // Only a pause of its own: a lost battle's screen keeps the battle stopped.
    if (pausedBattle_ && _context) _context->SetPausedWithAnimations(false);
    pausedBattle_ = false;
}

void RespawnViewV2::OnTick() {
    // Checked on every tick, since an ad can become ready and the blood balance can change while
    // the popup is open.
    if (engine::ui::Button* ads = adsBtn.get())
        ads->interactable = SettingsManager::RemoveAds() || AdsManager::IsReady();
    if (engine::ui::Button* blood = bloodBtn.get())
        blood->interactable = IdleManager::PremiumCurrency() >= _config.bloodCost;
}

// Ends the offer as a defeat. It is reached from the give-up button, from a blood respawn that
// cannot be paid, and from OnEnable once the respawns are used up.
void RespawnViewV2::GiveUp() {
    StopWaiting();
    // Hidden first, so the defeat screen that the lost battle opens is not paused and covered.
    if (object().activeSelf()) Hide();
    if (battle::BattleNecromancerController* n = _battleNecromancerController.get())
        n->DidntRespawn();
    if (_context) _context->CombatLost();
}

void RespawnViewV2::OnInput(bool respawn) {
    if (!respawn) {
        GiveUp();
        return;
    }
    if (_waitingResult) return;  // one ad, one respawn
    // The visible button decides how the respawn is paid: while the ad button is active no blood
    // is taken, and with ads removed the respawn follows at once.
    if (AdShown()) {
        if (SettingsManager::RemoveAds()) {
            Respawn();
            return;
        }
        // The flag and the listeners are set before the ad is shown, because AdFinished ignores an
        // outcome that arrives while the flag is false.
        _waitingResult = true;
        AdsManager::AddListeners(AdsManager::Handler(this, &RespawnViewV2::AdFinished),
                                 AdsManager::Handler(this, &RespawnViewV2::AdFailed));
        AdsManager::ShowRewardedAd("Respawn");
        return;
    }
    if (IdleManager::PremiumCurrency() >= _config.bloodCost) {
        IdleManager::AddPremiumCurrency(-_config.bloodCost, 0);
        Respawn();
    } else {
        GiveUp();
    }
}

// Also called when no ad was requested, as OnDisable does on each closing.
void RespawnViewV2::StopWaiting() {
    _waitingResult = false;
    AdsManager::RemoveListeners(AdsManager::Handler(this, &RespawnViewV2::AdFinished),
                                AdsManager::Handler(this, &RespawnViewV2::AdFailed));
}

void RespawnViewV2::AdFinished() {
    if (!_waitingResult) return;
    // The wait ends before the respawn, so a second report of the same ad cannot revive twice.
    StopWaiting();
    Respawn();
}

// The popup stays open after a failed ad, so the player can try again or give up.
void RespawnViewV2::AdFailed() { StopWaiting(); }

void RespawnViewV2::Respawn() {
    if (battle::BattleNecromancerController* n = _battleNecromancerController.get()) {
        n->Respawn(_config.healthReplenishPercentage, _config.invulnerableDuration);
        Push();
    }
    if (battle::ManaControllerBase* mana = manaController.get())
        for (battle::IManaSpenderView* spender : mana->Spenders())
            spender->AddRecruits(_config.capacityReplenishPercentage, &object());
    Hide();
    // Counted only for a respawn that was carried out; the next OnEnable reads it to choose the
    // button and to check the limit.
    ++_respawns;
}

// Borrows the circle collider of the necromancer's health component as the search area: it is
// widened to pushbackRange, the targets inside are collected and pushed along y, and the old
// radius is put back.
void RespawnViewV2::Push() {
    battle::BattleNecromancerController* n = _battleNecromancerController.get();
    battle::TargetableComponent* health = n ? n->Health() : nullptr;
    auto* area = health ? dynamic_cast<engine::CircleCollider*>(health->Collider()) : nullptr;
    if (!area) {
        engine::Log::Warning("respawn: the necromancer has no circle collider to push from");
        return;
    }
    const float radius = area->radius;
    Extensions::SetRadius(*area, _config.pushbackRange);
    for (battle::ITargetable* enemy :
         battle::AbilitySystem::AOETargetsStatic(*area, layerMask, true, false))
        if (enemy && enemy->IsValid()) enemy->AddForce({0, _config.pushbackForce});
    // Without this the necromancer would keep a collider as wide as the push range.
    area->radius = radius;
}

}  // namespace dusk::combat_v2
