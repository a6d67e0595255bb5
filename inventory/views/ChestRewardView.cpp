/*
 * Fills a chest reward's tile from the chest and its reward settings.
 */
#include "inventory/views/ChestRewardView.h"

#include <string>

#include "core/rewards/RewardConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/ChestObject.h"

namespace dusk {

void ChestRewardView::UpdateData(const ChestObject* item, const RewardConfig& model) {
    // Without a chest the tile keeps its earlier content, amount and rank included.
    if (!item) return;
    if (Portrait) Portrait->SetSprite(item->ItemSprite);
    if (Amount) Amount->text = std::to_string(model.amount);
    ItemFace::ShowRank(Ranks, model.rank);
}

}  // namespace dusk
