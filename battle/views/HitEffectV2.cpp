/*
 * Turns the necromancer's health reports into overlay values. OnNecromancerHit stores the health,
 * sets the fog to it and may start two routines: SpikeFlash for the spikes and FogFade to bring
 * the fog back to 1. spikeStep counts the flashes now running, which is what makes overlapping
 * hits stronger. The end of the battle and the necromancer's death both go through Clear, which
 * stops the routines before it resets the values.
 */
#include "battle/views/HitEffectV2.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/IBattleContext.h"
#include "battle/flow/WaveController.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/WaveControllerV2.h"
#include "battle/units/BattleNecromancerController.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/fx/Material.h"

namespace dusk {

namespace {
float Lerp(engine::Vec2 range, float t) { return range.x + t * (range.y - range.x); }
float Now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

void HitEffectV2::Set(std::string_view name, float value) {
    if (engine::Material* m = screenHitMaterial.get()) m->SetFloat(name, value);
}

void HitEffectV2::UpdateFog(float percentage) {
    FogPercentage = percentage;
    const float p = std::clamp(percentage, 0.0f, 1.0f);
    Set(kFogSize, Lerp(fogSizeMinMax, p));
    Set(kFogTransparency, Lerp(fogTransparencyMinMax, p));
}

float HitEffectV2::currentSpikeStep() const {
    // Without a step limit a flash has full strength. Otherwise two running flashes out of a
    // maximum of 5 give 0.4.
    if (spikeMaxSteps <= 0) return 1;
    return std::clamp(static_cast<float>(spikeStep) / static_cast<float>(spikeMaxSteps), 0.0f,
                      1.0f);
}

float HitEffectV2::SpikeLerpValue(engine::Vec2 minMax, float value, float step) const {
    return minMax.x + std::clamp(value, 0.0f, 1.0f) * step * (minMax.y - minMax.x);
}

void HitEffectV2::UpdateSpikes(float value) {
    const float step = currentSpikeStep();
    Set(kSpikeLength, SpikeLerpValue(spikeLengthMinMax, value, step));
    Set(kSpikeOpacity, SpikeLerpValue(spikeOpacityMinMax, value, step));
}

bool HitEffectV2::IsSpikeCooldownOver() const { return Now() > lastTimeSpikeWasShown + spikeDelay; }

bool HitEffectV2::UpdateLastNecromancerState(double healthPercentage) {
    const bool changed = healthPercentage != lastHealthPercentage;
    lastHealthPercentage = healthPercentage;
    lastTimeHit = Now();
    return changed;
}

void HitEffectV2::OnNecromancerHit(battle::BattleNecromancerController*, double healthPercentage) {
    // The report of the fall itself may come after the fall.
    if (ended_ || (fallen_ && healthPercentage <= 0)) return;
    fallen_ = false;
    // A fade still running would overwrite the new fog on its next step.
    StopFogFade();
    // Read before UpdateLastNecromancerState overwrites it, as the test for a drop needs the old
    // value.
    const double previous = lastHealthPercentage;
    UpdateLastNecromancerState(healthPercentage);
    UpdateFog(static_cast<float>(healthPercentage));
    // Heals and repeated reports of the same health show no spike and start no fade.
    if (healthPercentage >= previous) return;
    if (IsSpikeCooldownOver()) ShowSpike();
    if (FogPercentage < 1) StartFogFade();
}

void HitEffectV2::ShowSpike() {
    lastTimeSpikeWasShown = Now();
    // Paired with ResetSpikes at the end of SpikeFlash. With the default delay of 0.1 and fade of
    // 0.25, spikes at 0, 0.11 and 0.22 seconds overlap, so the third starts at 3 / 5 = 0.6.
    ++spikeStep;
    if (randomSpikes) Set(kSpikePosition, std::floor(engine::Random::Range(0.0f, 256.0f)));
    StartRoutine(SpikeFlash());
}

engine::Routine<> HitEffectV2::SpikeFlash() {
    float elapsed = 0;
    while (true) {
        // Written before the end test, so a flash finishes with a value of 0, the minimum length
        // and opacity. A fade time of 0 gets there at once.
        UpdateSpikes(1 - std::clamp(spikesFadeTime > 0 ? elapsed / spikesFadeTime : 1, 0.0f, 1.0f));
        if (elapsed >= spikesFadeTime) break;
        co_await engine::NextFrame();
        elapsed += engine::Time::delta();
    }
    ResetSpikes();
}

// Overwrites the handle, so a running fade must be stopped first, as OnNecromancerHit does.
void HitEffectV2::StartFogFade() { fade_ = StartRoutine(FogFade()); }

void HitEffectV2::StopFogFade() {
    if (fade_) StopRoutine(fade_);
    fade_ = {};
    IsFogFading = false;
}

engine::Routine<> HitEffectV2::FogFade() {
    IsFogFading = true;
    const float from = FogPercentage;
    co_await engine::Seconds(FogDelay);
    float elapsed = 0;
    while (elapsed < fogFadeTime) {
        // From a fog of 0.4, half of fogFadeTime gives 0.4 + 0.6 * 0.5 = 0.7.
        UpdateFog(from + (1 - from) * std::clamp(elapsed / fogFadeTime, 0.0f, 1.0f));
        co_await engine::NextFrame();
        elapsed += engine::Time::delta();
    }
    // The last frame's step stops short of 1: without this a faint fog would stay.
    UpdateFog(1);
}

void HitEffectV2::InitializeState() {
    lastHealthPercentage = 1;
    spikeStep = 0;
    UpdateFog(1);
    UpdateSpikes(0);
}

void HitEffectV2::Clear() {
    // Must come before InitializeState: a flash that ended after spikeStep went to 0 would take it
    // to -1.
    StopAllRoutines();
    fade_ = {};
    IsFogFading = false;
    InitializeState();
}

void HitEffectV2::EndEffect() {
    ended_ = true;
    Clear();
}

void HitEffectV2::OnNecromancerDied(battle::BattleNecromancerController*) {
    // Clear also puts lastHealthPercentage back to 1, so the first hit after a return counts as a
    // drop, say from 1 to 0.8, and shows a spike.
    fallen_ = true;
    Clear();
}

void HitEffectV2::OnStart() {
    InitializeState();
    battle::BattleNecromancerController::NecromancerHit.Add(this, &HitEffectV2::OnNecromancerHit);
    battle::BattleNecromancerController::NecromancerDied.Add(this, &HitEffectV2::OnNecromancerDied);
    battle::WaveController::OnWavesCompleted.Add(this, &HitEffectV2::EndEffect);
    combat_v2::WaveControllerV2::OnWavesCompleted.Add(this, &HitEffectV2::EndEffect);
    // Kept so that OnDestroy unsubscribes from this same context, whatever the provider returns by
    // then.
    lostContext_ = combat_v2::CombatContextProvider::Context();
    if (lostContext_) lostContext_->OnCombatLost().Add(this, &HitEffectV2::OnCombatLost);
    subscribed_ = true;
}

void HitEffectV2::OnDestroy() {
    if (!subscribed_) return;
    battle::BattleNecromancerController::NecromancerHit.Remove(this,
                                                               &HitEffectV2::OnNecromancerHit);
    battle::BattleNecromancerController::NecromancerDied.Remove(this,
                                                                &HitEffectV2::OnNecromancerDied);
    battle::WaveController::OnWavesCompleted.Remove(this, &HitEffectV2::EndEffect);
    combat_v2::WaveControllerV2::OnWavesCompleted.Remove(this, &HitEffectV2::EndEffect);
    if (lostContext_) lostContext_->OnCombatLost().Remove(this, &HitEffectV2::OnCombatLost);
}

}  // namespace dusk
