/*
 * OnEnable sums the weights, SpawnCurrency draws within that sum and remembers what it created,
 * and DestroyLastCurrency clears it all. Weights changed later count in the total only after the
 * next enable.
 */
#include "core/components/WeightedRandomSpawner.h"

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"

namespace dusk {

void WeightedRandomSpawner::OnEnable() {
    totalWeight = 0;
    for (const CurrencyWeight& w : objectsToSpawn) totalWeight += w.weight;
}

const WeightedRandomSpawner::CurrencyWeight* WeightedRandomSpawner::Pick(float r) const {
    float sum = 0;
    for (const CurrencyWeight& w : objectsToSpawn) {
        sum += w.weight;
        // With weights 10 and 30, a draw of 10 picks the first entry and 10.5 the second.
        if (r <= sum) return &w;
    }
    return nullptr;
}

void WeightedRandomSpawner::SpawnCurrency() {
    const CurrencyWeight* chosen = Pick(engine::Random::Range(0.0f, totalWeight));
    if (!chosen || chosen->currency.empty() || !newParent) return;
    engine::SceneObject& o = engine::Prefabs::Instantiate(
        chosen->currency, newParent->transform().position(), 0, newParent.get());
    spawnedObjects.emplace_back(&o);
}

void WeightedRandomSpawner::DestroyLastCurrency() {
    // Skips objects that are already gone.
    for (const auto& o : spawnedObjects)
        if (o) engine::Engine::Destroy(*o);
    spawnedObjects.clear();
}

}  // namespace dusk
