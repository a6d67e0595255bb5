#pragma once
// A plain fragment tile in previews: the face and nothing more.
#include "inventory/MinionFragmentButton.h"

namespace dusk {

class PreviewMinionFragmentButton : public MinionFragmentButton {};

}  // namespace dusk
