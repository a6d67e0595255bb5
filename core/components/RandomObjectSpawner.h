#pragma once
// Puts one of its prefabs, drawn uniformly, under itself when created.
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace dusk {

class RandomObjectSpawner : public engine::Behaviour {
  public:
    std::vector<std::string> objectsToSpawn;  // prefab names; an empty one spawns nothing

    void OnCreate() override;
};

}  // namespace dusk
