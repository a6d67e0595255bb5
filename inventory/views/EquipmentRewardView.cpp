/*
 * Fills the equipment reward tile from two sources, the item for the slot name and sprites and the
 * reward model for rank, sprite index and amount, while ItemFace picks the portrait and draws the
 * pips.
 */
#include "inventory/views/EquipmentRewardView.h"

#include <array>

#include "core/rewards/RewardConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/EquipmentObject.h"
#include "platform/localization/Localization.h"

namespace dusk {

void EquipmentRewardView::UpdateData(const EquipmentObject* item, const RewardConfig& model) {
    if (!item) return;
    if (Type) {
        Type->SetEnabled(TypeEnabled);
        static constexpr std::array<const char*, 4> kTerms{"Equipment/Hood", "Equipment/Robe",
                                                           "Equipment/Staff", "Equipment/OffHand"};
        const int type = static_cast<int>(item->EquipmentType);
        // A term without a translation is shown as its key, for example "Equipment/Hood".
        if (TypeEnabled && type >= 0 && type < static_cast<int>(kTerms.size()))
            Type->text =
                platform::Localization::GetTranslation(kTerms[type]).value_or(kTerms[type]);
    }
    if (Portrait) Portrait->SetSprite(ItemFace::EquipmentPortrait(*item, model.spriteIndex));
    ItemFace::ShowRank(Ranks, model.rank, true);
    if (Frame) {
        // The order must follow the numeric values of the rarity, which serves as the index. That
        // rarity comes from the reward's rank, not from the item; a value outside 0 to 4 keeps the
        // current frame.
        const std::array<const std::string*, 5> frames{&Common, &Uncommon, &Rare, &Epic,
                                                       &Legendary};
        const int rarity = static_cast<int>(EquipmentObject::CurrentItemRarity(model.rank));
        if (rarity >= 0 && rarity < static_cast<int>(frames.size()))
            Frame->SetSprite(*frames[static_cast<size_t>(rarity)]);
    }
    if (Amount) Amount->text = model.amount > 0 ? std::to_string(model.amount) : std::string();
}

}  // namespace dusk
