#pragma once
// A minion card reward: background, picture, race icon of the minion kind, rank pips, rarity
// colours and the level.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/views/ItemFace.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class MinionBaseValuesReference;
class MinionCardObject;
struct RewardConfig;

class MinionRewardView : public engine::Behaviour {
  public:
    engine::Ref<MinionBaseValuesReference> MinionBase;
    engine::Ref<engine::ui::Image> Background;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Image> Frame;
    engine::Ref<engine::ui::Label> Level;
    engine::Ref<engine::ui::Image> Types;
    engine::Ref<engine::SceneObject> Zombie;
    engine::Ref<engine::SceneObject> Skeletal;
    engine::Ref<engine::SceneObject> Ethereal;
    engine::Ref<engine::SceneObject> Vampiric;
    ItemFace::Groups Ranks;
    RarityColors colors;

    void UpdateData(const MinionCardObject* item, const RewardConfig& config);
};

}  // namespace dusk
