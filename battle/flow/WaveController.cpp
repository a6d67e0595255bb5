/*
 * Drives a battle from one wave to the next. OnStart sums the boss health of the whole battle,
 * draws the loot waves and starts wave 1; StartWave resets the wave's counters and launches Spawn,
 * a routine that places enemies over several frames. Damage and death events then lower the health
 * totals and the enemy count, and either can start the following wave: damage once the bosses'
 * health is gone, a death once spawning is done and no counted enemy is left. waveRun_ stops
 * routines of earlier waves, and owners_ ties enemies to the wave they came from.
 */
#include "battle/flow/WaveController.h"
#include "battle/flow/ICampaignBattleContext.h"
#include "battle/units/EnemySpawnController.h"
#include "core/config/LootableEnemiesConfiguration.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/components/LootableEnemiesManager.h"
#include "battle/flow/BattleContext.h"
#include "battle/flow/VictoryView.h"
#include "battle/flow/WaveProgressView.h"
#include "battle/flow/WavePupupTextView.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "core/config/CampaignReinforcements.h"
#include "core/config/ReinforcementsConfiguration.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace dusk::battle {

namespace {
const std::vector<dusk::Wave>& NoWaves() {
    static const std::vector<dusk::Wave> none;
    return none;
}
// The waves of the battle the scene publishes (a campaign stage or a tomb), else the campaign's.
const std::vector<dusk::Wave>& WavesOf(ICampaignBattleContext* c) {
    if (IBattleContext* published = combat_v2::CombatContextProvider::Context())
        return published->Waves();
    return c ? c->Waves() : NoWaves();
}
// Null also while the manager exists but is not yet instantiated; callers treat that as a battle
// without loot.
LootableEnemiesManager* ReadyLootManager() {
    LootableEnemiesManager* m = LootableEnemiesManager::Instance();
    return m && m->instantiated ? m : nullptr;
}
}  // namespace

bool WaveController::IsBoss(EnemyType type) {
    return std::find(bossTypes.begin(), bossTypes.end(), type) != bossTypes.end();
}

double WaveController::HealthInWave() {
    const WaveController* c = Instance();
    return c ? c->totalHealth + c->totalHealthBoss : 0;
}

int WaveController::EnemiesLeftInWave() {
    const WaveController* c = Instance();
    return c ? c->enemyCount : 0;
}

int WaveController::wavesCount() const {
    return static_cast<int>(WavesOf(const_cast<WaveController*>(this)->Context()).size());
}

float WaveController::ReinforcementTimer() const {
    const ReinforcementsConfiguration* config = reinforcementsConfig;
    if (!config) return std::numeric_limits<float>::max();
    const CampaignReinforcements& r = config->Value();
    // With a base of 30, a decrease of 5 and a minimum of 10, two reinforcements sent give 20
    // seconds; five would give 5, so the minimum of 10 holds.
    return std::max(r.ReinforcementTimerMin,
                    r.ReinforcementTimer -
                        r.ReinforcementTimerDecrease * static_cast<float>(reinforcementCount));
}

float WaveController::ReinforcementProgress() {
    const WaveController* c = Instance();
    if (!c) return 0;
    const float timer = c->ReinforcementTimer();
    if (timer <= 0) return 0;
    return static_cast<float>((engine::Time::time() - c->reinforcementTimestamp) / timer);
}

// Adding 2 makes the integer division round up: 7 waves give 9 / 3 = 3, and 20 give 7, cut to 6.
// No waves still give 1, so the caller that draws indexes checks for that first.
int WaveController::lootableEnemiesCount(int waves) { return std::clamp((waves + 2) / 3, 1, 6); }

bool WaveController::lootableEnemyThisWave() const {
    return std::find(lootableEnemyWaveIndexes.begin(), lootableEnemyWaveIndexes.end(),
                     *waveIndex_) != lootableEnemyWaveIndexes.end();
}

// Asking has a side effect: the first true answer uses up the wave's mark, so call it once per
// enemy about to spawn. The first enemy asked for in a marked wave gets the loot, and StartWave
// clears the flag.
bool WaveController::IsLootableEnemy() {
    if (!ReadyLootManager() || !lootableEnemyThisWave() || lootableEnemySpawnedThisWave)
        return false;
    lootableEnemySpawnedThisWave = true;
    return true;
}

int WaveController::RarityOfDraw(int draw, int goldChance) { return draw <= goldChance ? 1 : 0; }

int WaveController::LootableEnemyRarity() const {
    const LootableEnemiesManager* m = ReadyLootManager();
    if (!m) return 0;
    int gold = 0;
    if (m->Configuration) {
        const auto& chance = m->Configuration->Value().Rarity_Chance_Percentage;
        if (chance) gold = chance->gold;
    }
    return RarityOfDraw(engine::Random::Range(0, 100), gold);
}

void WaveController::GenerateLootableEnemyWaveIndexes() {
    const int waves = wavesCount();
    if (waves <= 0) return;
    // Never more marks than waves, so the draw always ends.
    const auto wanted = static_cast<size_t>(std::min(lootableEnemiesCount(waves), waves));
    while (lootableEnemyWaveIndexes.size() < wanted) {
        const int index = engine::Random::Range(0, waves);
        if (std::find(lootableEnemyWaveIndexes.begin(), lootableEnemyWaveIndexes.end(), index) ==
            lootableEnemyWaveIndexes.end())
            lootableEnemyWaveIndexes.push_back(index);
    }
}

void WaveController::OnEnable() {
    BattleEnemyController::TakeDamage.Add(this, &WaveController::OnEnemyDamaged);
    BattleUnitController<BattleEnemy>::Died.Add(this, &WaveController::OnEnemyDeath);
}

void WaveController::OnDisable() {
    BattleEnemyController::TakeDamage.Remove(this, &WaveController::OnEnemyDamaged);
    BattleUnitController<BattleEnemy>::Died.Remove(this, &WaveController::OnEnemyDeath);
}

void WaveController::OnStart() {
    totalHealthBoss = 0;
    for (const dusk::Wave& w : WavesOf(Context()))
        for (const EnemySpawnDetail& d : w.enemies)
            if (d.enemy && IsBoss(d.enemy->Type())) totalHealthBoss += d.enemy->Health() * d.amount;
    currentHealthBoss = totalHealthBoss;
    if (ReadyLootManager()) GenerateLootableEnemyWaveIndexes();
    // Comes last: the first wave's spawning looks up the loot indexes, and its progress display
    // needs the boss totals.
    StartWave(1);
}

void WaveController::OnTick() {
    if (*bossWave_ && !victoryRequested_ && ReinforcementProgress() >= 1) StartRoutine(Spawn(true));
}

void WaveController::StartWave(int wave) {
    ++waveRun_;  // the spawning of the wave before ends with it
    spawning_ = false;
    const std::vector<dusk::Wave>& waves = WavesOf(Context());
    if (wave < 1 || static_cast<size_t>(wave) > waves.size()) {
        *bossWave_ = false;
        // waveIndex_ is left on the last wave here, so Wave() keeps reporting it after the battle
        // is won.
        RequestVictory();
        return;
    }
    *waveIndex_ = wave - 1;
    const dusk::Wave& current = waves[static_cast<size_t>(*waveIndex_)];
    totalHealth = 0;
    bool boss = false;
    // Bosses are left out, as OnStart already counted them: three soldiers of 100 and a boss of
    // 500 give a totalHealth of 300.
    for (const EnemySpawnDetail& d : current.enemies) {
        if (!d.enemy) continue;
        if (IsBoss(d.enemy->Type()))
            boss = true;
        else
            totalHealth += d.enemy->Health() * d.amount;
    }
    currentHealth = totalHealth;
    ShowProgress();
    if (WavePupupTextView* p = popupText.get()) p->ShowText(Wave());
    *bossWave_ = boss;
    if (boss) reinforcementTimestamp = engine::Time::time();
    reinforcementCount = 0;
    enemyCount = 0;
    lootableEnemySpawnedThisWave = false;
    // Set before the routine starts: killing the first enemy while others wait to spawn brings
    // enemyCount to 0, and only this flag then keeps the wave from ending.
    spawning_ = true;
    StartRoutine(Spawn(false));
}

engine::Routine<> WaveController::Spawn(bool reinforcements) {
    const int32_t run = waveRun_;
    const int32_t wave = *waveIndex_;
    if (reinforcements) {
        reinforcementTimestamp = engine::Time::time();
        ++reinforcementCount;
    }
    const std::vector<dusk::Wave>& waves = WavesOf(Context());
    std::vector<EnemySpawnDetail> details;
    if (static_cast<size_t>(wave) < waves.size()) {
        // A copy: the context may take a new wave list while this one still spawns.
        for (const EnemySpawnDetail& d : waves[static_cast<size_t>(wave)].enemies)
            if (!reinforcements || (d.enemy && !IsBoss(d.enemy->Type()))) details.push_back(d);
    }
    for (const EnemySpawnDetail& d : details) {
        if (!d.enemy) continue;
        for (int i = 0; i < d.amount; ++i) {
            // A mark drawn for a refused spawn waits for the retry.
            const bool lootable = IsLootableEnemy();
            const int rarity = lootable ? LootableEnemyRarity() : 0;
            for (;;) {
                EnemySpawnController* s = spawner.get();
                if (!s) break;
                // OnEnemyDeath reads these two while the spawner runs, so they are set before the
                // call, and the index returns to -1 right after, or later deaths would be taken
                // for misses.
                spawnCallWave_ = wave;
                missedInCall_ = false;
                const bool placed = s->SpawnEnemy(*d.enemy, lootable, rarity);
                spawnCallWave_ = -1;
                if (placed) {
                    // A miss may count as placed but is not registered, since its death has
                    // already been raised and nothing would bring enemyCount down again.
                    if (!missedInCall_ && s->LastSpawned()) {
                        owners_[s->LastSpawned().get()] = wave;
                        ++enemyCount;
                    }
                    break;
                }
                co_await engine::Seconds(spawnCapRefresh);
                // StartWave may have run during the wait; a changed waveRun_ means this list
                // belongs to an earlier wave.
                if (run != waveRun_) co_return;
            }
            co_await engine::EndOfFrame();
            if (run != waveRun_) co_return;
        }
    }
    // The enemies may all have died during the spawning, or none been placed, and then no further
    // death would end the wave. Reinforcements leave the flag alone, as it tracks the wave's own
    // spawning.
    if (!reinforcements) {
        spawning_ = false;
        EndWaveIfCleared();
    }
}

void WaveController::OnEnemyDamaged(BattleEnemyController* sender, double damage) {
    const BattleEnemy* data = sender ? sender->InitialData().get() : nullptr;
    if (data && IsBoss(data->type)) currentHealthBoss -= damage;
    currentHealth -= damage;
    ShowProgress();
    // The boss total spans the battle: with bosses of 1000 and 2000 in two waves, 2000 remain
    // after the first dies, so that wave ends by its enemy count instead.
    if (*bossWave_ && totalHealthBoss > 0 && currentHealthBoss <= 0) {
        reinforcementCount = 0;
        *bossWave_ = false;
        StartWave(Wave() + 1);
    }
}

void WaveController::OnEnemyDeath(BattleUnitController<BattleEnemy>*,
                                  const UnitDeathArgs<BattleEnemy>& e) {
    if (spawnCallWave_ >= 0) {
        // A catalogue miss inside the spawner: spawned and dead at once, in its wave.
        missedInCall_ = true;
        return;
    }
    const auto owner = owners_.find(e.UnitData.get());
    if (owner == owners_.end()) return;
    const bool ofThisWave = owner->second == *waveIndex_;
    owners_.erase(owner);
    // Damage may already have moved the battle on, so a late death from an earlier wave must not
    // touch the new count. After the last wave the index stays put, and victoryRequested_ does
    // this job.
    if (!ofThisWave || victoryRequested_) return;
    --enemyCount;
    EndWaveIfCleared();
}

void WaveController::EndWaveIfCleared() {
    if (!spawning_ && enemyCount <= 0 && !victoryRequested_) StartWave(Wave() + 1);
}

void WaveController::RequestVictory() {
    if (victoryRequested_) return;
    // Set before the calls below, so a handler that leads back here returns at once. The event is
    // raised even without a view.
    victoryRequested_ = true;
    if (VictoryView* v = victoryView.get()) v->Show();
    OnWavesCompleted.Raise();
}

void WaveController::ShowProgress() {
    if (WaveProgressView* p = progressView.get())
        p->_Update(Wave(), totalHealth, currentHealth, totalHealthBoss, currentHealthBoss);
}

}  // namespace dusk::battle
