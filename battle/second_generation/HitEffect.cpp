/*
 * Translates the necromancer's health into material values. Each health event stores the new
 * fraction and resets the fog, and a drop may also start a Flash routine that raises the spikes
 * and fades them over the following frames. Running flashes share spikeStep, which scales the
 * spikes, so each one takes back the step it added.
 */
#include "battle/second_generation/HitEffect.h"

#include <algorithm>

#include "battle/units/BattleNecromancerController.h"
#include "engine/Time.h"
#include "engine/fx/Material.h"

namespace dusk::combat_v2 {

void HitEffect::Set(std::string_view name, float value) {
    if (engine::Material* m = material.get()) m->SetFloat(name, value);
}

void HitEffect::SetFog(float fraction) {
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    // Linear between the two ends: with a range of 0.2 to 1, half health gives 0.2 + 0.5 * 0.8 =
    // 0.6.
    Set(kFogSize, fogSizeMinMax.x + f * (fogSizeMinMax.y - fogSizeMinMax.x));
    Set(kFogTransparency,
        fogTransparencyMinMax.x + f * (fogTransparencyMinMax.y - fogTransparencyMinMax.x));
}

void HitEffect::SetSpikes(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    const float s =
        spikeMaxSteps > 0
            ? std::clamp(static_cast<float>(spikeStep) / static_cast<float>(spikeMaxSteps), 0.0f,
                         1.0f)
            : 1.0f;
    // From the resting value toward the step's share of the full range.
    const auto at = [&](engine::Vec2 range) {
        const float a = range.x, b = range.y;
        // With a range of 0 to 1 and 2 of 5 steps, s is 0.4, so v = 1 gives 0.4 and v = 0.5 gives
        // 0.2.
        return a + v * ((a + s * (b - a)) - a);
    };
    Set(kSpikeLength, at(spikeLengthMinMax));
    Set(kSpikeOpacity, at(spikeOpacityMinMax));
}

void HitEffect::OnStart() {
    // The first event is compared with this full health, so a first fraction below 1 already
    // counts as a drop.
    debugPercentage = 1;
    spikeStep = 0;
    SetFog(1);
    SetSpikes(0);
    battle::BattleNecromancerController::NecromancerHit.Add(this, &HitEffect::OnNecromancerHit);
    subscribed_ = true;
}

void HitEffect::OnDestroy() {
    if (subscribed_)
        battle::BattleNecromancerController::NecromancerHit.Remove(this,
                                                                   &HitEffect::OnNecromancerHit);
    subscribed_ = false;
    engine::Behaviour::OnDestroy();
}

void HitEffect::OnNecromancerHit(battle::BattleNecromancerController*, double fraction) {
    // Saved before the overwrite, because telling a hit from a heal needs the old fraction.
    const float previous = debugPercentage;
    debugPercentage = static_cast<float>(fraction);
    ++hitCount;
    SetFog(debugPercentage);
    // A heal reported through the same event clears the fog a little and flashes nothing.
    if (debugPercentage < previous && engine::Time::time() > lastHit + spikeDelay)
        StartRoutine(Flash());
}

engine::Routine<> HitEffect::Flash() {
    // Stamped at the beginning of a flash, so spikeDelay runs from its start and not from the end
    // of its fade.
    lastHit = static_cast<float>(engine::Time::time());
    // Raised before SetSpikes so that this flash counts toward its own strength.
    ++spikeStep;
    if (randomSpikes) Set(kSpikePosition, static_cast<float>(random_.Below(256)));
    float elapsed = 0;
    SetSpikes(1);
    while (elapsed < spikesFadeTime) {
        co_await engine::NextFrame();
        elapsed += engine::Time::delta();
        SetSpikes(1 - std::min(elapsed / spikesFadeTime, 1.0f));
    }
    // Given back only after the fade, so a flash starting in the meantime still counts this one as
    // running.
    --spikeStep;
}

}  // namespace dusk::combat_v2
