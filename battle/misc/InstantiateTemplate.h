#pragma once
// Spawns one effect when its object first runs and another when it is destroyed (never while
// its scene is being torn down).
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace dusk {

class InstantiateTemplate : public engine::Behaviour {
  public:
    std::string onCreated;  // prefab names
    std::string onDestroyed;
    bool overrideScale = false;
    engine::Vec3 overrideScaleValues{};

    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace dusk
