#pragma once
// A skin reward: the skin's picture.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class SkinObject;
struct RewardConfig;

class SkinRewardView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> Portrait;

    void UpdateData(const SkinObject* item, const RewardConfig& model);
};

}  // namespace dusk
