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

// Every requirement slot counts at least its amount of fodder cards of its rank and of its
// minion (any minion for the generic card, or always with anyMinion), as the requirement cards
// count them.
bool FodderCovers(const BagObject& requirements, const BagObject& fodder,
                  const ItemDatabaseObject* database, bool anyMinion);

void FillRequirementCards(engine::SceneObject& area, const BagObject& bag, std::string_view prefab,
                          ItemDatabaseObject* database, BagObject* fodderBag);

}  // namespace dusk
