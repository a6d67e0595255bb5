#pragma once
// BattlePassTierView, BattlePassRewardView: one tier row of the pass screen, with its number,
// the lock over a tier not reached, and its free and premium rewards. A reward is claimable
// once its tier is reached (the premium one only with the pass), shows its mark until claimed
// and its collected mark after; pressing it claims it through the manager.
#include <cstdint>
#include <optional>

#include "core/rewards/RewardConfig.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui
namespace dusk::quest {
class RewardView;
}

namespace dusk::battle_pass {

class BattlePassRewardView : public engine::Behaviour {
  public:
    enum class RewardType : int32_t { Free = 0, Premium = 1 };

    RewardType Type = RewardType::Free;
    engine::Ref<quest::RewardView> Reward;
    engine::Ref<engine::SceneObject> Collected, Notification, Lock;

    void SetModel(int tier, std::optional<RewardConfig> model);
    const std::optional<RewardConfig>& Model() const;
    bool Claimable() const;
    bool Claimed() const;
    void PressedButton();

    void OnCreate() override;
    void OnTick() override;

  private:
    engine::Ref<engine::ui::Button> _button;
    int _tier = 0;
};

class BattlePassTierView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Locked;
    engine::Ref<engine::ui::Label> Tier;
    engine::Ref<BattlePassRewardView> FreeReward, PremiumReward;

    void SetModel(int tier, std::optional<RewardConfig> freeReward,
                  std::optional<RewardConfig> premiumReward);
    int tier() const { return _tier; }
    void OnTick() override;

  private:
    int _tier = 0;
};

}  // namespace dusk::battle_pass
