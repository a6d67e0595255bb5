#pragma once
// Auto battle: once switched on, summons a card with summons left, a random one and then the
// strongest in turn, just below the enemy nearest the necromancer, at most once a second. The
// switch is kept in the preferences.
#include "battle/flow/AutoBattleControllerBase.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "online/AutoBattlePreference.h"

namespace dusk::engine::ui {
class Button;
}

namespace dusk::battle {

class ManaController;

class AutoBattleController : public AutoBattleControllerBase {
  public:
    static constexpr const char* kPreferenceKey = kAutoBattlePreferenceKey;
    static constexpr double kSpawnInterval = 1;  // seconds of unscaled time between summons
    static constexpr float kAboveWithoutEnemies = 0.5f;
    static constexpr float kBelowEnemy = 0.3f;

    engine::Ref<engine::SceneObject> activeObj;  // shown while on
    engine::Ref<engine::SceneObject> maxYRef;    // its height is the highest summon height
    engine::Ref<ManaController> manaController;
    engine::Ref<engine::ui::Button> _button;  // its own button when not set
    double lastSpawn = -1e300;                // unscaled time of the last summon
    bool selectStrongest = false;

    static AutoBattleController* Instance() { return instance_.get(); }

    bool IsActive() const override { return _isActive; }
    // Writes the preference at once and tells the listeners.
    void SetActive(bool value) override;
    void ToggleAutoBattle() { SetActive(!_isActive); }
    void NextMinion();
    // The necromancer's position, or the origin without one.
    engine::Vec3 ReferencePoint() const;
    engine::Vec3 SpawnPosition() const;

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

  private:
    static inline engine::Ref<AutoBattleController> instance_;
    bool _isActive = false;
};

}  // namespace dusk::battle
