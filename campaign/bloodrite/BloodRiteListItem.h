#pragma once
// BloodRiteListItemModel, BloodRiteListItem: one milestone of the blood rite screen, with its
// progress while not reached (or not bought), a collect button once it can pay, and the
// collected mark.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Label;
class Slider;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

class Label_i2L;

struct BloodRiteListItemModel {
    bool collected = false;
    int32_t stagesNeeded = 0;
    int32_t stagesCleared = 0;
    int32_t bloodAmount = 0;
    bool unlocked = false;
    int32_t kingdomIndex = 0;

    BloodRiteListItemModel() = default;
    BloodRiteListItemModel(bool unlocked, bool collected, int32_t stagesNeeded,
                           int32_t stagesCleared, int32_t bloodAmount, int32_t kingdomIndex)
        : collected(collected),
          stagesNeeded(stagesNeeded),
          stagesCleared(stagesCleared),
          bloodAmount(bloodAmount),
          unlocked(unlocked),
          kingdomIndex(kingdomIndex) {}

    // The kingdom's count, but never past this milestone.
    int32_t StagesCleared() const {
        return std::clamp(stagesCleared, 0, std::max(stagesNeeded, 0));
    }
    bool CanCollect() const { return !collected && unlocked && StagesCleared() >= stagesNeeded; }
    bool ShowProgress() const {
        if (collected) return false;
        return !unlocked || StagesCleared() < stagesNeeded;
    }
    float Progress() const;
    std::string ProgressString() const;
    std::string BloodAmountString() const { return std::to_string(bloodAmount); }
};

class BloodRiteListItem : public engine::Behaviour {
  public:
    BloodRiteListItemModel model;
    engine::Ref<engine::ui::Label> titleText;
    engine::Ref<Label_i2L> titleI2L;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Label> progressText;
    engine::Ref<engine::ui::Button> collectButtonRef;
    engine::Ref<engine::SceneObject> collectedObj;
    engine::Ref<engine::ui::Label> bloodAmountText;

    const BloodRiteListItemModel& Model() const { return model; }
    // Stores the model and redraws.
    void SetData(BloodRiteListItemModel value);
    void _Update();
    void OnStart() override;

  private:
    // The kingdom's controller collects; it redraws the whole screen.
    void Collect();
};

}  // namespace dusk
