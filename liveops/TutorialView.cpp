/*
 * Plays one tutorial as a chain of coroutines. The manager's start event sets the chain off; for
 * each step it runs the set-up actions, shows the step view that the controller picks, waits, and
 * hides that view again. The wait hangs on one flag, _waitingForUserInput, which is cleared by the
 * step view's callback and by the manager's StepCompleted and StepSkipped events. The view listens
 * to the manager only while it is enabled, and disabling it stops its routines.
 */
#include "liveops/TutorialView.h"

#include <exception>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialController.h"
#include "liveops/TutorialManager.h"
#include "liveops/TutorialStepViews.h"

namespace dusk::tutorial {

namespace {
constexpr const char* kSkipRoutine = "ShowSkipWithDelay";
}

bool TutorialView::CanPlay() const {
    const TutorialController* c = _controller.get();
    const TutorialAsset* t = viewModel.Tutorial.get();
    return c && t && c->PopupClosed() && t->CanPlay();
}

void TutorialView::StartTutorial() {
    if (TutorialAsset* t = viewModel.Tutorial.get()) TutorialManager::StartTutorial(*t);
}

void TutorialView::StopTutorial() { StopAllRoutines(); }

void TutorialView::Continue() { _waitingForUserInput = false; }
void TutorialView::Skip() { _waitingForUserInput = false; }

// The start event carries whichever tutorial began; comparing addresses lets only the view that
// holds this very asset play it.
void TutorialView::OnTutorialStarted(TutorialAsset& tutorial) {
    if (&tutorial == viewModel.Tutorial.get())
        StartRoutine(TutorialCoroutine(), "TutorialCoroutine");
}

engine::Routine<> TutorialView::TutorialCoroutine() {
    // A tutorial that cannot play stays current with no step until something stops it.
    if (!CanPlay()) co_return;
    for (_stepIndex = 0; _stepIndex < static_cast<int>(viewModel.Steps.size()); ++_stepIndex) {
        // A copy, so that the three phases work on the same step even if the member changes during
        // a wait.
        const int index = _stepIndex;
        co_await SetupStep(index);
        co_await StepCoroutine(index);
        co_await CleanupStep(index);
    }
    // Set before the stop, because this view answers TutorialStopped by stopping all its routines,
    // this one included.
    if (TutorialAsset* t = viewModel.Tutorial.get()) t->completed = true;
    TutorialManager::StopTutorial();
}

engine::Routine<> TutorialView::SetupStep(int stepIndex) {
    // An action that throws also drops the actions after it, but the step itself is still shown.
    try {
        for (const auto& action : viewModel.Steps.at(static_cast<size_t>(stepIndex)).Before)
            if (action) action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("TutorialView: a step's set-up failed: ") + e.what());
    }
    if (TutorialController* c = _controller.get())
        if (engine::SceneObject* s = c->skip.get()) s->SetActive(false);
    // Started under a name so that CleanupStep can stop it.
    if (const TutorialAsset* t = viewModel.Tutorial.get(); t && t->AllowSkip)
        StartRoutine(ShowSkipWithDelay(), kSkipRoutine);
    co_await engine::NextFrame();
}

engine::Routine<> TutorialView::StepCoroutine(int stepIndex) {
    StepViewModel& model = viewModel.Steps.at(static_cast<size_t>(stepIndex));
    TutorialController* c = _controller.get();
    TutorialStepView* view = c ? c->GetTutorialStepView(model) : nullptr;
    if (!view) {
        engine::Log::Error("TutorialView: the scene has no view for the step");
        // Waits even without a view, so the tutorial does not rush past the step; Continue or a
        // skip moves it on.
        co_await WaitForUserInput();
        co_return;
    }
    // The view may be destroyed during the waits, so it is reached through this reference
    // afterwards, not through the raw pointer.
    engine::Ref<TutorialStepView> held = view;
    co_await view->Show(model.Display, [this] { Continue(); });
    co_await WaitForUserInput();
    if (TutorialStepView* v = held.get()) v->Hide(true);
}

engine::Routine<> TutorialView::CleanupStep(int /*stepIndex*/) {
    // A step finished before the delay has run out must not make the skip button pop up early in
    // the next one.
    StopRoutine(kSkipRoutine);
    co_await engine::NextFrame();
}

engine::Routine<> TutorialView::ShowSkipWithDelay() {
    co_await engine::Seconds(kSkipDelaySeconds);
    if (TutorialController* c = _controller.get())
        if (engine::SceneObject* s = c->skip.get()) s->SetActive(true);
}

engine::Routine<> TutorialView::WaitForUserInput() {
    _waitingForUserInput = true;
    while (_waitingForUserInput) co_await engine::NextFrame();
}

// Scrolls by measuring both heights in the viewport's space, where their difference does not
// depend on the current scroll. With content at 100, target at -300 and a viewport 600 high, y
// becomes 400 - 300 = 100. The first refresh brings the positions up to date before they are read.
void TutorialView::SnapTo(engine::ui::RectTransform& viewRect, engine::ui::RectTransform& content,
                          engine::ui::RectTransform& target) {
    engine::ui::UiSystem::Refresh();
    engine::Transform& space = viewRect.object().transform();
    const float yc = space.InverseTransformPoint(content.object().transform().position()).y;
    const float yt = space.InverseTransformPoint(target.object().transform().position()).y;
    content.SetAnchoredPosition(
        {content.anchoredPosition().x, yc - yt - 0.5f * viewRect.rect().size().y});
    engine::ui::UiSystem::Refresh();
}

void TutorialView::OnCreate() {
    Behaviour::OnCreate();
    _controller = object().GetComponent<TutorialController>();
}

void TutorialView::OnEnable() {
    Behaviour::OnEnable();
    TutorialManager* m = TutorialManager::Instance();
    if (!m || subscribed_) return;
    m->TutorialStarted.Add(this, &TutorialView::OnTutorialStarted);
    m->TutorialStopped.Add(this, &TutorialView::StopTutorial);
    m->StepCompleted.Add(this, &TutorialView::Continue);
    // A skip releases the wait here, whatever the step view does with the same event.
    m->StepSkipped.Add(this, &TutorialView::Continue);
    subscribed_ = true;
}

void TutorialView::OnDisable() {
    if (TutorialManager* m = TutorialManager::Instance(); m && subscribed_) {
        m->TutorialStarted.Remove(this, &TutorialView::OnTutorialStarted);
        m->TutorialStopped.Remove(this, &TutorialView::StopTutorial);
        m->StepCompleted.Remove(this, &TutorialView::Continue);
        m->StepSkipped.Remove(this, &TutorialView::Continue);
    }
    subscribed_ = false;
    // A tutorial cut off here does not reach the line that marks it completed.
    StopAllRoutines();
    Behaviour::OnDisable();
}

}  // namespace dusk::tutorial
