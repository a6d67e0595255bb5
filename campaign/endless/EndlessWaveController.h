#pragma once
// The endless battle's waves: each one stronger by the configured growth, of a few enemy types
// drawn anew, each type an equal share of the wave's power split over its enemies; the next
// wave starts as soon as none of the mode's enemies is left alive. Each wave draws from a
// fresh generator (seeded in deterministic runs).
#include <cstdint>
#include <map>
#include <vector>

#include "battle/units/BattleEnemy.h"
#include "battle/units/BattleUnitController.h"
#include "campaign/endless/EndlessModeReference.h"
#include "core/units/EnemyConfig.h"
#include "core/units/EnemyConfigsReference.h"
#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk {

namespace battle {
class BattleEnemyController;
class EnemySpawnController;
class WaveProgressView;
class WavePupupTextView;
}  // namespace battle

class EndlessWaveController : public engine::Behaviour {
  public:
    using EnemyLookup = std::map<EnemyType, EnemyConfig>;

    engine::Ref<EndlessModeConfiguration> Configuration;
    std::vector<const EnemyConfigsReference*> EnemyConfiguration;
    float SpawnCapRefresh = 1;
    engine::Ref<battle::EnemySpawnController> Spawner;
    // Either may be absent.
    engine::Ref<battle::WavePupupTextView> PopupText;
    engine::Ref<battle::WaveProgressView> ProgressView;

    int32_t CurrentWave() const { return _waveIndex; }
    const EndlessModeReference& Settings() const;
    void StartWave();

    // The enemies of wave `wave`: std::out_of_range for a type without a record or more types
    // than spawns (the configuration refuses both on arrival).
    static std::vector<battle::BattleEnemy> ComposeWave(const EndlessModeReference& settings,
                                                        const EnemyLookup& lookup, int32_t wave,
                                                        engine::SystemRandom& random);
    // Every asset's local records by type, a later one replacing an earlier.
    static EnemyLookup BuildLookup(const std::vector<const EnemyConfigsReference*>& assets);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Routine<> Spawning(std::vector<battle::BattleEnemy> enemies);
    void OnEnemyDeath(battle::BattleUnitController<battle::BattleEnemy>* sender,
                      const battle::UnitDeathArgs<battle::BattleEnemy>& e);
    void OnEnemyDamaged(battle::BattleEnemyController* sender, double damage);
    void ShowProgress();

    int32_t _waveIndex = 0;
    int32_t _enemyCount = 0;
    double _totalHealth = 0;
    double _currentHealth = 0;
    EnemyLookup _enemyConfigLookup;
};

}  // namespace dusk
