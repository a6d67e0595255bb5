#pragma once
// An equipment reward: the slot's name, the picture variant, pips in the first group and the
// frame of the rank's rarity.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/views/ItemFace.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class EquipmentObject;
struct RewardConfig;

class EquipmentRewardView : public engine::Behaviour {
  public:
    bool TypeEnabled = false;
    engine::Ref<engine::ui::Label> Amount;
    engine::Ref<engine::ui::Label> Type;
    engine::Ref<engine::ui::Image> Frame;
    engine::Ref<engine::ui::Image> Portrait;
    ItemFace::Groups Ranks;
    // Frame sprites by rarity.
    std::string Common, Uncommon, Rare, Epic, Legendary;

    void UpdateData(const EquipmentObject* item, const RewardConfig& model);
};

}  // namespace dusk
