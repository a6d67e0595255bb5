/*
 * Translates a Question and a styling into calls on the dialog's view. The two short forms pick a
 * styling and an alignment, hand over to the full form, and then settle the extra message. The
 * full form fills the parts, replaces the answer callback and activates the window, in that order,
 * and starts the accept countdown last. TutorialOverride is meant for a window that is already
 * open, because opening shows the close button and hides the pointer again.
 */
#include "ui/ConfirmationHelper.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

namespace dusk {

namespace {
// The view takes null to mean no placeholders. The pointer refers into the question's own
// optional, so it is valid only while that question lives.
const Question::Pairs* Placeholders(const std::optional<Question::Pairs>& pairs) {
    return pairs ? &*pairs : nullptr;
}
}  // namespace

void ConfirmationHelper::ShowQuestion(const Question& question) {
    ShowQuestion(question, defaultPopupStyle,
                 question.centered ? engine::TextAlign::Center : engine::TextAlign::Left);
    dusk::ConfirmationView* view = ConfirmationView.get();
    if (!view) return;
    const bool message = !question.extraMessageKey.empty();
    // Switched off explicitly when the key is empty, since an earlier question may have left the
    // message showing.
    view->ToggleMessageText(message);
    if (message)
        view->SetupMessageText(question.extraMessageKey, question.extraMessageSheet,
                               Placeholders(question.extraMessageReplaceKeys));
}

void ConfirmationHelper::ShowQuestion(const Question& question,
                                      const QuestionPopupStyling* styling) {
    ShowQuestion(question, styling ? *styling : defaultPopupStyle, engine::TextAlign::Center);
    if (dusk::ConfirmationView* view = ConfirmationView.get()) view->ToggleMessageText(false);
}

void ConfirmationHelper::ShowQuestion(const Question& q, const QuestionPopupStyling& styling,
                                      engine::TextAlign alignment) {
    dusk::ConfirmationView* view = ConfirmationView.get();
    if (!view) return;
    // Each part is toggled even when its key is empty, so that no title, text or button of the
    // previous question stays visible.
    view->ToggleTitle(!q.titleKey.empty());
    if (!q.titleKey.empty())
        view->SetupTitle(q.titleKey, styling.TitleGradient != GradientType::None,
                         GradientPreset(styling.TitleGradient), q.titleSheet,
                         Placeholders(q.titleReplaceKeys));
    view->ToggleQuestionText(!q.questionKey.empty());
    if (!q.questionKey.empty())
        view->SetupQuestionText(q.questionKey, q.questionSheet, Placeholders(q.questionReplaceKeys),
                                alignment);
    view->ToggleYesButton(!q.yesKey.empty());
    if (!q.yesKey.empty())
        view->SetupYesButton(q.yesKey, ButtonPreset(styling.YesButtonType), q.yesSheet,
                             Placeholders(q.yesReplaceKeys));
    view->ToggleNoButton(!q.noKey.empty());
    if (!q.noKey.empty())
        view->SetupNoButton(q.noKey, ButtonPreset(styling.NoButtonType), q.noSheet,
                            Placeholders(q.noReplaceKeys));
    // A countdown of the question this one replaces must not unlock the new accept button.
    view->CancelBlockAccept();
    // Makes both buttons pressable again, so it must come before BlockAccept, which locks the yes
    // button.
    view->SetAnswerEvent(q.answer);
    view->object().SetActive(true);
    // Comes after the yes button's setup, because the countdown takes whatever caption it finds as
    // the one to restore. Zero or a negative value starts no countdown.
    if (styling.blockAcceptForSeconds > 0) view->BlockAccept(styling.blockAcceptForSeconds);
}

void ConfirmationHelper::Close() {
    if (dusk::ConfirmationView* view = ConfirmationView.get()) view->object().SetActive(false);
}

void ConfirmationHelper::TutorialOverride(ConfirmationDisplayModel::ConfirmationTutorialType type,
                                          std::function<void()> yesOverride) {
    dusk::ConfirmationView* view = ConfirmationView.get();
    if (!view || type != ConfirmationDisplayModel::ConfirmationTutorialType::ConfirmationYes)
        return;
    if (view->CloseButton) view->CloseButton->object().SetActive(false);
    if (view->YesButtonTutorialPointer) view->YesButtonTutorialPointer->SetActive(true);
    // Runs beside the question's own answer instead of replacing it. A No uses up the one-shot
    // callback too, but does not call yesOverride.
    view->SetAdditionalAnswerEvent([yes = std::move(yesOverride)](bool wasYes) {
        if (wasYes && yes) yes();
    });
}

const std::string& ConfirmationHelper::GradientPreset(GradientType type) const {
    switch (type) {
        case GradientType::Ability:
            return AbilityGradient;
        case GradientType::Celebration:
            return CelebrationGradient;
        case GradientType::Defeated:
            return DefeatedGradient;
        case GradientType::Green:
            return GreenGradient;
        case GradientType::NewWave:
            return NewWaveGradient;
        // None and Yellow both end here. For None the name is still passed on, but SetupTitle is
        // told to switch the gradient off.
        default:
            return YellowGradient;
    }
}

const std::string& ConfirmationHelper::ButtonPreset(ButtonType type) const {
    switch (type) {
        case ButtonType::Green:
            return GreenButtonImage;
        case ButtonType::Red:
            return RedButtonImage;
        case ButtonType::Yellow:
            return YellowButtonImage;
        case ButtonType::Sky:
            return SkyButtonImage;
        case ButtonType::Purple:
            return PurpleButtonImage;
        // Blue lands here, as does any value outside the enum.
        default:
            return BlueButtonImage;
    }
}

}  // namespace dusk
