#pragma once
// A minion fragment reward: picture, race icon, rank pips, rarity colours and the amount.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/views/ItemFace.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class MinionBaseValuesReference;
class MinionFragmentObject;
struct RewardConfig;

class FragmentRewardView : public engine::Behaviour {
  public:
    engine::Ref<MinionBaseValuesReference> MinionBase;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Image> Frame;
    engine::Ref<engine::ui::Label> AmountTMP;
    engine::Ref<engine::ui::Image> Types;
    engine::Ref<engine::SceneObject> Zombie;
    engine::Ref<engine::SceneObject> Skeletal;
    engine::Ref<engine::SceneObject> Ethereal;
    engine::Ref<engine::SceneObject> Vampiric;
    ItemFace::Groups Ranks;
    RarityColors colors;  // Uncommon, Rare, Epic, Legendary

    void UpdateData(const MinionFragmentObject* item, const RewardConfig& config);
};

}  // namespace dusk
