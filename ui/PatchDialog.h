#pragma once
// The patch news as the shared dialog asks them: the text from the "TextArea" sheet, centred,
// with the reward's amount and the blood icon in place of its placeholders.
#include <functional>

#include "core/patch/IPatchDialog.h"

namespace dusk {

class PatchDialog final : public IPatchDialog {
  public:
    void Ask(const char* questionKey, const char* yesKey, const char* noKey, int bloodReward,
             std::function<void(bool)> answer) override;

    // Registers the one dialog; the GUI manager's code does when the program starts.
    static void Install();
};

}  // namespace dusk
