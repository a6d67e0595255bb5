#pragma once
// Runs a battle's waves: spawns each wave's enemies under a cap on living enemies, follows the
// wave's remaining health, starts the next wave once every enemy of the wave was spawned and
// died, and announces the end of the last one, once.
#include <cstdint>

#include "battle/units/BattleEnemy.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleUnitController.h"
#include "battle/units/UnitDeathArgs.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::battle {
class WaveProgressView;
class WavePupupTextView;
}  // namespace dusk::battle

namespace dusk::combat_v2 {

class EnemySpawner;

class WaveControllerV2 : public engine::Behaviour {
  public:
    engine::Ref<battle::WavePupupTextView> popupText;
    engine::Ref<battle::WaveProgressView> progressView;
    engine::Ref<EnemySpawner> spawner;
    float spawnCapRefresh = 1;
    int32_t enemyCap = 80;

    static inline engine::StaticEvent<> OnWavesCompleted;

    int CurrentWave() const { return _waveIndex + 1; }
    static int Wave() { return _instance ? _instance->CurrentWave() : 0; }
    static double HealthInWave() { return _instance ? _instance->_totalHealth : 0; }
    double CurrentHealth() const { return _currentHealth; }
    int EnemyCount() const { return _enemyCount; }

    void StartWave(int wave);

    void OnCreate() override { _instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

  private:
    engine::Routine<> SpawnRoutine(int run);
    // The wave is over: the next one starts, or after the last the completion is announced.
    void WaveCleared();
    void OnEnemyDied(battle::BattleUnitController<battle::BattleEnemy>*,
                     const battle::UnitDeathArgs<battle::BattleEnemy>&);
    void OnEnemyDamaged(battle::BattleEnemyController*, double damage);
    void ShowProgress();

    static inline engine::Ref<WaveControllerV2> _instance;
    int32_t _waveIndex = 0;
    double _totalHealth = 0;
    double _currentHealth = 0;
    int32_t _enemyCount = 0;
    bool _spawning = false;   // the current wave still has enemies to spawn
    int _spawnRun = 0;        // the spawn routine of an earlier StartWave stops when it changes
    bool _completed = false;  // OnWavesCompleted was raised since the last wave started
};

}  // namespace dusk::combat_v2
