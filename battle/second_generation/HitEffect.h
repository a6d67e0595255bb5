#pragma once
// The second generation's necromancer-hit overlay: a fog at the screen's edge that closes in as
// the necromancer's health falls, and spikes that flash on each hit (longer and more opaque
// while flashes overlap). It draws nothing itself: it sets its material's values.
#include <cstdint>
#include <string_view>

#include "battle/misc/SceneryRandom.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine {
class Material;
}
namespace dusk::battle {
class BattleNecromancerController;
}

namespace dusk::combat_v2 {

class HitEffect : public engine::Behaviour {
  public:
    static constexpr std::string_view kFogSize = "_FogSize";
    static constexpr std::string_view kFogTransparency = "_FogTransparency";
    static constexpr std::string_view kSpikeLength = "_SpikeLength";
    static constexpr std::string_view kSpikeOpacity = "_SpikeOpacity";
    static constexpr std::string_view kSpikePosition = "_SpikePosition";

    float debugPercentage = 1;  // the last health fraction
    engine::Ref<engine::Material> material;
    engine::Vec2 fogSizeMinMax{0, 1};  // x at fraction 0, y at fraction 1
    engine::Vec2 fogTransparencyMinMax{0, 1};
    float spikesFadeTime = 0.25f;
    engine::Vec2 spikeLengthMinMax{0, 1};
    engine::Vec2 spikeOpacityMinMax{0, 1};
    int32_t spikeMaxSteps = 5;
    int32_t spikeStep = 0;  // flashes running now
    float spikeDelay = 0;   // seconds between flashes at the least
    bool randomSpikes = false;
    float lastHit = -1e9f;  // game time of the last flash
    int32_t hitCount = 0;

    void SetFog(float fraction);
    void SetSpikes(float value);
    void OnNecromancerHit(battle::BattleNecromancerController* sender, double fraction);

    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Routine<> Flash();
    void Set(std::string_view name, float value);
    bool subscribed_ = false;
    battle::misc::SceneryRandom random_;
};

}  // namespace dusk::combat_v2
