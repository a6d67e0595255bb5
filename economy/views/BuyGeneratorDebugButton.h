#pragma once
// On a test panel: adds one generator of its type, not free and with no parent.
#include "core/types/GeneratorType.h"
#include "engine/Behaviour.h"

namespace dusk {

class BuyGeneratorDebugButton : public engine::Behaviour {
  public:
    GeneratorType Type = GeneratorType::Zombie;

    void BuyGenerator();
};

}  // namespace dusk
