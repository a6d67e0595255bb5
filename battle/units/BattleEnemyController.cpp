/*
 * Adds to the common unit life cycle what enemies need: a live count per type, a health bar, loot
 * and its visuals, and a rule for when to stop walking. Enabling counts the enemy and subscribes
 * to its health component's damage event, and disabling undoes both. Each hit then moves the bar,
 * and a death is announced and may drop loot before the base class handles it.
 */
#include "battle/units/BattleEnemyController.h"

#include <stdexcept>

#include "battle/components/LootableEnemiesManager.h"
#include "battle/misc/CameraManager.h"
#include "battle/units/EnemyCount.h"
#include "battle/units/EnemyStandLine.h"
#include "core/events/EventManager.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/Reset.h"
#include "engine/fx/Camera.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace dusk::battle {

void BattleEnemyController::OnEnable() {
    BattleUnitController::OnEnable();
    // The type is remembered so that disabling takes away the same one that was added, even if the
    // data changes in between. An enemy without data counts as infantry.
    countedType_ = _data ? _data->type : EnemyType::Infantry;
    EnemyCount::Add(countedType_);
    counted_ = true;
    if (TargetableComponent* h = health.get())
        h->OnTakeDamage().Add(this, &BattleEnemyController::OnTakeDamage);
}

void BattleEnemyController::OnDisable() {
    BattleUnitController::OnDisable();
    // The flag keeps a second disable from lowering the count again.
    if (counted_) EnemyCount::Remove(countedType_);
    counted_ = false;
    if (TargetableComponent* h = health.get())
        h->OnTakeDamage().Remove(this, &BattleEnemyController::OnTakeDamage);
}

void BattleEnemyController::OnCreate() {
    AbilityUnitController::OnCreate();
    engine::ui::Canvas* bar = canvas.get();
    if (!bar || !bar->object().activeSelf()) return;
    engine::ui::Canvas* screen = *ScreenCanvasBase ? (*ScreenCanvasBase)() : nullptr;
    // Without a screen canvas there is no scale to fit the bar to, so it is hidden.
    if (!screen) {
        bar->object().SetActive(false);
        return;
    }
    CameraManager* cameras = CameraManager::Instance();
    if (engine::Camera* camera = cameras ? cameras->MainCamera.get() : nullptr)
        bar->worldCamera = camera;
    const engine::Vec3 s = bar->transform().localScale();
    const engine::Vec3 base = screen->transform().localScale();
    // A bar at 0.02 under a screen canvas at 0.5 ends at 0.02 * 0.5 * 100 = 1. The result replaces
    // the bar's own scale, so running this twice would multiply it twice.
    bar->transform().SetLocalScale({s.x * base.x * 100, s.y * base.y * 100, s.z * base.z * 100});
}

void BattleEnemyController::OnTakeDamage(ITargetable* /*sender*/, const TakeDamageInfo& e) {
    if (TakeDamage.HasSubscribers()) TakeDamage.Raise(this, e.damage);
    engine::ui::Slider* bar = healthProgress.get();
    // The data's health is the divisor, hence the test for more than 0; 30 left of 120 sets the
    // bar to 0.25.
    if (bar && bar->object().activeInTree() && _data && _data->Health() > 0)
        if (TargetableComponent* h = health.get())
            bar->SetValue(static_cast<float>(h->Health() / _data->Health()));
}

void BattleEnemyController::OnDeath() {
    // Without data no kill is announced, but a lootable enemy still reports its rarity and
    // position.
    if (_data) EventManager::ON_ENEMY_KILLED(*_data);
    if (isLootableEnemy)
        if (LootableEnemiesManager* loot = LootableEnemiesManager::Instance())
            loot->LootableEnemyKilled(lootableEnemyRarity, transform().position());
    BattleUnitController::OnDeath();
}

bool BattleEnemyController::ShouldStand() const {
    if (CannotWalk()) return true;
    if (!HoldsForTarget()) return false;
    // Up there nothing of the other side reaches it: a target in reach is no reason to stop, it
    // walks on down to where it can be answered. A channel still is. The line is asked first,
    // so a battle without one reads no position.
    const EnemyStandLine* line = EnemyStandLine::Active();
    // With the line at 4, an enemy at 5 walks on unless it channels, and one at exactly 4 stands.
    if (!line || !(health->Position().y > line->height)) return true;
    const AbilitySystem* a = abilitySystem.get();
    return a && a->IsChanneling();
}

void BattleEnemyController::SetLootableEnemyVisuals(bool lootable, int32_t rarity) {
    lootableEnemyRarity = rarity;
    isLootableEnemy = lootable;
    // Both auras go off first, so an enemy set up again with another rarity shows only the new
    // one.
    for (auto* aura : {blueLootableAura.get(), goldLootableAura.get()})
        if (aura) aura->SetActive(false);
    if (!lootable) return;
    auto* own = object().GetComponent<engine::CircleCollider>();
    if (own) own->radius = lootableCircleRadius;
    TargetableComponent* h = health.get();
    // The enemy's own collider is optional, but the targetable's must be a circle, because its
    // radius is set and its offset matched to the enemy's own below.
    auto* body = h ? dynamic_cast<engine::CircleCollider*>(h->Collider()) : nullptr;
    if (!body)
        throw std::logic_error("a lootable enemy's targetable needs a circle collider (" +
                               object().name + ")");
    body->radius = lootableBodyRadius;
    if (own) body->offset = own->offset;
    // Rarity 0 is blue, and every other value is gold.
    const bool blue = rarity == 0;
    if (engine::SceneObject* aura = (blue ? blueLootableAura : goldLootableAura).get())
        aura->SetActive(true);
    if (engine::SpriteRenderer* sprite = spriteRenderer.get())
        sprite->material = blue ? blueLootableMaterial.get() : goldLootableMaterial.get();
}

}  // namespace dusk::battle
