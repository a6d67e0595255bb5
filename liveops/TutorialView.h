#pragma once
// One tutorial of a scene: its asset and its steps, when it can play, and the runner that
// plays the steps one after the other once the tutorial manager has started it, then marks the
// tutorial done. It sits on the object of the scene's TutorialController, which offers it to
// the manager once a second in the order of the tutorials.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "liveops/TutorialStepModels.h"

namespace dusk::engine::ui {
class RectTransform;
}

namespace dusk::tutorial {

class TutorialAsset;
class TutorialController;

struct TutorialViewModel {
    engine::Ref<TutorialAsset> Tutorial;
    std::vector<StepViewModel> Steps;
};

class TutorialView : public engine::Behaviour {
  public:
    static constexpr double kSkipDelaySeconds = 3;

    TutorialViewModel viewModel;
    engine::Ref<TutorialController> _controller;
    int _stepIndex = 0;
    bool _waitingForUserInput = false;

    // No popup of the scene open, and the tutorial itself on, not done, its dependencies done.
    virtual bool CanPlay() const;
    virtual engine::Routine<> SetupStep(int stepIndex);
    virtual engine::Routine<> CleanupStep(int stepIndex);
    virtual engine::Routine<> StepCoroutine(int stepIndex);

    StepViewModel& CurrentStep() { return viewModel.Steps.at(static_cast<size_t>(_stepIndex)); }

    // Hands the tutorial to the manager, which starts it unless another one runs.
    void StartTutorial();
    void StopTutorial();
    // Both end the running step's wait.
    void Continue();
    void Skip();
    engine::Routine<> TutorialCoroutine();
    engine::Routine<> ShowSkipWithDelay();
    engine::Routine<> WaitForUserInput();
    // Scrolls content so that target is in view of viewRect.
    static void SnapTo(engine::ui::RectTransform& viewRect, engine::ui::RectTransform& content,
                       engine::ui::RectTransform& target);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnTutorialStarted(TutorialAsset& tutorial);
    bool subscribed_ = false;
};

}  // namespace dusk::tutorial
