/*
 * Handles the state around a currency explosion: which prefab belongs to the currency, and what is
 * hidden and restored. Init marks the controller as animating, records the scale and deactivates
 * HideObjects; Exit undoes this, so the two belong in pairs.
 */
#include "ui/TweenExplosionController.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace dusk {

// Compares enum positions, so Blood itself gives false and reordering CurrencyType changes the
// answer.
bool TweenExplosionController::IsMisc(CurrencyType currency) {
    return static_cast<int>(currency) > static_cast<int>(CurrencyType::Blood);
}

const platform::PrefabRef& TweenExplosionController::TweenTemplate() const {
    switch (Currency) {
        case CurrencyType::Souls: return SoulsTweenTemplate;
        case CurrencyType::Blood: return BloodTweenTemplate;
        case CurrencyType::Hearts: return HeartsTweenTemplate;
        case CurrencyType::Pumpkins: return PumpkinsTweenTemplate;
        case CurrencyType::Cookies: return CookiesTweenTemplate;
        case CurrencyType::Pages: return PagesTweenTemplate;
        case CurrencyType::Scrolls: return ScrollsTweenTemplate;
        // All the tome currencies share one template; a currency without a case of its own gets
        // the Nether one.
        case CurrencyType::TomesNecromancer:
        case CurrencyType::TomesZombie:
        case CurrencyType::TomesSkeletal:
        case CurrencyType::TomesEthereal:
        case CurrencyType::TomesVampiric:
        case CurrencyType::TomesRandom: return TomesTweenTemplate;
        default: return NetherTweenTemplate;
    }
}

void TweenExplosionController::OnCreate() { initScale = transform().localScale; }

void TweenExplosionController::Init() {
    Animating = true;
    // Read again here because the scale may have changed since creation, and Exit restores this
    // value.
    initScale = transform().localScale;
    for (auto& o : HideObjects)
        if (o) o->SetActive(false);
    Explode();
}

void TweenExplosionController::Explode() { transform().localScale = initScale; }

TweenController* TweenExplosionController::CreateTween(int, double) { return nullptr; }

void TweenExplosionController::Exit() {
    transform().localScale = initScale;
    // Activates every object still set, including one that was already inactive before Init.
    for (auto& o : HideObjects)
        if (o) o->SetActive(true);
    Animating = false;
}

}  // namespace dusk
