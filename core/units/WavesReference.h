#pragma once
// WavesReference: an asset holding a battle's list of waves.
#include <vector>

#include "battle/flow/Wave.h"
#include "engine/Resources.h"

namespace dusk {

class WavesReference : public engine::ConfigAsset {
  public:
    std::vector<Wave> data;
};

}  // namespace dusk
