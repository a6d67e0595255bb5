#pragma once
// Stand-in for one research record until research is built: the tiers the audio manager reads
// when a purchase is announced.
#include <cstdint>

namespace dusk {

class ResearchModifier {
  public:
    int32_t tier = 0;     // tiers bought, 0 to tierMax
    int32_t tierMax = 0;  // number of tiers
};

}  // namespace dusk
