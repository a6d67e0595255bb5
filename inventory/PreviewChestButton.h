#pragma once
// A plain chest tile in previews: the face and nothing more.
#include "inventory/ChestButton.h"

namespace dusk {

class PreviewChestButton : public ChestButton {};

}  // namespace dusk
