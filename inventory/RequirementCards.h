#pragma once
// Requirement cards for a bag of placeholder cards: one tile per slot, built from a tile prefab
// under an area whose old tiles go first. The armory's upgrade view and the quick-upgrade rows
// share it.
#include <string_view>

namespace dusk {

namespace engine {
class SceneObject;
}
class BagObject;
class ItemDatabaseObject;

void FillRequirementCards(engine::SceneObject& area, const BagObject& bag, std::string_view prefab,
                          ItemDatabaseObject* database, BagObject* fodderBag);

}  // namespace dusk
