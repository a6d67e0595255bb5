#pragma once
// The popup that offers to bring the necromancer back: the first time for a rewarded ad, then
// for blood, up to the configured count; it pushes the enemies near the necromancer away and
// refills the summon cards. The battle is paused with its animations while it shows.
#include <cstdint>

#include "battle/second_generation/RespawnConfig.h"
#include "engine/Ref.h"
#include "ui/Popup.h"

namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk::battle {
class BattleNecromancerController;
class IBattleContext;
class ManaControllerBase;
}  // namespace dusk::battle

namespace dusk::combat_v2 {

class RespawnViewV2 : public Popup {
  public:
    engine::Ref<battle::ManaControllerBase> manaController;  // reads as null once destroyed
    engine::Ref<engine::ui::Button> adsBtn;
    engine::Ref<engine::ui::Button> bloodBtn;
    engine::Ref<engine::ui::Label> bloodCostTMP;
    uint32_t layerMask = 0;  // the layers the push searches
    bool _waitingResult = false;
    engine::Ref<battle::BattleNecromancerController> _battleNecromancerController;
    battle::IBattleContext* _context = nullptr;
    RespawnConfig _config;
    int32_t _respawns = 0;

    void NecromancerDied(battle::BattleNecromancerController* necromancer,
                         const RespawnConfig& config);
    // True on both respawn buttons, false on the give-up button.
    void OnInput(bool respawn);
    void Respawn();
    void Push();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;

  private:
    void ShowCost();
    void GiveUp();
    void AdFinished();
    void AdFailed();
    void StopWaiting();
    bool AdShown() const;
    bool pausedBattle_ = false;
};

}  // namespace dusk::combat_v2
