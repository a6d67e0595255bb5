#pragma once
// A spot that drops one pickup, drawn by weight, under `newParent`.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk {

class WeightedRandomSpawner : public engine::Behaviour {
  public:
    struct CurrencyWeight {
        float weight = 10;
        std::string currency;  // prefab name
    };

    engine::Ref<engine::SceneObject> newParent;
    std::vector<CurrencyWeight> objectsToSpawn;
    std::vector<engine::Ref<engine::SceneObject>> spawnedObjects;
    float totalWeight = 0;

    // The entry a draw of `r` in [0, totalWeight] picks: the first whose running sum reaches it.
    const CurrencyWeight* Pick(float r) const;
    void SpawnCurrency();
    // Destroys what was spawned, first to last.
    void DestroyLastCurrency();

    void OnEnable() override;
};

}  // namespace dusk
