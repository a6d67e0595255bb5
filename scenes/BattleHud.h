#pragma once
// The battle screen's parts over the field: the boost offer strip on the right edge with the
// Didozo-aid, minion-speed and fresh-recruits boosters, their popups (the wheel among them), the
// running-boost timers, the wave canvas the units size their canvases by, and the necromancer's
// hit overlay.
#include <string>

#include "core/types/PeriodicBoostType.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class BattleHud {
  public:
    static constexpr const char* kDidozoOfferPrefab = "battle/ui/boosts/DidozoAidOffer";
    static constexpr const char* kSpeedOfferPrefab = "battle/ui/boosts/MinionSpeedOffer";
    static constexpr const char* kRecruitsOfferPrefab = "battle/ui/boosts/FreshRecruitsOffer";
    static constexpr const char* kSpeedBuffPrefab = "battle/ui/boosts/MinionSpeedBuff";
    static constexpr const char* kManaBuffPrefab = "battle/ui/boosts/ManaRegenBuff";
    static constexpr const char* kHitMaterial = "battle/materials/ScreenHit";
    static constexpr int kOverlaySortingOrder = 900;  // over the field, under the dialogs

    // The child of the battle necromancer that glows while a boost of `type` runs.
    static std::string GlowName(PeriodicBoostType type);
    static void Register();
    // Everything under `canvas` (the battle's screen canvas), below a top bar `topBarHeight`
    // high.
    static void Build(engine::SceneObject& canvas, float topBarHeight);
};

}  // namespace dusk
