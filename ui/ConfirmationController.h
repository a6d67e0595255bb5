#pragma once
// Stand-in for the shared question dialog until the UI framework is built: the last question
// asked and its answer callback, which the dialog calls with true for yes.
#include <functional>
#include <string>

#include "engine/Reset.h"

namespace dusk {

class ConfirmationController {
  public:
    ConfirmationController() = delete;
    struct Question {
        std::string titleKey, questionKey, yesKey, noKey;
        std::function<void(bool)> answer;
        bool centered = false;
    };
    static void ShowQuestion(Question question) { Last() = std::move(question); }
    static Question& Last() {
        static Question q;
        static const bool reset = engine::OnProcessReset([] { q = {}; });
        (void)reset;
        return q;
    }
};

}  // namespace dusk
