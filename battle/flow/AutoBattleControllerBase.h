#pragma once
// What both generations' auto battle share: the battle's context, the switch kept in the
// preferences, the state-change event, and the summoning itself: once on, a card with summons
// left is picked, a random one and then the strongest in turn, and summoned just below the
// enemy nearest the necromancer, at most once a second of unscaled time.
#include "battle/flow/IAutoBattleController.h"
#include "economy/IAutoBattleState.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "online/AutoBattlePreference.h"

namespace dusk::battle {

class IBattleContext;
class ManaControllerBase;

class AutoBattleControllerBase : public engine::Behaviour,
                                 public IAutoBattleController,
                                 public IAutoBattleState {
  public:
    static constexpr const char* kPreferenceKey = kAutoBattlePreferenceKey;
    static constexpr double kSpawnInterval = 1;  // seconds of unscaled time between summons
    static constexpr float kAboveWithoutEnemies = 0.5f;
    static constexpr float kBelowEnemy = 0.3f;

    engine::Ref<engine::SceneObject> activeObj;  // shown while on
    engine::Ref<engine::SceneObject> maxYRef;    // its height is the highest summon height
    double lastSpawn = -1e300;                   // unscaled time of the last summon
    bool selectStrongest = false;

    // One switch, as the summon cards and the battle boosts see it.
    bool IsActive() const override { return _isActive; }
    // Writes the preference at once, shows the published controller's indicator and tells the
    // listeners.
    void SetActive(bool value) override;
    void ToggleAutoBattle() { SetActive(!_isActive); }
    engine::Event<>& AutoBattleStateChanged() override { return autoBattleStateChanged_; }
    // The scene's context, taken from the context provider on first read.
    IBattleContext* Context();
    // Selects the next card with summons left: random and strongest in turn.
    void NextMinion();
    // The necromancer's position, or the origin without one.
    engine::Vec3 ReferencePoint() const;
    engine::Vec3 SpawnPosition() const;

    void OnTick() override;

  protected:
    // The generation's published auto battle (this one by default) and the summon cards it
    // drives (none by default: nothing is summoned).
    virtual AutoBattleControllerBase* Published() { return this; }
    virtual ManaControllerBase* Mana() const { return nullptr; }
    void OnAutoBattleStateChanged() { autoBattleStateChanged_.Raise(); }
    IBattleContext* _context = nullptr;
    bool _isActive = false;

  private:
    engine::Event<> autoBattleStateChanged_;
};

}  // namespace dusk::battle
