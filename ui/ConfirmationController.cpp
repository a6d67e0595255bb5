/*
 * Forwards static calls to the helper of the one registered controller, so callers need no
 * reference to the dialog. OnCreate fills the static instance that the forwarders read, so a
 * question asked before then is dropped with a warning.
 */
#include "ui/ConfirmationController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"

namespace dusk {

void ConfirmationController::OnCreate() {
    // A duplicate returns before registering, so it neither replaces the instance nor is kept
    // across scene loads.
    if (instance && instance.get() != this) {
        engine::Engine::Destroy(object());
        return;
    }
    instance = this;
    engine::Scenes::KeepAcrossLoads(object());
}

ConfirmationHelper* ConfirmationController::Helper() {
    if (ConfirmationController* c = instance.get()) return &c->helper;
    engine::Log::Warning("ConfirmationController: no dialog to ask with");
    return nullptr;
}

void ConfirmationController::ShowQuestion(const Question& question) {
    if (ConfirmationHelper* h = Helper()) h->ShowQuestion(question);
}

void ConfirmationController::ShowQuestion(const Question& question,
                                          const QuestionPopupStyling* styling) {
    if (ConfirmationHelper* h = Helper()) h->ShowQuestion(question, styling);
}

void ConfirmationController::Close() {
    // Reads the instance directly, not through Helper, so closing without a dialog logs no
    // warning.
    if (ConfirmationController* c = instance.get()) c->helper.Close();
}

void ConfirmationController::TutorialOverride(
    ConfirmationDisplayModel::ConfirmationTutorialType type, std::function<void()> yesOverride) {
    if (ConfirmationHelper* h = Helper()) h->TutorialOverride(type, std::move(yesOverride));
}

}  // namespace dusk
