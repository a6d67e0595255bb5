#pragma once
// The result popup of summons, chests, fragments and the minion selection. Each card given
// ticks it: the first tick sets up the presentation (one card's figure and name, or the list
// of the reward bag's cards under "Title/YouGot") and opens it; every tick restarts the delay
// after which it may close. Closing after that delay moves the cards into the collection.
#include <string>

#include "engine/Ref.h"
#include "engine/Reset.h"
#include "ui/Popup.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Label;
}
}  // namespace dusk::engine

namespace dusk {

class RewardPopupView : public Popup {
  public:
    // Seconds after the last card before the popup may close.
    float TickTime = 1.0f;
    // The single-card form; the caller sets it before the first tick.
    bool IsPreview = false;
    engine::Ref<engine::ui::Label> Title;
    engine::Ref<engine::SceneObject> Tap;
    engine::Ref<engine::SceneObject> Preview;
    engine::Ref<engine::SceneObject> ScrollView;
    engine::Ref<engine::SceneObject> OverlayEffect;
    engine::Ref<engine::SceneObject> MinionPreview;
    bool initialized = false;
    float tickTime = 0;
    std::string titleString;
    // Ticks since the popup was made.
    int tickCount = 0;

    static RewardPopupView* Instance() { return instance->get(); }
    // The popup exists and its object is active.
    static bool IsActive();
    // The popup exists and its close delay has run out.
    static bool CanClose();

    void Tick();

    // Fills unset references from the children "Title", "Tap", "Preview", "Scroll View" and
    // "Overlay Effect".
    void OnValidate();
    void OnCreate() override;
    void OnEnable() override;
    void OnTick() override;
    void OnDisable() override;

  private:
    void SetUp();
    static inline engine::ProcessValue<engine::Ref<RewardPopupView>> instance;
    bool titleKept_ = false;
};

}  // namespace dusk
