#pragma once
// Shows the one child object that stands for a race (an item stat's race mark, for one), and
// hides the others.
#include <map>
#include <vector>

#include "core/types/RaceType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

struct RaceDetails {
    RaceType Type = RaceType::All;
    engine::Ref<engine::SceneObject> Template;  // the child shown for that race
};

class RaceTypeController : public engine::Behaviour {
  public:
    RaceType Race = RaceType::All;
    std::vector<RaceDetails> raceDetails;
    std::map<RaceType, engine::Ref<engine::SceneObject>> raceLookup;

    // Shows the race's child now (the controller does it every frame as well).
    void Apply();

    void OnCreate() override;
    void OnTick() override { Apply(); }

  private:
    void Index();
    bool indexed_ = false;
};

}  // namespace dusk
