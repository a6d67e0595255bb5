#pragma once
// A plain fragment cell: the face and nothing more.
#include "inventory/MinionFragmentPooledView.h"

namespace dusk {

class PreviewMinionFragmentPooledView : public MinionFragmentPooledView {};

}  // namespace dusk
