#pragma once
// The fresh-recruits wheel: eight portraits of the battle's summon cards, two of them double.
// Taking the offer spins the wheel; the portrait it stops on grows, bursts, and its card gets
// Percentage (twice on a double) of its capacity as recruits; then the popup closes.
#include <map>
#include <vector>

#include "battle/flow/FreshRecruitsController.h"
#include "battle/views/BoostView.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"

namespace dusk::battle {
class ManaControllerBase;
}
namespace dusk::combat_v2 {
class RouletteMinionView;
}

namespace dusk {

class FreshRecruitsView : public BoostView<FreshRecruitsController, FreshRecruitsConfig> {
    using Base = BoostView<FreshRecruitsController, FreshRecruitsConfig>;

  public:
    static constexpr int kPortraits = 8;
    static constexpr float kSector = 360.0f / kPortraits;

    engine::Ref<battle::ManaControllerBase> manaController;  // none: the wheel grants nothing
    std::vector<engine::Ref<combat_v2::RouletteMinionView>> portraits;  // wheel order
    engine::Ref<engine::ui::Button> no;
    bool disableButtons = false;
    std::map<int, int> indexLookup;  // portrait -> spender
    engine::Ref<engine::SceneObject> wheel;
    float startSpeed = 20;  // degrees a frame
    float friction = 8;     // degrees a frame, lost per real second
    float speed = 0;
    float angle = 0;
    bool rotating = false;
    engine::Ease ScaleEaseType = engine::Ease::OutBack;
    engine::Vec3 ScaleMax{2, 2, 2};
    float ScaleTime = 0.5f;
    engine::Vec3 ShakeAmount{0.25f, 0.25f, 0.25f};
    float ShakeTime = 0.2f;
    int32_t _index = 0;
    bool exploded = false;

    // The portrait whose sector, 22 degrees before its angle to 23 after, holds `stopAngle`.
    static int WinnerIndex(float stopAngle);
    // Twice the recruits on portraits 1 and 5.
    static bool IsDouble(int index) { return index == 1 || index == 5; }

    std::string AnalyticsKey() const override { return "FreshRecruits"; }
    bool ButtonInteractable() const override {
        return Base::ButtonInteractable() && !disableButtons;
    }
    // Spins the wheel; the grant comes when it stops.
    void Activate() override;
    void Explode();

    void OnCreate() override;
    void OnEnable() override;
    void OnTick() override;

  private:
    void FillPortraits();
    engine::Routine<> Spin();
};

}  // namespace dusk
