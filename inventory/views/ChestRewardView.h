#pragma once
// A chest reward: the chest's picture, the amount and its rank pips.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/views/ItemFace.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class ChestObject;
struct RewardConfig;

class ChestRewardView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> Background;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Label> Amount;
    ItemFace::Groups Ranks;

    void UpdateData(const ChestObject* item, const RewardConfig& model);
};

}  // namespace dusk
