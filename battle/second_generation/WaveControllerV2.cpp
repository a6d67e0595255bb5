/*
 * Drives the waves by two conditions, the end of spawning and the count of living enemies: a wave
 * is cleared when spawning has ended and the count is down to 0, and whichever comes last calls
 * WaveCleared. StartWave resets the totals and starts SpawnRoutine, WaveCleared calls StartWave
 * with the next number, and a number past the list ends in OnWavesCompleted. The handlers are
 * subscribed from OnEnable to OnDisable, so deaths and damage outside that time are not counted.
 */
#include "battle/second_generation/WaveControllerV2.h"

#include <vector>

#include "battle/flow/IBattleContext.h"
#include "battle/flow/WaveProgressView.h"
#include "battle/flow/WavePupupTextView.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/EnemySpawner.h"

namespace dusk::combat_v2 {

void WaveControllerV2::OnEnable() {
    battle::BattleUnitController<battle::BattleEnemy>::Died.Add(this,
                                                                &WaveControllerV2::OnEnemyDied);
    battle::BattleEnemyController::TakeDamage.Add(this, &WaveControllerV2::OnEnemyDamaged);
}

void WaveControllerV2::OnDisable() {
    battle::BattleUnitController<battle::BattleEnemy>::Died.Remove(this,
                                                                   &WaveControllerV2::OnEnemyDied);
    battle::BattleEnemyController::TakeDamage.Remove(this, &WaveControllerV2::OnEnemyDamaged);
}

void WaveControllerV2::OnStart() {
    battle::IBattleContext* c = CombatContextProvider::Context();
    if (c && !c->Waves().empty()) {
        StartWave(1);
    } else {
        for (engine::Behaviour* view : {static_cast<engine::Behaviour*>(popupText.get()),
                                        static_cast<engine::Behaviour*>(progressView.get())})
            if (view) view->object().SetActive(false);
    }
}

// Takes a number counted from 1. Without a context, or with a number outside the list, it stops a
// running spawn and raises the completion unless that was done since the last wave began.
void WaveControllerV2::StartWave(int wave) {
    battle::IBattleContext* c = CombatContextProvider::Context();
    if (!c || wave < 1 || static_cast<size_t>(wave) > c->Waves().size()) {
        _spawning = false;
        ++_spawnRun;
        if (!_completed) {
            _completed = true;
            OnWavesCompleted.Raise();
        }
        return;
    }
    _completed = false;
    _waveIndex = wave - 1;
    _totalHealth = 0;
    // An entry of 3 enemies with 10 health and one of 1 with 50 make a total of 80; entries
    // without an enemy add nothing, as SpawnRoutine skips them too.
    for (const EnemySpawnDetail& d : c->Waves()[static_cast<size_t>(_waveIndex)].enemies)
        if (d.enemy) _totalHealth += d.enemy->Health() * d.amount;
    _currentHealth = _totalHealth;
    ShowProgress();
    if (battle::WavePupupTextView* p = popupText.get()) p->ShowText(CurrentWave());
    _enemyCount = 0;
    _spawning = true;
    // The new run number makes an earlier routine quit at its next resume, before it touches
    // _enemyCount or _spawning again.
    StartRoutine(SpawnRoutine(++_spawnRun));
}

engine::Routine<> WaveControllerV2::SpawnRoutine(int run) {
    battle::IBattleContext* c = CombatContextProvider::Context();
    if (!c) co_return;
    // A copy: the context may take a new wave list while this one still spawns.
    const std::vector<EnemySpawnDetail> details =
        c->Waves()[static_cast<size_t>(_waveIndex)].enemies;
    for (const EnemySpawnDetail& d : details) {
        if (!d.enemy) continue;
        for (int i = 0; i < d.amount; ++i) {
            while (_enemyCount >= enemyCap) {
                co_await engine::Seconds(spawnCapRefresh);
                if (run != _spawnRun) co_return;
            }
            // Counted before the spawn, so the cap check for the next enemy already includes this
            // one.
            ++_enemyCount;
            if (EnemySpawner* s = spawner.get()) s->SpawnEnemy(*d.enemy);
            co_await engine::EndOfFrame();
            if (run != _spawnRun) co_return;
        }
    }
    _spawning = false;
    // Every enemy may already have died (or never been built) while the last ones came in.
    if (_enemyCount <= 0) WaveCleared();
}

// _waveIndex counts from 0 and StartWave from 1: after index 0, which is wave 1, the next is 0 + 2
// = 2.
void WaveControllerV2::WaveCleared() { StartWave(_waveIndex + 2); }

void WaveControllerV2::OnEnemyDamaged(battle::BattleEnemyController*, double damage) {
    _currentHealth -= damage;
    ShowProgress();
}

void WaveControllerV2::ShowProgress() {
    if (battle::WaveProgressView* p = progressView.get())
        p->_Update(CurrentWave(), _totalHealth, _currentHealth, 0, 0);
}

void WaveControllerV2::OnEnemyDied(battle::BattleUnitController<battle::BattleEnemy>*,
                                   const battle::UnitDeathArgs<battle::BattleEnemy>&) {
    --_enemyCount;
    // Deaths while the wave still spawns only make room under the cap.
    if (!_spawning && _enemyCount <= 0) WaveCleared();
}

}  // namespace dusk::combat_v2
