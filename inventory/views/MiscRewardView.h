#pragma once
// A misc item reward: its picture, the amount, and for a consumable its duration in hours.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class MiscObject;
struct RewardConfig;

class MiscRewardView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Label> Amount;
    engine::Ref<engine::ui::Label> Hours;

    void UpdateData(const MiscObject* item, const RewardConfig& config);
};

}  // namespace dusk
