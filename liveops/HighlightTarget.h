#pragma once
// An asset made only to name a tutorial target: its address is a key of the target registry.
#include "engine/Resources.h"

namespace dusk::tutorial {

class HighlightTarget : public engine::ConfigAsset {};

}  // namespace dusk::tutorial
