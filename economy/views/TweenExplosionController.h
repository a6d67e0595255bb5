#pragma once
// A currency burst: a collected amount bursts out of a point as small currency sprites that fly
// to the matching top-bar counter. Each sprite carries its piece of the amount and grants it
// when it lands; a sprite that never lands (destroyed, scene change, no counter to fly to)
// grants its piece when it goes, so a collected reward is never lost and each piece is granted
// exactly once.
//
// Callers set Currency, CurrencyTotal and, to burst from a given world point, TargetPosition,
// then call Init().
#include <vector>

#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk {

class TweenController;

class TweenExplosionController : public engine::Behaviour {
  public:
    CurrencyType Currency = CurrencyType::Nether;
    // Most sprites to emit.
    double CurrencySteps = 10;
    double CurrencyTotal = 0;
    // A Nether or Souls burst only shows the amount; the caller grants it.
    bool CurrencyIsTime = false;
    // Currencies whose whole amount rides on the first sprite.
    std::vector<CurrencyType> CurrencyStacked;
    float ExplosionRadius = 0.5f;
    std::vector<engine::Ref<engine::SceneObject>> HideObjects;
    float RecoverTime = 1;
    engine::Ease ScaleEaseType = engine::Ease::NotSet;  // kept for the layout data; unused
    engine::Vec3 ScaleMax{1, 1, 1};                     // unused
    float ScaleTime = 0;                                // unused
    engine::Vec3 ShakeAmount{0.2f, 0.2f, 0};
    std::vector<engine::Ref<engine::SceneObject>> ShakeObjects;
    float ShakeTime = 0.3f;
    float TweenDelay = 0.2f;
    float TweenIndividualDelay = 0.05f;
    bool DestroyOnComplete = false;

    // True from Init to Exit.
    bool Animating = false;

    // Sprite templates, one per currency family.
    platform::PrefabRef NetherTweenTemplate, SoulsTweenTemplate, BloodTweenTemplate,
        HeartsTweenTemplate, PumpkinsTweenTemplate, CookiesTweenTemplate, PagesTweenTemplate,
        TomesTweenTemplate, ScrollsTweenTemplate;

    // Where the burst starts; the zero vector means the burst object itself.
    engine::Vec3 TargetPosition{};

    // The template for Currency.
    const platform::PrefabRef& TweenTemplate() const;
    // Every currency after Blood.
    static bool IsMisc(CurrencyType currency);

    void Init();
    void Explode();
    // One sprite carrying `amount`; null when none could be made (the piece is granted then).
    TweenController* CreateTween(int index, double amount);
    void Exit();

    // Pays `amount` of `currency` at once to its owner. Before the wallet is ready (a scene
    // change under way) the grant waits and is paid in the first frame the wallet is back.
    static void Grant(CurrencyType currency, double amount);
    // Grants still waiting for their owner.
    static size_t PendingGrantCount();

    void OnCreate() override;

  private:
    engine::Vec3 initScale{1, 1, 1};
    // Counter of the last regular sprite.
    engine::Ref<engine::SceneObject> target;
};

// The scene's burst under `parent`, its templates registered and set; the idle manager's
// tweenExplosion points at it.
TweenExplosionController& BuildCurrencyBurst(engine::SceneObject& parent);

}  // namespace dusk
