#pragma once
// Gives every direct child with equal x and y scale that scale on z too.
#include "engine/Behaviour.h"

namespace dusk {

class FixChildrenScale : public engine::Behaviour {
  public:
    void Fix();
};

}  // namespace dusk
