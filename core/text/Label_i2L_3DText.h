#pragma once
// A localized label placed in the game world (the engine's label serves both).
#include "core/text/Label_i2L.h"

namespace dusk {

class Label_i2L_3DText : public Label_i2L {};

}  // namespace dusk
