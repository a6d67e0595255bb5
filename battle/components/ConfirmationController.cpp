/*
 * Fills the scene's one question view with texts, buttons and an answer callback, then shows it.
 * The static calls reach the view through the instance that OnCreate registers.
 */
#include "battle/components/ConfirmationController.h"

#include "engine/SceneObject.h"
#include "ui/ConfirmationView.h"

namespace dusk::battle {

// The instance created last is the one the static calls use.
void ConfirmationController::OnCreate() { *_instance = this; }

void ConfirmationController::OnStart() {
    if (ConfirmationView* v = view.get()) v->object().SetActive(false);
}

void ConfirmationController::ShowQuestion(const std::string& titleKey,
                                          const std::string& questionKey, const std::string& yesKey,
                                          const std::string& noKey,
                                          std::function<void(bool)> answer, bool centered,
                                          const std::string& extraMessageKey) {
    ConfirmationController* c = Instance();
    ConfirmationView* v = c ? c->view.get() : nullptr;
    // The callback is dropped uncalled in this case, so a caller must not count on an answer.
    if (!v) return;
    v->SetupTitle(titleKey, false, "", "", nullptr);
    v->SetupQuestionText(questionKey, "", nullptr,
                         centered ? engine::TextAlign::Center : engine::TextAlign::Left);
    const bool extra = !extraMessageKey.empty();
    // Switched both ways, because the view is reused and may still show the line of the previous
    // question.
    v->ToggleMessageText(extra);
    if (extra) v->SetupMessageText(extraMessageKey, "", nullptr);
    v->SetupYesButton(yesKey, "", "", nullptr);
    const bool no = !noKey.empty();
    v->ToggleNoButton(no);
    if (no) v->SetupNoButton(noKey, "", "", nullptr);
    v->ArrangeButtons();
    // Set before the view appears, so that the first tap already finds its callback.
    v->SetAnswerEvent(std::move(answer));
    v->object().SetActive(true);
}

void ConfirmationController::Close() {
    ConfirmationController* c = Instance();
    // Hides the view without calling the answer callback.
    if (ConfirmationView* v = c ? c->view.get() : nullptr) v->object().SetActive(false);
}

}  // namespace dusk::battle
