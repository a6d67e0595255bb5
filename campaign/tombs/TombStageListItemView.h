#pragma once
// TombStageListItemViewModel and TombStageListItemView: one tomb of the tombs screen's stage
// list. Stand-in for the item until the tombs screens are built: it names the tomb, marks it
// cleared, lets the playable one be challenged, and pays a cleared tomb's waiting reward when it
// shows it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

struct TombStageListItemViewModel {
    RewardConfig reward;
    int32_t stage = 0;
    bool cleared = false;
    bool locked = true;
    std::vector<std::string> enemyPreviews;
    std::function<void()> Challenge;
    bool justCleared = false;
};

class TombStageListItemView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> Title;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::SceneObject> cleared;
    TombStageListItemViewModel model;

    void Redraw();
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void Pressed();
};

}  // namespace dusk
