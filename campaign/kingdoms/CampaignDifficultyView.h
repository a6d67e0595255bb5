#pragma once
// The difficulty picker: the current difficulty on top, a spacer, then every difficulty in
// order with a placeholder copy in the current one's place. Hidden until Hard is open in the
// current kingdom.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class CanvasGroup;
}
}  // namespace dusk::engine

namespace dusk {

class CampaignDifficultySelector;

class CampaignDifficultyView : public engine::Behaviour {
  public:
    std::vector<engine::Ref<CampaignDifficultySelector>> selectors;
    engine::Ref<CampaignDifficultySelector> placeholder;
    engine::Ref<engine::SceneObject> spacer;
    engine::Ref<engine::ui::CanvasGroup> group;
    // The builder of each selector, the difficulty's number appended: a copy is built anew.
    std::string selectorPrefab;

    void OnDifficultyChanged();
    void OnSetDifficulty();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace dusk
