#pragma once
// A currency reward: the currency's picture and the amount.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

struct RewardConfig;

class CurrencyRewardView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Label> Amount;

    // No reward: nothing changes.
    void UpdateData(const RewardConfig* config);
};

}  // namespace dusk
