#pragma once
// MinionListReference: an asset holding a list of minion models.
#include <vector>

#include "battle/flow/Minion.h"
#include "engine/Resources.h"

namespace dusk {

class MinionListReference : public engine::ConfigAsset {
  public:
    std::vector<Minion> data;
};

}  // namespace dusk
