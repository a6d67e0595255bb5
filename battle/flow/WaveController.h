#pragma once
// Runs a campaign battle's waves: spawns each wave's enemies, follows the health left in the
// wave and in the battle's bosses, sends timed reinforcements in boss waves, picks the waves
// that carry a lootable enemy and asks for the victory screen after the last wave, once.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "battle/flow/BehaviourWithBattleContext.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/EnemySpawnController.h"
#include "core/types/EnemyType.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/Routine.h"

namespace dusk {
class ReinforcementsConfiguration;
}

namespace dusk::battle {

class VictoryView;
class WaveProgressView;
class WavePupupTextView;

class WaveController : public BehaviourWithBattleContext {
  public:
    static constexpr std::array<EnemyType, 3> bossTypes{
        EnemyType::HammerGuyBoss, EnemyType::HammerGuyFlamingBoss, EnemyType::Takon};

    const ReinforcementsConfiguration* reinforcementsConfig = nullptr;
    engine::Ref<WavePupupTextView> popupText;
    engine::Ref<VictoryView> victoryView;
    engine::Ref<WaveProgressView> progressView;
    engine::Ref<EnemySpawnController> spawner;
    float spawnCapRefresh = 1;  // game seconds before a spawn the cap refused is tried again
    double reinforcementTimestamp = 0;
    int32_t reinforcementCount = 0;
    double totalHealth = 0, currentHealth = 0;          // the wave's non-boss enemies
    double totalHealthBoss = 0, currentHealthBoss = 0;  // every boss of the battle
    int32_t enemyCount = 0;  // the current wave's own enemies spawned and still alive
    bool lootableEnemySpawnedThisWave = false;
    std::vector<int32_t> lootableEnemyWaveIndexes;  // zero-based
    // Raised once per battle after its last wave, for end panels other than the campaign's.
    static inline engine::StaticEvent<> OnWavesCompleted;

    static WaveController* Instance() { return _instance.get(); }
    static int Wave() { return *waveIndex_ + 1; }
    int currentWave() const { return Wave(); }
    static double HealthInWave();
    static bool BossWave() { return *bossWave_; }
    static int EnemiesLeftInWave();
    int wavesCount() const;
    static bool IsBoss(EnemyType type);

    // Seconds to the next reinforcement: no config never fills the timer.
    float ReinforcementTimer() const;
    // The share of the timer run; 0 while the timer is not positive, which sends nothing.
    static float ReinforcementProgress();

    // ceil(waves / 3), kept within 1..6.
    static int lootableEnemiesCount(int waves);
    int lootableEnemiesCount() const { return lootableEnemiesCount(wavesCount()); }
    bool lootableEnemyThisWave() const;
    bool IsLootableEnemy();
    int LootableEnemyRarity() const;
    // Gold (1) when the draw in [0, 100) is at most the gold chance, else blue (0).
    static int RarityOfDraw(int draw, int goldChance);
    void GenerateLootableEnemyWaveIndexes();

    // The 1-based wave; past the last one the victory screen is asked for.
    void StartWave(int wave);
    // Spawns the current wave, or its reinforcements, over several frames.
    engine::Routine<> Spawn(bool reinforcements);
    void OnEnemyDamaged(BattleEnemyController* sender, double damage);
    void OnEnemyDeath(BattleUnitController<BattleEnemy>* sender,
                      const UnitDeathArgs<BattleEnemy>& e);
    // Whether the victory screen was asked for in this battle.
    bool VictoryRequested() const { return victoryRequested_; }

    void OnCreate() override { _instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTick() override;

  private:
    void ShowProgress();
    void RequestVictory();
    // The wave is over once its own spawning is done and its counted enemies are dead.
    void EndWaveIfCleared();

    static inline engine::Ref<WaveController> _instance;
    // Kept after the battle scene ends: the defeat screens read them.
    static inline engine::ProcessValue<int32_t> waveIndex_;
    static inline engine::ProcessValue<bool> bossWave_;
    bool victoryRequested_ = false;
    bool spawning_ = false;       // the current wave's own spawn routine still runs
    int32_t waveRun_ = 0;         // changes with every wave: older routines stop
    int32_t spawnCallWave_ = -1;  // the wave index while a spawner call runs
    bool missedInCall_ = false;   // the spawner call raised the death of a catalogue miss
    std::unordered_map<const BattleEnemy*, int32_t> owners_;  // live enemy -> its wave index
};

}  // namespace dusk::battle
