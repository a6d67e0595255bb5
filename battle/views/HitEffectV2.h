#pragma once
// The necromancer's hit overlay: a fog that closes in as its health falls and clears a moment
// later, and edge spikes that flash on each hit, stronger while hits come in quick succession.
// It draws nothing itself: it sets the overlay material's five floats, on game time.
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine {
class Material;
}
namespace dusk::battle {
class BattleNecromancerController;
class IBattleContext;
}  // namespace dusk::battle

namespace dusk {

class HitEffectV2 : public engine::Behaviour {
  public:
    static constexpr std::string_view kFogSize = "_FogSize";
    static constexpr std::string_view kFogTransparency = "_FogTransparency";
    static constexpr std::string_view kSpikeLength = "_SpikeLength";
    static constexpr std::string_view kSpikeOpacity = "_SpikeOpacity";
    static constexpr std::string_view kSpikePosition = "_spikePosition";

    engine::Ref<engine::Material> screenHitMaterial;
    double lastHealthPercentage = 1;
    float lastTimeHit = 0;
    int32_t spikeStep = 0;
    float lastTimeSpikeWasShown = 0;
    bool IsFogFading = false;
    float FogPercentage = 1;  // 1 is the look at full health
    engine::Vec2 fogSizeMinMax{0, 1};
    engine::Vec2 fogTransparencyMinMax{0, 1};
    float fogFadeTime = 0.25f;
    float FogDelay = 0.5f;
    float spikesFadeTime = 0.25f;
    engine::Vec2 spikeLengthMinMax{0, 1};
    engine::Vec2 spikeOpacityMinMax{0, 1};
    int32_t spikeMaxSteps = 5;
    float spikeDelay = 0.1f;
    bool randomSpikes = false;

    void OnNecromancerHit(battle::BattleNecromancerController* sender, double healthPercentage);
    void UpdateFog(float percentage);
    void UpdateSpikes(float value);
    void ShowSpike();
    float currentSpikeStep() const;
    bool IsSpikeCooldownOver() const;
    // Stores the new fraction and the time; true when the fraction changed.
    bool UpdateLastNecromancerState(double healthPercentage);
    float SpikeLerpValue(engine::Vec2 minMax, float value, float step) const;
    void ResetSpikes() { --spikeStep; }
    void StartFogFade();
    void StopFogFade();
    void InitializeState();
    // The battle is over, lost or won: the overlay clears at once and later hits show nothing,
    // as its fades would wait on the game time the end screens stop.
    void EndEffect();
    // The necromancer fell: the overlay clears under the screen that offers its return, and
    // shows again once hits come in on a necromancer with health.
    void OnNecromancerDied(battle::BattleNecromancerController* sender);

    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Routine<> SpikeFlash();
    engine::Routine<> FogFade();
    void Set(std::string_view name, float value);
    void OnCombatLost(battle::IBattleContext*) { EndEffect(); }
    engine::RoutineHandle fade_;
    bool subscribed_ = false;
    void Clear();
    bool ended_ = false;
    bool fallen_ = false;
    battle::IBattleContext* lostContext_ = nullptr;  // an asset that outlives the scene
};

}  // namespace dusk
