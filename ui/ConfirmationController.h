#pragma once
// The one entry point of the shared question dialog. The first controller lives for the whole
// run; one created later (its scene loaded again) destroys its own object.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "ui/ConfirmationHelper.h"

namespace dusk {

class ConfirmationController : public engine::Behaviour {
  public:
    using Pairs = ConfirmationHelper::Pairs;
    using Answer = ConfirmationHelper::Answer;
    using QuestionPopupStyling = ConfirmationHelper::QuestionPopupStyling;

    ConfirmationHelper helper;

    static ConfirmationController* Instance() { return instance.get(); }

    // Both forms do nothing (with a warning) when there is no controller.
    static void ShowQuestion(
        const std::string& titleKey, const std::string& questionKey, const std::string& yesKey,
        const std::string& noKey, Answer answer, bool centered = true,
        const std::string& extraMessageKey = {}, const std::string& titleSheet = {},
        const std::string& questionSheet = {}, const std::string& extraMessageSheet = {},
        const std::string& yesSheet = {}, const std::string& noSheet = {},
        const Pairs* titleReplaceKeys = nullptr, const Pairs* questionReplaceKeys = nullptr,
        const Pairs* yesReplaceKeys = nullptr, const Pairs* noReplaceKeys = nullptr,
        const Pairs* extraMessageReplaceKeys = nullptr);
    static void ShowQuestion(
        const std::string& titleKey, const std::string& questionKey, const std::string& yesKey,
        const std::string& noKey, Answer answer, const QuestionPopupStyling* styling,
        const std::string& titleSheet = {}, const std::string& questionSheet = {},
        const std::string& yesSheet = {}, const std::string& noSheet = {},
        const Pairs* titleReplaceKeys = nullptr, const Pairs* questionReplaceKeys = nullptr,
        const Pairs* yesReplaceKeys = nullptr, const Pairs* noReplaceKeys = nullptr);
    static void Close();
    static void TutorialOverride(ConfirmationDisplayModel::ConfirmationTutorialType type,
                                 std::function<void()> yesOverride);

    void OnCreate() override;

  private:
    static ConfirmationHelper* Helper();
    static inline engine::Ref<ConfirmationController> instance;
};

}  // namespace dusk
