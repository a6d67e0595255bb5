#include "battle/units/UnitPrefabs.h"

#include "battle/components/AttackComponent.h"
#include "battle/components/TargetProvider.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/CombatAnimator.h"
#include "battle/units/ProjectileController.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "platform/Json.h"

namespace dusk::battle {

namespace {
int Layer(const char* name) { return std::max(0, engine::PhysicsLayers::NameToLayer(name)); }

// An enemy's controller with the two aura marks of a lootable enemy, hidden until marked. The
// templates are laid out in world units: the lootable circle keeps the body's size (128 in the
// marks' own units) and the body grows to 135 of those.
void AddLootableMarks(engine::SceneObject& root, const UnitTemplateData& d) {
    auto& enemy = root.AddComponent<BattleEnemyController>();
    enemy.spriteRenderer = root.GetComponent<engine::SpriteRenderer>();
    enemy.lootableCircleRadius = d.bodyRadius;
    enemy.lootableBodyRadius = d.bodyRadius * 135.0f / 128.0f;
    const char* names[] = {"BlueLootableAura", "GoldLootableAura"};
    const char* sprites[] = {"battle/aura_blue", "battle/aura_gold"};
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& aura = root.CreateChild(names[i]);
        aura.AddComponent<engine::SpriteRenderer>().sprite = sprites[i];
        aura.SetActive(false);
        (i == 0 ? enemy.blueLootableAura : enemy.goldLootableAura) = &aura;
    }
}

// The necromancer's controller with the speed-boost effect drawn over it.
void AddSpeedBoostLook(engine::SceneObject& root) {
    auto& necromancer = root.AddComponent<BattleNecromancerController>();
    engine::SceneObject& boost = root.CreateChild("SpeedBoost");
    auto& animator = boost.AddComponent<engine::Animator>();
    animator.controller =
        &engine::Resources::Load<engine::AnimatorController>("battle/animators/SpeedBoost");
    necromancer.boostAnimator = &animator;
}

void Build(engine::SceneObject& root, const UnitTemplateData& d) {
    const bool necromancer = d.side == "Necromancer";
    const bool minion = necromancer || d.side == "Minions";
    root.name = d.name;
    root.layer = Layer(minion ? "minion" : "enemy");
    root.AddComponent<engine::Rigidbody>().mass = d.mass;
    root.AddComponent<engine::CircleCollider>().radius = d.bodyRadius;
    if (!d.sprite.empty()) root.AddComponent<engine::SpriteRenderer>().sprite = d.sprite;
    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller = &engine::Resources::Load<engine::AnimatorController>(d.animator);
    auto& combat = root.AddComponent<CombatAnimator>();
    combat.animator = &animator;
    auto& effects = root.AddComponent<StatusEffectsComponent>();
    effects._animator = &animator;
    auto& health = root.AddComponent<TargetableComponent>();
    health.selfType = minion ? LookUpType::Minions : LookUpType::Enemies;
    health.StatusEffects = &effects;
    if (minion)
        root.AddComponent<MinionMovement>();
    else
        root.AddComponent<EnemyMovement>();

    engine::SceneObject& reach = root.CreateChild("Attack");
    reach.layer = Layer("range");
    auto& circle = reach.AddComponent<engine::CircleCollider>();
    circle.isTrigger = true;
    auto& targeting = reach.AddComponent<BetterTargeting>();
    targeting.rangeCollider = &circle;
    targeting._selfTarget = &health;
    targeting.lookUpType = minion ? LookUpType::Enemies : LookUpType::Minions;
    targeting.layerMask = engine::PhysicsLayers::MaskOf(Layer(minion ? "enemy" : "minion"));
    AttackComponent* attack = nullptr;
    if (d.attack == "Area") {
        engine::SceneObject& blast = reach.CreateChild("Area");
        blast.layer = Layer("range");
        auto& area = blast.AddComponent<engine::CircleCollider>();
        area.isTrigger = true;
        area.radius = d.areaRadius;
        auto& aoe = reach.AddComponent<AOEAttackComponent>();
        aoe.areaOfEffect = &area;
        aoe.lookUpType = targeting.lookUpType;
        aoe.layerMask = targeting.layerMask;
        attack = &aoe;
    } else {
        attack = &reach.AddComponent<AttackComponent>();
        if (d.attack == "Ranged") attack->projectile = d.projectile;
    }
    attack->attackRange = d.attackRange;
    attack->animator = &combat;
    attack->targetProvider = &targeting;
    attack->_statusEffects = &effects;
    targeting.SetRange(d.attackRange);
    if (necromancer)
        AddSpeedBoostLook(root);
    else if (minion)
        root.AddComponent<BattleMinionController>();
    else
        AddLootableMarks(root, d);
}

void Build(engine::SceneObject& root, const ProjectileTemplateData& d) {
    const bool hitsMinions = d.side == "Minions";
    root.name = d.name;
    root.layer = Layer(hitsMinions ? "enemy projectile" : "minion projectile");
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.mass = 0.01f;
    auto& collider = root.AddComponent<engine::CircleCollider>();
    collider.radius = d.radius;
    collider.isTrigger = true;
    ProjectileController& p = d.burns ? root.AddComponent<FireBallProjectile>()
                                      : root.AddComponent<ProjectileController>();
    if (!d.sprite.empty()) {
        auto& sprite = root.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = d.sprite;
        p.spriteRenderer = &sprite;
    }
    p.speed = d.speed;
    p.targetType = hitsMinions ? LookUpType::Minions : LookUpType::Enemies;
    p.layerMask = engine::PhysicsLayers::MaskOf(Layer(hitsMinions ? "minion" : "enemy"));
    if (d.areaRadius > 0) {
        engine::SceneObject& blast = root.CreateChild("Area");
        blast.layer = Layer("range");
        auto& area = blast.AddComponent<engine::CircleCollider>();
        area.isTrigger = true;
        area.radius = d.areaRadius;
        p.areaOfEffect = &area;
    }
}
}  // namespace

void UnitPrefabs::Register(const UnitTemplateData& data) {
    engine::Prefabs::Register(data.name, [data](engine::SceneObject& root) { Build(root, data); });
}

void UnitPrefabs::Register(const ProjectileTemplateData& data) {
    engine::Prefabs::Register(data.name, [data](engine::SceneObject& root) { Build(root, data); });
}

void UnitPrefabs::RegisterAll() {
    BattleTemplates all;
    try {
        platform::json::Read(engine::Resources::ReadText(std::string(kAsset) + ".json"), all);
    } catch (const std::exception& e) {
        engine::Log::Error("battle templates not registered: {}", e.what());
        return;
    }
    for (const auto& p : all.projectiles) Register(p);
    for (const auto& u : all.units) Register(u);
}

}  // namespace dusk::battle
