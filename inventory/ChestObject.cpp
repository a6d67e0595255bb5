/*
 * Extends the base item creation: for a selection chest it walks the GeneratorType values from 0
 * through Zapstein, so a type numbered after Zapstein is not offered until the loop bound moves.
 */
#include "inventory/ChestObject.h"

#include "inventory/IMinionModels.h"
#include "inventory/Item.h"
#include "inventory/Minion.h"

namespace dusk {

std::shared_ptr<Item> ChestObject::CreateItem(int rank, int level) const {
    auto item = ItemObject::CreateItem(rank, level);
    if (!Selection) return item;
    for (int t = 0; t <= static_cast<int>(GeneratorType::Zapstein); ++t) {
        const auto type = static_cast<GeneratorType>(t);
        if (type == GeneratorType::None || type == GeneratorType::BattleNecromancer) continue;
        if (IMinionModels::Get().MinionData(type, rank, level).Released())
            item->MinionsAvailable.push_back(type);
    }
    return item;
}

}  // namespace dusk
