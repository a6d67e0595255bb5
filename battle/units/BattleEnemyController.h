#pragma once
// The enemy unit controller: besides a minion's, it keeps the live enemy count, shows a health
// bar, reports every hit through a static event and marks lootable enemies with an aura.
#include <cstdint>
#include <functional>

#include "abilities/framework/IUnitController.h"
#include "battle/units/AbilityUnitController.h"
#include "battle/units/BattleEnemy.h"
#include "engine/Reset.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Material;
class SpriteRenderer;
namespace ui {
class Canvas;
class Slider;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk::battle {

class BattleEnemyController : public AbilityUnitController<BattleEnemy>, public IUnitController {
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

    LookUpType Side() const override { return LookUpType::Enemies; }
    void SetLootableEnemyVisuals(bool lootable, int32_t rarity);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnDeath() override;
    bool ShouldStand() const override;

  private:
    void OnTakeDamage(ITargetable* sender, const TakeDamageInfo& e);
    EnemyType countedType_ = EnemyType::Infantry;
    bool counted_ = false;
};

DUSK_COMPONENT(BattleEnemyController, (),
               (canvas, healthProgress, spriteRenderer, blueLootableAura, goldLootableAura,
                blueLootableMaterial, goldLootableMaterial, lootableCircleRadius,
                lootableBodyRadius))

}  // namespace dusk::battle
