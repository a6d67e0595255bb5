#pragma once
// A plain misc cell: the face and nothing more.
#include "inventory/MiscPooledView.h"

namespace dusk {

class PreviewMiscPooledView : public MiscPooledView {};

}  // namespace dusk
