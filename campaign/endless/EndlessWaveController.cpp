/*
 * Runs an endless battle as a chain of waves that feed themselves. Creation builds the enemy
 * lookup and subscribes to the death and damage events, and the start opens the first wave. Each
 * wave is composed from the settings and a fresh generator, its health is summed for the progress
 * bar, and a routine hands the enemies to the spawner. Damage lowers the shared health figure, and
 * deaths lower the live count, which opens the next wave at zero.
 */
#include "campaign/endless/EndlessWaveController.h"

#include <cmath>
#include <stdexcept>

#include "battle/flow/WaveProgressView.h"
#include "battle/flow/WavePupupTextView.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/EnemySpawnController.h"
#include "engine/Log.h"

namespace dusk {

// Without a configuration the built-in defaults apply; they are static, so the returned reference
// stays valid after the call.
const EndlessModeReference& EndlessWaveController::Settings() const {
    static const EndlessModeReference defaults;
    return Configuration ? Configuration->Value() : defaults;
}

EndlessWaveController::EnemyLookup EndlessWaveController::BuildLookup(
    const std::vector<const EnemyConfigsReference*>& assets) {
    EnemyLookup lookup;
    for (const EnemyConfigsReference* asset : assets)
        if (asset)
            for (const EnemyConfig& c : asset->data.values) lookup.insert_or_assign(c.Type, c);
    return lookup;
}

std::vector<battle::BattleEnemy> EndlessWaveController::ComposeWave(
    const EndlessModeReference& settings, const EnemyLookup& lookup, int32_t wave,
    engine::SystemRandom& random) {
    // The upper bound of Next is exclusive, so the added 1 lets EnemyCountMax itself be drawn.
    const int32_t types = random.Next(settings.EnemyCountMin, settings.EnemyCountMax + 1);
    std::vector<EnemyType> candidates;
    for (const EnemySpawn& s : settings.EnemySpawns) candidates.push_back(s.Type);
    if (types > static_cast<int32_t>(candidates.size()))
        throw std::out_of_range("more enemy types than spawns");
    // Power compounds per wave: base 100 and growth 0.1 give 100 * 1.1 * 1.1 = 121 for wave 2.
    const double power = settings.PowerBase * std::pow(1 + settings.PowerGrowth, wave);
    std::vector<EnemyType> picked;
    for (int32_t i = 0; i < types; ++i) {
        const int at = random.Next(static_cast<int>(candidates.size()));
        picked.push_back(candidates[static_cast<size_t>(at)]);
        // Removing the drawn entry keeps the same spawn from being picked twice in one wave.
        candidates.erase(candidates.begin() + at);
    }
    std::vector<battle::BattleEnemy> enemies;
    for (EnemyType t : picked) {
        const int32_t n = settings.EnemySpawnAmount(t);
        const EnemyConfig& c = lookup.at(t);
        // Scales damage and health alike so that their sum equals the enemy's share. Power 240
        // over 2 types of 3 enemies is 40 each; base damage 4 and health 16 give k = 2, hence 8
        // and 32. Speed is not scaled.
        const double k = power / types / n / (c.BaseDamage + c.BaseHealth);
        for (int32_t i = 0; i < n; ++i)
            enemies.emplace_back(t, c.BaseDamage * k, c.BaseHealth * k, c.BaseMoveSpeed);
    }
    return enemies;
}

void EndlessWaveController::StartWave() {
    // Incremented before use, so the first wave is number 1.
    const int32_t wave = ++_waveIndex;
    engine::SystemRandom random;
    std::vector<battle::BattleEnemy> enemies =
        ComposeWave(Settings(), _enemyConfigLookup, wave, random);
    _totalHealth = 0;
    // Summed here because the list is moved into the routine below.
    for (const auto& e : enemies) _totalHealth += e.Health();
    _currentHealth = _totalHealth;
    if (battle::WavePupupTextView* banner = PopupText.get()) banner->ShowText(wave);
    ShowProgress();
    StartRoutine(Spawning(std::move(enemies)));
}

void EndlessWaveController::ShowProgress() {
    if (battle::WaveProgressView* bar = ProgressView.get())
        bar->_Update(_waveIndex, _totalHealth, _currentHealth, 0, 0);
}

// Takes the list by value: the routine outlives the call that starts it and must own what it
// iterates across waits.
engine::Routine<> EndlessWaveController::Spawning(std::vector<battle::BattleEnemy> enemies) {
    for (const battle::BattleEnemy& enemy : enemies) {
        while (!Spawner || !Spawner->SpawnEnemy(enemy)) co_await engine::Seconds(SpawnCapRefresh);
        // Counted only once the spawner has accepted the enemy; a refusal is retried after
        // SpawnCapRefresh seconds.
        ++_enemyCount;
        co_await engine::EndOfFrame();
    }
}

void EndlessWaveController::OnEnemyDeath(battle::BattleUnitController<battle::BattleEnemy>*,
                                         const battle::UnitDeathArgs<battle::BattleEnemy>&) {
    if (--_enemyCount <= 0) StartWave();
}

void EndlessWaveController::OnEnemyDamaged(battle::BattleEnemyController*, double damage) {
    _currentHealth -= damage;
    ShowProgress();
}

void EndlessWaveController::OnCreate() {
    _enemyConfigLookup = BuildLookup(EnemyConfiguration);
    battle::BattleUnitController<battle::BattleEnemy>::Died.Add(
        this, &EndlessWaveController::OnEnemyDeath);
    battle::BattleEnemyController::TakeDamage.Add(this, &EndlessWaveController::OnEnemyDamaged);
}

void EndlessWaveController::OnStart() { StartWave(); }

// Both events are static and outlive this object, so the handlers must come off here.
void EndlessWaveController::OnDestroy() {
    battle::BattleUnitController<battle::BattleEnemy>::Died.Remove(
        this, &EndlessWaveController::OnEnemyDeath);
    battle::BattleEnemyController::TakeDamage.Remove(this, &EndlessWaveController::OnEnemyDamaged);
}

}  // namespace dusk
