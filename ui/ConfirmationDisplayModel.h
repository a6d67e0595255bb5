#pragma once
// Stand-in for the tutorial's confirmation step model until the tutorial is built: only the
// kind of step, which the step passes to the question dialog.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

class ConfirmationDisplayModel {
  public:
    enum class ConfirmationTutorialType : int32_t {
        None = 0,
        ConfirmationYes = 1,
    };
};
DUSK_ENUM(ConfirmationDisplayModel::ConfirmationTutorialType,
          "ConfirmationDisplayModel+ConfirmationTutorialType", None, ConfirmationYes)

}  // namespace dusk
