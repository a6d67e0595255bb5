#pragma once
// A plain misc tile in previews: the face and nothing more.
#include "inventory/MiscButton.h"

namespace dusk {

class PreviewMiscButton : public MiscButton {};

}  // namespace dusk
