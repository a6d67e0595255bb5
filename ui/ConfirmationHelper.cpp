#include "ui/ConfirmationHelper.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

namespace dusk {

void ConfirmationHelper::ShowQuestion(
    const std::string& titleKey, const std::string& questionKey, const std::string& yesKey,
    const std::string& noKey, Answer answer, bool centered, const std::string& extraMessageKey,
    const std::string& titleSheet, const std::string& questionSheet,
    const std::string& extraMessageSheet, const std::string& yesSheet, const std::string& noSheet,
    const Pairs* titleReplaceKeys, const Pairs* questionReplaceKeys, const Pairs* yesReplaceKeys,
    const Pairs* noReplaceKeys, const Pairs* extraMessageReplaceKeys) {
    ShowQuestion(titleKey, questionKey, yesKey, noKey, std::move(answer), defaultPopupStyle,
                 centered ? engine::TextAlign::Center : engine::TextAlign::Left, titleSheet,
                 questionSheet, yesSheet, noSheet, titleReplaceKeys, questionReplaceKeys,
                 yesReplaceKeys, noReplaceKeys);
    dusk::ConfirmationView* view = ConfirmationView.get();
    if (!view) return;
    view->ToggleMessageText(!extraMessageKey.empty());
    if (!extraMessageKey.empty())
        view->SetupMessageText(extraMessageKey, extraMessageSheet, extraMessageReplaceKeys);
}

void ConfirmationHelper::ShowQuestion(const std::string& titleKey, const std::string& questionKey,
                                      const std::string& yesKey, const std::string& noKey,
                                      Answer answer, const QuestionPopupStyling* styling,
                                      const std::string& titleSheet,
                                      const std::string& questionSheet, const std::string& yesSheet,
                                      const std::string& noSheet, const Pairs* titleReplaceKeys,
                                      const Pairs* questionReplaceKeys, const Pairs* yesReplaceKeys,
                                      const Pairs* noReplaceKeys) {
    ShowQuestion(titleKey, questionKey, yesKey, noKey, std::move(answer),
                 styling ? *styling : defaultPopupStyle, engine::TextAlign::Center, titleSheet,
                 questionSheet, yesSheet, noSheet, titleReplaceKeys, questionReplaceKeys,
                 yesReplaceKeys, noReplaceKeys);
    if (dusk::ConfirmationView* view = ConfirmationView.get()) view->ToggleMessageText(false);
}

void ConfirmationHelper::ShowQuestion(const std::string& titleKey, const std::string& questionKey,
                                      const std::string& yesKey, const std::string& noKey,
                                      Answer answer, const QuestionPopupStyling& styling,
                                      engine::TextAlign alignment, const std::string& titleSheet,
                                      const std::string& questionSheet, const std::string& yesSheet,
                                      const std::string& noSheet, const Pairs* titleReplaceKeys,
                                      const Pairs* questionReplaceKeys, const Pairs* yesReplaceKeys,
                                      const Pairs* noReplaceKeys) {
    dusk::ConfirmationView* view = ConfirmationView.get();
    if (!view) return;
    view->ToggleTitle(!titleKey.empty());
    if (!titleKey.empty())
        view->SetupTitle(titleKey, styling.TitleGradient != GradientType::None,
                         GradientPreset(styling.TitleGradient), titleSheet, titleReplaceKeys);
    view->ToggleQuestionText(!questionKey.empty());
    if (!questionKey.empty())
        view->SetupQuestionText(questionKey, questionSheet, questionReplaceKeys, alignment);
    view->ToggleYesButton(!yesKey.empty());
    if (!yesKey.empty())
        view->SetupYesButton(yesKey, ButtonPreset(styling.YesButtonType), yesSheet, yesReplaceKeys);
    view->ToggleNoButton(!noKey.empty());
    if (!noKey.empty())
        view->SetupNoButton(noKey, ButtonPreset(styling.NoButtonType), noSheet, noReplaceKeys);
    // A countdown of the question this one replaces must not unlock the new accept button.
    view->CancelBlockAccept();
    view->SetAnswerEvent(std::move(answer));
    view->object().SetActive(true);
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
        default:
            return BlueButtonImage;
    }
}

}  // namespace dusk
