/*
 * Fills the fragment reward tile, taking picture, race and rarity from the item and rank and
 * amount from the reward, with ItemFace drawing the race icon and pips.
 */
#include "inventory/views/FragmentRewardView.h"

#include <string>

#include "core/rewards/RewardConfig.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionFragmentObject.h"

namespace dusk {

void FragmentRewardView::UpdateData(const MinionFragmentObject* item, const RewardConfig& config) {
    if (!item) return;
    if (Portrait) Portrait->SetSprite(item->ItemSprite);
    // With GeneratorType None the item's own race counts, and All hides the race image. Any other
    // generator type shows the image, with the race looked up in MinionBase.
    const bool ownRace = item->GeneratorType == GeneratorType::None;
    const bool show = !ownRace || item->RaceType != RaceType::All;
    const RaceType race =
        ownRace ? item->RaceType : ItemFace::RaceOf(MinionBase.get(), item->GeneratorType);
    ItemFace::ShowRace({Types, Zombie, Skeletal, Ethereal, Vampiric}, show, race);
    ItemFace::ShowRank(Ranks, config.rank);
    if (const std::optional<engine::Color> c = colors.Of(item->ItemRarity)) {
        if (Types) Types->color = *c;
        if (Frame) Frame->color = *c;
    }
    if (AmountTMP) AmountTMP->text = std::to_string(config.amount);
}

}  // namespace dusk
