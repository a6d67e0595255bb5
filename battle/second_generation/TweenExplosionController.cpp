/*
 * Splits an amount into portions, sends out a token for each and pays each portion to the receiver
 * on a timer of its own. Explode records a payout in pending_, asks MakeToken for the visible
 * token and starts a routine that calls Pay with the payout's id. Payment does not depend on the
 * token landing, though a token that was made sets the wait. OnDestroy pays whatever is left in
 * pending_.
 */
#include "battle/second_generation/TweenExplosionController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "battle/second_generation/TweenController.h"
#include "core/units/PositionProvider.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace dusk::combat_v2 {

// The count is capped by total and cut to a whole number, so no portion is 0: 13 in 5 steps gives
// 2, 2, 2, 2, 5, while 3 in 5 steps gives 1, 1, 1.
std::vector<int32_t> TweenExplosionController::Portions(int32_t total, float steps) {
    const auto n =
        static_cast<int32_t>(std::min(static_cast<double>(steps), static_cast<double>(total)));
    if (n <= 0) return {};
    std::vector<int32_t> portions(static_cast<size_t>(n), total / n);
    portions.back() += total % n;
    return portions;
}

void TweenExplosionController::Explode(int32_t total, std::function<void(int32_t)> onGain) {
    callback = std::move(onGain);
    const std::vector<int32_t> portions = Portions(total, steps);
    for (size_t i = 0; i < portions.size(); ++i) {
        const int id = nextId_++;
        pending_.push_back({id, portions[i], callback});
        const TweenController* token = MakeToken(static_cast<int>(i), portions[i]);
        // Without a token the portion is paid after the delay it would have flown.
        const float delay = TweenDelay + TweenIndividualDelay * static_cast<float>(i);
        // With the default times the third token waits 0.2 + 0.1 * 2 = 0.4 and flies 0.6, so its
        // portion is due after 1 second.
        const float wait = token ? token->Duration + token->Delay : delay;
        engine::Ref<TweenExplosionController> self(this);
        // The lambda captures nothing: its arguments are copied into the coroutine frame, whereas
        // captures would die with the temporary lambda at the end of this statement.
        StartRoutine([](engine::Ref<TweenExplosionController> me, int payout,
                        float seconds) -> engine::Routine<> {
            co_await engine::Seconds(seconds);
            if (TweenExplosionController* c = me.get()) c->Pay(payout);
        }(self, id, wait));
    }
}

TweenController* TweenExplosionController::MakeToken(int index, int32_t amount) {
    if (!tweenTemplate) return nullptr;
    const engine::SceneObject* from = Start.get();
    const engine::Vec3 origin = from ? TokenFlight::WorldPointOf(*from) : transform().position();
    // A point inside the unit circle, spread by the square root of a second draw.
    engine::Vec2 p;
    // Draws from the square -1 to 1 until the point lies in the circle; pulling outside points in
    // would crowd the rim.
    do {
        p = {static_cast<float>(random_.Value() * 2 - 1),
             static_cast<float>(random_.Value() * 2 - 1)};
    } while (p.x * p.x + p.y * p.y > 1);
    const float spread = explosionRadius * std::sqrt(static_cast<float>(random_.Value()));
    const engine::Vec3 at{origin.x + p.x * spread, origin.y + p.y * spread, origin.z};
    engine::SceneObject* made = nullptr;
    try {
        made =
            &tweenTemplate.Instantiate(at, 0, battle::misc::PositionProvider::ParticlesContainer());
    } catch (const std::out_of_range&) {
        engine::Log::Warning("burst token {} is not registered", tweenTemplate.prefab);
        return nullptr;
    }
    TweenController* token = made->GetComponent<TweenController>();
    if (token)
        token->Init(Target.get(), amount, Label.get(),
                    TweenDelay + TweenIndividualDelay * static_cast<float>(index));
    return token;
}

void TweenExplosionController::Pay(int id) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [id](const Payout& p) { return p.id == id; });
    if (it == pending_.end()) return;
    const Payout payout = std::move(*it);
    // Erased before the receiver runs, so an id is paid once at most, even if the receiver starts
    // another burst.
    pending_.erase(it);
    if (payout.receiver) payout.receiver(payout.amount);
}

void TweenExplosionController::OnDestroy() {
    // Gone before the tokens were due (a scene change): what is owed is still paid.
    while (!pending_.empty()) Pay(pending_.front().id);
    engine::Behaviour::OnDestroy();
}

}  // namespace dusk::combat_v2
