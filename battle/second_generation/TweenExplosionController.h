#pragma once
// The recruit burst of the summon cards: a number of small tokens burst out of a point and fly
// into a counter, the amount paid out per token. The integer split leaves a remainder when the
// token count does not divide the amount; the last token carries it, so the receiver is paid
// the whole amount. A burst whose object goes before its tokens are due pays what is still due
// then, so no recruit is lost.
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/misc/SceneryRandom.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk {
class CurrencyGainLabel;
}
namespace dusk::engine {
class SceneObject;
}

namespace dusk::combat_v2 {

class TweenController;

class TweenExplosionController : public engine::Behaviour {
  public:
    platform::PrefabRef tweenTemplate;
    float steps = 5;  // most tokens per burst
    float explosionRadius = 1.5f;
    float TweenDelay = 0.2f;
    float TweenIndividualDelay = 0.1f;
    engine::Ref<engine::SceneObject> Start;
    engine::Ref<engine::SceneObject> Target;
    engine::Ref<CurrencyGainLabel> Label;
    std::function<void(int32_t)> callback;

    // The amounts the tokens of a burst of `total` carry, in order: total / n each, the last
    // with the remainder; none for a total of 0 or less.
    static std::vector<int32_t> Portions(int32_t total, float steps);

    // Set Start, Target and Label first.
    void Explode(int32_t total, std::function<void(int32_t)> onGain);
    // Payouts still to come.
    size_t Pending() const { return pending_.size(); }

    void OnDestroy() override;

  private:
    struct Payout {
        int id;
        int32_t amount;
        std::function<void(int32_t)> receiver;  // the burst's own, should a later one replace it
    };
    void Pay(int id);
    TweenController* MakeToken(int index, int32_t amount);
    std::vector<Payout> pending_;
    int nextId_ = 0;
    battle::misc::SceneryRandom random_;
};

}  // namespace dusk::combat_v2
