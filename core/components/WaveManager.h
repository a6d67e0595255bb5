#pragma once
// The old wave spawner, kept only so scenes that still carry its data load; nothing runs it.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk {

class WaveManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> spawnAreas;
    std::vector<engine::Ref<engine::SceneObject>> spawnPoints;
    std::string mapTemplate;
    std::vector<std::string> enemyTemplates;
    std::vector<float> healthValues;
    int enemyMax = 20;
    bool firstSpawn = true;
    int tier = 1;
    int tierMax = 1;
    bool progressEnabled = true;
    std::vector<std::string> enemyQueue;
    std::vector<engine::Ref<engine::SceneObject>> spawned;
    std::vector<std::string> sampleMap;
};

}  // namespace dusk
