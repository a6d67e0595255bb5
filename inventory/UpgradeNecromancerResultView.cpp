#include "inventory/UpgradeNecromancerResultView.h"

#include "core/text/NumberFilter.h"
#include "core/types/StatType.h"
#include "core/units/RankModifiersReference.h"
#include "engine/ui/Label.h"
#include "inventory/InventoryManager.h"
#include "inventory/views/ItemFace.h"
#include "ui/StyleGuide.h"

namespace dusk {

void UpgradeNecromancerResultView::OnTick() {
    BagObject* bag = NecromancerBag ? NecromancerBag.get() : InventoryManager::NecromancerBag();
    item = bag ? bag->GetItem(NecromancerID) : nullptr;
    if (!item) return;
    ItemFace::ShowRankPips(Ranks.get(), item->Rank + 1);
    engine::ui::Label* power = Power.get();
    const RankModifiersReference* modifiers = rankModifiers.get();
    if (power && modifiers)
        power->text =
            "+" +
            NumberFilter::Percent(modifiers->Value().SingleModifier(item->Rank + 1) - 1, false) +
            " " + StyleGuide::StatIconString(StatType::Power, 100);
}

}  // namespace dusk
