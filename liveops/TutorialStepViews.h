#pragma once
// The views that present a tutorial step: the base (text, background, time scale 1 while a
// step shows) and the text, tap, reveal and question kinds. A view is inactive between steps;
// Show activates it and Hide deactivates it, giving back the time scale found at Show.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/Rect.h"
#include "liveops/TutorialStepModels.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Canvas;
class CanvasGroup;
class Image;
class Label;
class PointerEventRelay;
class RectTransform;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk::tutorial {

class TutorialHighlight;

class TutorialStepView : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;
    static constexpr const char* TUTORIAL_SHEET = "Tutorial/";

    float _cachedTimeScale = 1;
    engine::Ref<engine::ui::Label> textTMP;  // may be missing
    engine::Ref<engine::ui::Canvas> backgroundCanvas;
    engine::Ref<engine::SceneObject> focusImage;
    engine::Ref<engine::ui::PointerEventRelay> trigger;  // the full-screen touch area
    engine::Ref<engine::ui::Canvas> parentCanvas;

    // Spread over frames: the text, the background, time scale 1, the view shown.
    virtual engine::Routine<> Show(std::shared_ptr<StepDisplayModel> data, Callback onComplete);
    virtual void StepSkipped() = 0;
    // The background stays up exactly when inTransition (between two steps).
    virtual void Hide(bool inTransition);

    // The step's text: the literal one when the key is empty, else the "Tutorial/" term.
    static std::string TextOf(const StepDisplayModel& data);

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool subscribed_ = false;
};

class DidozoStepView : public TutorialStepView {
  public:
    void StepSkipped() override;
};

class TapStepView : public TutorialStepView {
  public:
    engine::Ref<engine::SceneObject> anchor;  // the pointing hand
    // The box of the words, placed at textBoxOffset from the view and kept inside the canvas
    // (below the element when there is no room above it); may be missing.
    engine::Ref<engine::ui::RectTransform> textBox;
    engine::Vec2 textBoxOffset{};
    std::shared_ptr<TapStepDisplayModel> _step;
    engine::Ref<TutorialHighlight> _target;
    engine::Ref<engine::SceneObject> targetTrigger;
    engine::Ref<engine::ui::RectTransform> targetRoot;

    engine::Routine<> Show(std::shared_ptr<StepDisplayModel> data, Callback onComplete) override;
    void Hide(bool inTransition) override;
    // Without a trigger: Continue; else the trigger is pressed as the player would.
    void StepSkipped() override;
    // Keeps the view at the target's aligned point, every frame, once the target exists.
    engine::Routine<> SetPosition();
    // The text box's place for the view at `at` in a canvas of `area` (both in its space).
    static engine::Vec2 TextBoxPosition(engine::Vec2 at, engine::Vec2 offset, engine::Vec2 size,
                                        const engine::Rect& area);

  private:
    // Finds the step's element and lifts it; false while it does not exist (yet).
    bool TryTarget(const Callback& onComplete);
    engine::Routine<> AwaitTarget(Callback onComplete);
    engine::RoutineHandle follow_, await_;
};

class RevealStepView : public TutorialStepView {
  public:
    static constexpr double kStepSeconds = 0.334;

    std::shared_ptr<RevealStepDisplayModel> step;
    engine::Vec3 endPosition{};
    Callback onComplete;
    engine::Ref<TutorialHighlight> target;
    engine::Ref<engine::SceneObject> targetTrigger;
    engine::Ref<engine::ui::RectTransform> targetRoot;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::CanvasGroup> overallFadeGroup, lockFadeGroup, textFadeGroup;
    engine::Ref<engine::ui::RectTransform> lockScaleObject, lockRotateObject, scaleObject,
        moveObject;
    engine::Ref<engine::SceneObject> revealVFX, buttonShowVFX;

    engine::Routine<> Show(std::shared_ptr<StepDisplayModel> data, Callback onComplete) override;
    void StepSkipped() override;
    void SetTarget();
    void SetupInitialVisuals();
    // About 4.3 game seconds; ends with the feature unlocked and onComplete called.
    engine::Routine<> DoRevealAnimation();
    // Saves the feature's unlock in the settings (grimoire, reliquary, piggy bank).
    void SetUnlocked();
    static void Unlock(RevealType type);
};

class ConfirmationStepView : public TutorialStepView {
  public:
    std::shared_ptr<ConfirmationDisplayModel> _step;

    engine::Routine<> Show(std::shared_ptr<StepDisplayModel> data, Callback onComplete) override;
    void StepSkipped() override;
};

}  // namespace dusk::tutorial
