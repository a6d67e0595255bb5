#pragma once
// BloodRiteViewModel, BloodRiteView: stand-ins for the blood rite screen until it is built; the
// view keeps the model it was last given.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"

namespace dusk {

struct BloodRiteViewModel {
    int32_t bloodPerStage = 200;
    bool unlocked = false;
    int32_t stagesCleared = 0;
    int32_t stages = 0;
    // The save's own list, shared with the controller.
    std::shared_ptr<const std::vector<int32_t>> collected;
    int32_t kingdomIndex = 0;

    bool Collected(int32_t milestone) const {
        return collected &&
               std::find(collected->begin(), collected->end(), milestone) != collected->end();
    }
};

class BloodRiteView : public engine::Behaviour {
  public:
    BloodRiteViewModel model;
    // Stores the model and redraws.
    void SetData(BloodRiteViewModel value) {
        model = std::move(value);
        ++redraws;
    }
    int redraws = 0;
};

}  // namespace dusk
