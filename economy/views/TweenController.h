#pragma once
// One flying currency sprite of a burst. After a real-time start delay it flies on game time to
// its target counter, wobbling sideways and squashing, then shows the gain, punches the counter
// and removes itself.
//
// The sprite may carry a grant: its piece of the burst's amount, paid when it lands. A sprite
// that goes without landing (no target, destroyed early, scene change) pays it as it goes. The
// grant is paid at most once.
#include <optional>
#include <string>
#include <string_view>

#include "core/types/CurrencyType.h"
#include "economy/views/TokenFlight.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Curves.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk {

class TweenController : public engine::Behaviour {
  public:
    // Real-time seconds before the sprite moves.
    float Delay = 0;
    // Flight time, game seconds.
    float Duration = 0.8f;
    double FloatingTextAmount = 0;
    engine::Vec3 FloatingTextOffset{};         // unused
    platform::PrefabRef FloatingTextTemplate;  // unused
    CurrencyType FloatingTextType = CurrencyType::Nether;
    // Damping of the wobble over the flight, by elapsed seconds.
    engine::AnimationCurve HorizontalOffsetCurve;
    float HorizontalOffsetMax = 0.25f;
    float HorizontalOffsetSpeed = 2;
    engine::Vec3 InitialDeformation{1.3f, 0.7f, 1};
    float InitialDeformationTime = 0.15f;
    engine::Vec3 SecondDeformation{0.7f, 1.4f, 1};
    float SecondDeformationTime = 0.4f;
    // The counter the sprite flies to.
    engine::Ref<engine::SceneObject> Target;
    engine::Vec3 TargetScaleAmount{0.2f, 0.2f, 0};
    float TargetScaleDuration = 0.25f;
    bool useTopBar = true;  // unused

    // The amount this sprite pays for its currency when it lands (or goes).
    void CarryGrant(double amount) { grant_ = amount; }
    bool CarriesGrant() const { return grant_.has_value(); }
    // Pays the carried grant now, if it has not been paid.
    void PayGrant();

    float elapsed() const { return flight_.duration; }

    // Before the store keeps its pending saves at a pause or a quit (the default order), so
    // a grant paid then is in them.
    int ExecutionOrder() const override { return -10; }

    void OnStart() override;
    void OnTick() override;
    // A paused or quitting game may be closed for good: what is in the air is paid now, and
    // the sprite flies on with nothing to pay.
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

  private:
    void Arrive();

    TokenFlight flight_;
    double startTime = 0;

    std::optional<double> grant_;
    bool arrived_ = false;
};

// Registers the sprite templates, one per currency family, under "CurrencyTween/<family>"
// (Nether, Souls, Blood, Hearts, Pumpkins, Cookies, Pages, Tomes, Scrolls); again is harmless.
void RegisterCurrencyTweenTemplates();
// The template name of a family.
std::string CurrencyTweenTemplate(std::string_view family);

}  // namespace dusk
