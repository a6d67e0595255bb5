#pragma once
// An empty component: no fields and no behaviour.
#include "engine/Component.h"

namespace dusk {

class References : public engine::Component {};

}  // namespace dusk
