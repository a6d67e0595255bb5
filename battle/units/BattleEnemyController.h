#pragma once
// The opposing side's units and their spawner, which refuses to spawn at the live-enemy cap.
#include <functional>
#include <string>

#include "battle/units/BattleUnitController.h"
#include "engine/Math.h"
#include "engine/Reset.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::combat_v2 {
class EnemyTemplatesAsset;
}

namespace dusk::engine {
class Camera;
class Material;
class SpriteRenderer;
namespace ui {
class Canvas;
class Slider;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk::battle {

class BattleEnemyController : public AbilityUnitController<BattleEnemy> {
  public:
    engine::Ref<engine::ui::Canvas> canvas;  // the health bar's world-space canvas
    engine::Ref<engine::ui::Slider> healthProgress;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SceneObject> blueLootableAura, goldLootableAura;
    engine::Ref<engine::Material> blueLootableMaterial, goldLootableMaterial;
    bool isLootableEnemy = false;
    int32_t lootableEnemyRarity = 0;
    // The circles of a lootable enemy, in the template's units: the controller's own circle
    // and the targetable's body circle.
    float lootableCircleRadius = 128;
    float lootableBodyRadius = 135;

    // What the health bar needs of the battle screen: the base canvas of the screen canvas
    // that floating texts use (none outside a battle; the screen fills it in, and while unset
    // the bars stay hidden). The bars draw with the camera manager's camera.
    static inline engine::ProcessValue<std::function<engine::ui::Canvas*()>> ScreenCanvasBase;

    // The damage of every hit any enemy takes; the sender is that enemy's controller.
    static inline engine::StaticEvent<BattleEnemyController*, double> TakeDamage;

    void SetLootableEnemyVisuals(bool lootable, int32_t rarity);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnDeath() override;

  private:
    void OnTakeDamage(ITargetable* sender, const TakeDamageInfo& e);
    EnemyType countedType_ = EnemyType::Infantry;
    bool counted_ = false;
};

class IEnemySpawner {
  public:
    virtual ~IEnemySpawner() = default;
    virtual bool SpawnEnemy(const Enemy& enemy, engine::Vec2 position) = 0;
    virtual bool SpawnEnemy(const Enemy& enemy) = 0;
};

class EnemySpawnController : public engine::Behaviour, public IEnemySpawner {
  public:
    int32_t enemyCap = 25;
    engine::Ref<engine::Collider> spawnArea;
    engine::Ref<engine::SceneObject> container;
    const combat_v2::EnemyTemplatesAsset* _templateProvider = nullptr;

    void OnEnable() override;

    // False at the cap: nothing is spawned.
    bool SpawnEnemy(const Enemy& enemy, bool isLootableEnemy, int32_t lootableEnemyRarity);
    bool SpawnEnemy(const Enemy& enemy, engine::Vec2 position, bool isLootableEnemy,
                    int32_t lootableEnemyRarity);
    bool SpawnEnemy(const Enemy& enemy, engine::Vec2 position) override;
    bool SpawnEnemy(const Enemy& enemy) override;
    bool SpawnEnemy(const BattleEnemy& record);
    bool SpawnEnemy(const BattleEnemy& record, engine::Vec2 position);
    engine::Vec2 RandomSpawnPosition() const;
    // The record of the last enemy placed, so a caller can tell its death apart; null after
    // a catalogue miss.
    const std::shared_ptr<BattleEnemy>& LastSpawned() const { return lastSpawned_; }

  private:
    std::shared_ptr<BattleEnemy> lastSpawned_;
    bool Spawn(std::shared_ptr<BattleEnemy> record, engine::Vec2 position, bool lootable,
               int32_t rarity);
};

DUSK_COMPONENT(BattleEnemyController, (),
               (canvas, healthProgress, spriteRenderer, blueLootableAura, goldLootableAura,
                blueLootableMaterial, goldLootableMaterial, lootableCircleRadius,
                lootableBodyRadius))

}  // namespace dusk::battle
