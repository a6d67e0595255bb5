#pragma once
// The earlier sprite-world stage item: posterized renderers tinted by the stage state, one
// visuals set per state, and chest items with their own popups. Claims as the second form does.
#include <cstdint>
#include <vector>

#include "campaign/map/StageControllerV2.h"

namespace dusk::engine {
class SpriteRenderer;
}

namespace dusk {

class ChestController;

class StageController : public engine::Behaviour {
  public:
    using MaterialProvider = StageControllerV2::MaterialProvider;

    std::vector<engine::Ref<ChestController>> reward;  // element j: chest j of the stage
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> buttonImage;
    std::vector<engine::Ref<engine::SpriteRenderer>> posterizeRenderes;
    std::vector<engine::Ref<engine::SceneObject>> lockedVisuals, unlockedVisuals, completedVisuals;

    int32_t Index() const { return _stageIndex; }
    const StageProgress& Data() const { return data; }

    void SetData(int32_t stageIndex, const StageProgress& value, MaterialProvider materialProvider);
    // std::out_of_range when the item has chests and the stage is not built yet.
    void OnStateChanged();
    bool IsRewardClaimed(const ChestController& chest) const;
    void ClaimChest(const ChestController& chest);

    void OnTick() override;

  private:
    int32_t RewardId(const ChestController& chest) const;

    int32_t _stageIndex = 0;
    StageControllerV2::MapPlace _place;  // where `data` comes from, set with it
    MaterialProvider _getMaterial;
    StageProgress data;
};

}  // namespace dusk
