#include "ui/PatchDialog.h"

#include <string>
#include <utility>

#include "core/types/CurrencyType.h"
#include "ui/GUIManager.h"
#include "ui/Question.h"
#include "ui/StyleGuide.h"

namespace dusk {

void PatchDialog::Ask(const char* questionKey, const char* yesKey, const char* noKey,
                      int bloodReward, std::function<void(bool)> answer) {
    Question q;
    q.questionKey = questionKey;
    q.questionSheet = "TextArea";
    q.questionReplaceKeys =
        Question::Pairs{{"amount", std::to_string(bloodReward)},
                        {"icon", StyleGuide::CurrencyIconString(CurrencyType::Blood, 150)}};
    q.yesKey = yesKey;
    q.noKey = noKey;
    q.centered = true;
    q.answer = std::move(answer);
    GUIManager::ShowQuestion(q);
}

void PatchDialog::Install() {
    static PatchDialog dialog;
    Register(&dialog);
}

}  // namespace dusk
