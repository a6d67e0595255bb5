#pragma once
// A tutorial step that points at the question dialog's Yes button: its kind, which the step
// passes to the dialog.
#include <cstdint>

#include "platform/Record.h"
#include "ui/StepDisplayModel.h"

namespace dusk {

class ConfirmationDisplayModel : public StepDisplayModel {
  public:
    enum class ConfirmationTutorialType : int32_t {
        None = 0,
        ConfirmationYes = 1,
    };
    ConfirmationTutorialType type = ConfirmationTutorialType::None;
};
DUSK_ENUM(ConfirmationDisplayModel::ConfirmationTutorialType,
          "ConfirmationDisplayModel+ConfirmationTutorialType", None, ConfirmationYes)

}  // namespace dusk
