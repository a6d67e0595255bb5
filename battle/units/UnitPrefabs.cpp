#include "battle/units/UnitPrefabs.h"

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/components/ChainEffect.h"
#include "abilities/components/LightningChainComponent.h"
#include "abilities/components/PossessorComponents.h"
#include "abilities/components/ProjectileSpawnPositionComponent.h"
#include "abilities/components/PyrogheistBlazingCometComponent.h"
#include "abilities/components/PyrogheistBornInFlamesComponent.h"
#include "abilities/components/PyrogheistFireBallComponent.h"
#include "abilities/components/PyrogheistFireBallProjectile.h"
#include "abilities/components/PyrogheistFlamethrowerComponent.h"
#include "abilities/components/RangedAutoAttackComponent.h"
#include "abilities/components/SoulCatcherComponents.h"
#include "abilities/components/WitchDoctorChainHealComponent.h"
#include "abilities/components/WitchDoctorHealComponent.h"
#include "abilities/components/WitchDoctorMagicMushroomsComponent.h"
#include "abilities/components/WitchDoctorSoulLinkComponent.h"
#include "abilities/components/ZapsteinComponents.h"
#include "abilities/effects/StatusEffectsComponent.h"
#include "abilities/framework/AbilityAnimationForwarder.h"
#include "abilities/framework/AbilitySystem.h"
#include "abilities/framework/EnemyAbilitySystem.h"
#include "battle/components/AOEAttackComponent.h"
#include "battle/components/AttackComponent.h"
#include "battle/components/BetterTargeting.h"
#include "battle/components/EffectBase.h"
#include "battle/components/EnemyLookAtTarget.h"
#include "battle/components/EnemyMovement.h"
#include "battle/components/ExplsionAttackComponent.h"
#include "battle/components/LookAtTarget.h"
#include "battle/components/MinionMovement.h"
#include "battle/components/MovementComponent.h"
#include "battle/components/ParticleRunOnEnable.h"
#include "battle/components/SplashView.h"
#include "battle/components/TargetProvider.h"
#include "battle/components/TargetableComponent.h"
#include "battle/components/TargetingComponent.h"
#include "battle/misc/ColliderFitterComponent.h"
#include "battle/misc/OutOfMapComponent.h"
#include "battle/misc/PositionRendererSorter.h"
#include "battle/misc/ZOrdering.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/units/CombatAnimator.h"
#include "battle/units/FireBallProjectile.h"
#include "battle/units/ProjectileController.h"
#include "core/components/TrailWidthScaler.h"
#include "core/units/PositionProvider.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/fx/Material.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "inventory/ConditionalEquipment.h"
#include "inventory/ReskinAnimation.h"

namespace dusk::battle {

namespace {
// Souls fly to the soul catchers from where each enemy fell.
void SoulOnEnemyDied(BattleUnitController<BattleEnemy>* /*unit*/,
                     const UnitDeathArgs<BattleEnemy>& death) {
    SoulCatcherEssenceDistributor::OnEnemyDied(death.DeathPosition);
}
}  // namespace

void UnitPrefabs::RegisterComponentTypes() {
    using platform::RegisterComponentType;
    RegisterComponentType<CombatAnimator>("CombatAnimator");
    RegisterComponentType<StatusEffectsComponent>("StatusEffectsComponent");
    RegisterComponentType<TargetableComponent>("TargetableComponent");
    RegisterComponentType<MinionMovement>("MinionMovement");
    RegisterComponentType<EnemyMovement>("EnemyMovement");
    RegisterComponentType<BetterTargeting>("BetterTargeting");
    RegisterComponentType<TargetingComponent>("TargetingComponent");
    RegisterComponentType<AttackComponent>("AttackComponent");
    RegisterComponentType<AOEAttackComponent>("AOEAttackComponent");
    RegisterComponentType<ExplsionAttackComponent>("ExplsionAttackComponent");
    RegisterComponentType<ProjectileController>("ProjectileController");
    RegisterComponentType<FireBallProjectile>("FireBallProjectile");
    RegisterComponentType<BattleMinionController>("BattleMinionController");
    RegisterComponentType<BattleNecromancerController>("BattleNecromancerController");
    RegisterComponentType<ReskinAnimation>("ReskinAnimation");
    RegisterComponentType<ConditionalEquipment>("ConditionalEquipment");
    RegisterComponentType<BattleEnemyController>("BattleEnemyController");
    RegisterComponentType<AbilitySystem>("AbilitySystem");
    RegisterComponentType<EnemyAbilitySystem>("EnemyAbilitySystem");
    RegisterComponentType<AbilityAnimationForwarder>("AbilityAnimationForwarder");
    RegisterComponentType<AutoAttackComponent>("AutoAttackComponent");
    RegisterComponentType<RangedAutoAttackComponent>("RangedAutoAttackComponent");
    RegisterComponentType<ProjectileSpawnPositionComponent>("ProjectileSpawnPositionComponent");
    RegisterComponentType<LightningChainComponent>("LightningChainComponent");
    RegisterComponentType<ChainEffect>("ChainEffect");
    RegisterComponentType<WitchDoctorHealComponent>("WitchDoctorHealComponent");
    RegisterComponentType<WitchDoctorChainHealComponent>("WitchDoctorChainHealComponent");
    RegisterComponentType<WitchDoctorMagicMushroomsComponent>("WitchDoctorMagicMushroomsComponent");
    RegisterComponentType<WitchDoctorSoulLinkComponent>("WitchDoctorSoulLinkComponent");
    RegisterComponentType<PyrogheistFireBallComponent>("PyrogheistFireBallComponent");
    RegisterComponentType<PyrogheistFireBallProjectile>("PyrogheistFireBallProjectile");
    RegisterComponentType<PyrogheistFlamethrowerComponent>("PyrogheistFlamethrowerComponent");
    RegisterComponentType<PyrogheistBlazingCometComponent>("PyrogheistBlazingCometComponent");
    RegisterComponentType<PyrogheistBornInFlamesComponent>("PyrogheistBornInFlamesComponent");
    RegisterComponentType<ZapsteinAutoComponent>("ZapsteinAutoComponent");
    RegisterComponentType<ZapsteinOverchargeComponent>("ZapsteinOverchargeComponent");
    RegisterComponentType<ZapsteinBlownFuseComponent>("ZapsteinBlownFuseComponent");
    RegisterComponentType<ZapsteinConductorCoilsComponent>("ZapsteinConductorCoilsComponent");
    RegisterComponentType<ZapsteinPoweredPunchComponent>("ZapsteinPoweredPunchComponent");
    RegisterComponentType<SoulCatcherEssenceEaterComponent>("SoulCatcherEssenceEaterComponent");
    RegisterComponentType<SoulCatcherAutoComponent>("SoulCatcherAutoComponent");
    RegisterComponentType<SoulCatcherGlutComponent>("SoulCatcherGlutComponent");
    RegisterComponentType<SoulCatcherDeathlyDepartureComponent>(
        "SoulCatcherDeathlyDepartureComponent");
    RegisterComponentType<SoulCatcherNetherworldUnleashedComponent>(
        "SoulCatcherNetherworldUnleashedComponent");
    RegisterComponentType<PossessorPossessComponent>("PossessorPossessComponent");
    RegisterComponentType<PossessorAutoComponent>("PossessorAutoComponent");
    RegisterComponentType<PossessorFireAtWillComponent>("PossessorFireAtWillComponent");
    RegisterComponentType<PossessorHugeBallsComponent>("PossessorHugeBallsComponent");
    RegisterComponentType<PossessorProjectile>("PossessorProjectile");
    RegisterComponentType<PossessorProjectileWithBounce>("PossessorProjectileWithBounce");
    SoulCatcherEssenceDistributor::SetDeathSource(
        {[] { BattleUnitController<BattleEnemy>::Died.Add(&SoulOnEnemyDied); },
         [] { BattleUnitController<BattleEnemy>::Died.Remove(&SoulOnEnemyDied); }});
    RegisterComponentType<EffectBase>("EffectBase");
    RegisterComponentType<SplashView>("SplashView");
    RegisterComponentType<ParticleRunOnEnable>("ParticleRunOnEnable");
    RegisterComponentType<LookAtTarget>("LookAtTarget");
    RegisterComponentType<EnemyLookAtTarget>("EnemyLookAtTarget");
    RegisterComponentType<misc::OutOfMapComponent>("OutOfMapComponent");
    RegisterComponentType<misc::PositionRendererSorter>("PositionRendererSorter");
    RegisterComponentType<misc::ZOrdering>("ZOrdering");
    RegisterComponentType<misc::ColliderFitterComponent>("ColliderFitterComponent");
    RegisterComponentType<TrailWidthScaler>("TrailWidthScaler");
}

platform::PrefabLoadResult UnitPrefabs::RegisterAll() {
    platform::RegisterEngineComponentTypes();
    RegisterComponentTypes();
    RegisterAbilityFamilyTypes();
    return platform::LoadPrefabFolder(engine::Resources::Root() / kFolder);
}

}  // namespace dusk::battle
