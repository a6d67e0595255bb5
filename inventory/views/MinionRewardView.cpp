/*
 * Fills the minion card tile: the item decides picture, race and rarity colours, while the reward
 * decides rank and level.
 */
#include "inventory/views/MinionRewardView.h"

#include <string>

#include "core/rewards/RewardConfig.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionCardObject.h"

namespace dusk {

void MinionRewardView::UpdateData(const MinionCardObject* item, const RewardConfig& config) {
    if (!item) return;
    if (Portrait) Portrait->SetSprite(item->ItemSprite);
    // The race is looked up even for GeneratorType None, but ShowRace ignores it then because show
    // is false.
    ItemFace::ShowRace({Types, Zombie, Skeletal, Ethereal, Vampiric},
                       item->GeneratorType != GeneratorType::None,
                       ItemFace::RaceOf(MinionBase.get(), item->GeneratorType));
    ItemFace::ShowRank(Ranks, config.rank);
    if (const std::optional<engine::Color> c = colors.Of(item->ItemRarity)) {
        if (Types) Types->color = *c;
        if (Frame) Frame->color = *c;
    }
    // A level of 0 or below gives an empty text.
    if (Level) Level->text = config.level > 0 ? std::to_string(config.level) : std::string();
}

}  // namespace dusk
