#pragma once
// One difficulty of the campaign's difficulty picker. Collapsed, only the current difficulty
// shows; pressing it expands the list, where pressing an unlocked difficulty makes it current
// and collapses again. A placeholder copy keeps the current difficulty's place in the list.
#include "core/types/StageDifficulty.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

class CampaignDifficultySelector : public engine::Behaviour {
  public:
    // The picker expanded or collapsed, or a kingdom was populated.
    static inline engine::StaticEvent<> StateChanged;

    bool PlaceHolder = false;
    engine::Ref<engine::ui::Button> _btn;  // found when created
    StageDifficulty difficulty = StageDifficulty::Normal;
    engine::Color inActiveColor{0.4f, 0.4f, 0.4f, 1};
    engine::Ref<engine::SceneObject> notifier;
    engine::Ref<engine::ui::Image> banner, frame;
    engine::Ref<engine::ui::Label> title;

    static bool Selecting() { return *_selecting; }
    static void SetSelecting(bool value) { *_selecting = value; }
    bool Interactable() const;
    bool IsActive() const;

    void _Update();
    void OnStateChanged();
    void OnClick();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    static inline engine::ProcessValue<bool> _selecting;
    bool subscribed_ = false;
};

}  // namespace dusk
