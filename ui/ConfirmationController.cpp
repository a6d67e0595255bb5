#include "ui/ConfirmationController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"

namespace dusk {

void ConfirmationController::OnCreate() {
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

void ConfirmationController::ShowQuestion(
    const std::string& titleKey, const std::string& questionKey, const std::string& yesKey,
    const std::string& noKey, Answer answer, bool centered, const std::string& extraMessageKey,
    const std::string& titleSheet, const std::string& questionSheet,
    const std::string& extraMessageSheet, const std::string& yesSheet, const std::string& noSheet,
    const Pairs* titleReplaceKeys, const Pairs* questionReplaceKeys, const Pairs* yesReplaceKeys,
    const Pairs* noReplaceKeys, const Pairs* extraMessageReplaceKeys) {
    if (ConfirmationHelper* h = Helper())
        h->ShowQuestion(titleKey, questionKey, yesKey, noKey, std::move(answer), centered,
                        extraMessageKey, titleSheet, questionSheet, extraMessageSheet, yesSheet,
                        noSheet, titleReplaceKeys, questionReplaceKeys, yesReplaceKeys,
                        noReplaceKeys, extraMessageReplaceKeys);
}

void ConfirmationController::ShowQuestion(
    const std::string& titleKey, const std::string& questionKey, const std::string& yesKey,
    const std::string& noKey, Answer answer, const QuestionPopupStyling* styling,
    const std::string& titleSheet, const std::string& questionSheet, const std::string& yesSheet,
    const std::string& noSheet, const Pairs* titleReplaceKeys, const Pairs* questionReplaceKeys,
    const Pairs* yesReplaceKeys, const Pairs* noReplaceKeys) {
    if (ConfirmationHelper* h = Helper())
        h->ShowQuestion(titleKey, questionKey, yesKey, noKey, std::move(answer), styling,
                        titleSheet, questionSheet, yesSheet, noSheet, titleReplaceKeys,
                        questionReplaceKeys, yesReplaceKeys, noReplaceKeys);
}

void ConfirmationController::Close() {
    if (ConfirmationController* c = instance.get()) c->helper.Close();
}

void ConfirmationController::TutorialOverride(
    ConfirmationDisplayModel::ConfirmationTutorialType type, std::function<void()> yesOverride) {
    if (ConfirmationHelper* h = Helper()) h->TutorialOverride(type, std::move(yesOverride));
}

}  // namespace dusk
