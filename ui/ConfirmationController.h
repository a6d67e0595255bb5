#pragma once
// The one entry point of the shared question dialog. The first controller lives for the whole
// run; one created later (its scene loaded again) destroys its own object.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "ui/ConfirmationHelper.h"
#include "ui/Question.h"

namespace dusk {

class ConfirmationController : public engine::Behaviour {
  public:
    using QuestionPopupStyling = ConfirmationHelper::QuestionPopupStyling;

    ConfirmationHelper helper;

    static ConfirmationController* Instance() { return instance.get(); }

    // Both forms do nothing (with a warning) when there is no controller.
    static void ShowQuestion(const Question& question);
    static void ShowQuestion(const Question& question, const QuestionPopupStyling* styling);
    static void Close();
    static void TutorialOverride(ConfirmationDisplayModel::ConfirmationTutorialType type,
                                 std::function<void()> yesOverride);

    void OnCreate() override;

  private:
    static ConfirmationHelper* Helper();
    static inline engine::Ref<ConfirmationController> instance;
};

}  // namespace dusk
