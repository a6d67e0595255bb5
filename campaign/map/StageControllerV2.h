#pragma once
// A stage item on the campaign map: its play button (pressable while the stage is the one to
// play), its visuals, and its chest items, which it claims and opens.
#include <cstdint>
#include <functional>
#include <vector>

#include "campaign/kingdoms/StageProgress.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace dusk::engine::ui

namespace dusk {

class ChestControllerV2;

class StageControllerV2 : public engine::Behaviour {
  public:
    // The tint of a stage state; the map supplies its own.
    using MaterialProvider = std::function<engine::Color(StageState)>;

    std::vector<engine::Ref<ChestControllerV2>> reward;  // element j: chest j of the stage
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> buttonImage;
    std::vector<engine::Ref<engine::SceneObject>> unlockedVisuals;

    int32_t Index() const { return _stageIndex; }
    const StageProgress& Data() const { return data; }
    engine::ui::RectTransform* ButtonTransform() const;

    void SetData(int32_t stageIndex, const StageProgress& value, MaterialProvider materialProvider);
    // std::out_of_range when the item has chests and the stage is not built yet.
    void OnStateChanged();
    bool IsRewardClaimed(const ChestControllerV2& chest) const;
    // Records the claim and starts the chest's opening on the inventory manager, so it ends
    // even when the map hides meanwhile.
    void ClaimChest(const ChestControllerV2& chest);

    void OnTick() override;

  private:
    int32_t RewardId(const ChestControllerV2& chest) const;
    engine::Routine<> RatingPrompt();

    int32_t _stageIndex = 0;
    MaterialProvider _getMaterial;
    StageProgress data;
};

}  // namespace dusk
