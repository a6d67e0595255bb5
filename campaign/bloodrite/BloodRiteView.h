#pragma once
// BloodRiteViewModel, BloodRiteView: the blood rite screen, a title, what the purchase pays
// and one list item per milestone, open ones first in number order, collected ones last.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Label;
class RectTransform;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

class BloodRiteListItem;
class Label_i2L;

struct BloodRiteViewModel {
    int32_t bloodPerStage = 200;
    bool unlocked = false;
    int32_t stagesCleared = 0;
    int32_t stages = 0;
    // The save's own list, shared with the controller.
    std::shared_ptr<const std::vector<int32_t>> collected;
    int32_t kingdomIndex = 0;

    BloodRiteViewModel() = default;
    BloodRiteViewModel(int32_t bloodPerStage, bool unlocked, int32_t stagesCleared, int32_t stages,
                       std::shared_ptr<const std::vector<int32_t>> collected, int32_t kingdomIndex)
        : bloodPerStage(bloodPerStage),
          unlocked(unlocked),
          stagesCleared(stagesCleared),
          stages(stages),
          collected(std::move(collected)),
          kingdomIndex(kingdomIndex) {}

    bool Collected(int32_t milestone) const {
        return collected &&
               std::find(collected->begin(), collected->end(), milestone) != collected->end();
    }
};

class BloodRiteView : public engine::Behaviour {
  public:
    BloodRiteViewModel model;
    // The items made so far, by milestone position.
    std::vector<engine::Ref<BloodRiteListItem>> list;
    engine::Ref<engine::ui::Label> subTitleText;
    engine::Ref<Label_i2L> subTitleI2L;
    engine::Ref<engine::ui::Label> titleText;
    engine::Ref<Label_i2L> titleI2L;
    engine::Ref<engine::ui::RectTransform> container;
    // Its root carries a BloodRiteListItem.
    platform::PrefabRef listItemTemplate;
    engine::Ref<engine::ui::Button> unlockButton;
    engine::Ref<engine::ui::Button> unlockButtonK2;

    // Stores the model and redraws. The items wait until the screen first shows: a long track
    // is hundreds of objects the player may never open.
    void SetData(BloodRiteViewModel value);
    void _Update();

    void OnEnable() override;

  private:
    bool _itemsPending = false;
};

}  // namespace dusk
