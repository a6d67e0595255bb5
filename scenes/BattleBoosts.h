#pragma once
// The battle's boosts: the offer strip on the right edge with the Didozo-aid, minion-speed and
// fresh-recruits boosters, their popups (the wheel among them) and the running-boost timers.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class BattleBoosts {
  public:
    static constexpr const char* kDidozoOfferPrefab = "battle/ui/boosts/DidozoAidOffer";
    static constexpr const char* kSpeedOfferPrefab = "battle/ui/boosts/MinionSpeedOffer";
    static constexpr const char* kRecruitsOfferPrefab = "battle/ui/boosts/FreshRecruitsOffer";
    static constexpr const char* kSpeedBuffPrefab = "battle/ui/boosts/MinionSpeedBuff";
    static constexpr const char* kManaBuffPrefab = "battle/ui/boosts/ManaRegenBuff";

    static void Register();
    // Everything under `canvas`, below a top bar `topBarHeight` high.
    static void Build(engine::SceneObject& canvas, float topBarHeight);
};

}  // namespace dusk
