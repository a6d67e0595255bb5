/*
 * Registers the component classes of the ability families with the platform's type registry, each
 * under a text name. The template argument picks the class and the string is its key, and here
 * each string is spelled exactly like its class. The calls do not use each other's results, so
 * their order carries no meaning within this function. The headers above supply the class
 * definitions that the template arguments refer to.
 */
#include "abilities/components/AreaStrikeComponents.h"
#include "abilities/components/AuraComponents.h"
#include "abilities/components/BloodIsAllComponent.h"
#include "abilities/components/BloodSeekerComponent.h"
#include "abilities/components/ChannelUltComponents.h"
#include "abilities/components/ExecuteComponent.h"
#include "abilities/components/FearComponent.h"
#include "abilities/components/MinionPassiveComponents.h"
#include "abilities/components/MinionUltComponents.h"
#include "abilities/components/MovementAbilityComponents.h"
#include "abilities/components/PassiveEffectComponents.h"
#include "abilities/components/StatPassiveComponents.h"
#include "abilities/components/TriggeredAttackComponents.h"
#include "battle/components/CounterAttackComponent.h"
#include "battle/components/DeathIsNotTheEndComponent.h"
#include "battle/components/TimeWalkComponent.h"
#include "battle/units/BloodlingComponents.h"
#include "battle/units/UnitPrefabs.h"

namespace dusk::battle {

void UnitPrefabs::RegisterAbilityFamilyTypes() {
    using platform::RegisterComponentType;
    // The compiler does not check the string against the class, so a typing slip or a class
    // renamed without its string still builds and only shows when the name is looked up. A new
    // component needs its header above and its own call here.
    RegisterComponentType<BleedComponent>("BleedComponent");
    RegisterComponentType<BloodLustComponent>("BloodLustComponent");
    RegisterComponentType<BlockEffectComponent>("BlockEffectComponent");
    RegisterComponentType<DisciplinedComponent>("DisciplinedComponent");
    RegisterComponentType<FireComponent>("FireComponent");
    RegisterComponentType<FrenzyComponent>("FrenzyComponent");
    RegisterComponentType<BatInfectiousBiteComponent>("BatInfectiousBiteComponent");
    RegisterComponentType<FireballComponent>("FireballComponent");
    RegisterComponentType<FireNovaComponent>("FireNovaComponent");
    RegisterComponentType<BearFuryComponent>("BearFuryComponent");
    RegisterComponentType<CannonadeComponent>("CannonadeComponent");
    RegisterComponentType<BloodSeekerComponent>("BloodSeekerComponent");
    RegisterComponentType<DeathIsNotTheEndComponent>("DeathIsNotTheEndComponent");
    RegisterComponentType<ExecuteComponent>("ExecuteComponent");
    RegisterComponentType<FearComponent>("FearComponent");
    // This name and the next differ by one letter but stand for two separate classes; swapping the
    // strings would compile and register each class under the other's name.
    RegisterComponentType<BloodlingsComponent>("BloodlingsComponent");
    RegisterComponentType<BloodlingComponent>("BloodlingComponent");
    RegisterComponentType<BloodIsAllComponent>("BloodIsAllComponent");
    RegisterComponentType<CounterAttackComponent>("CounterAttackComponent");
    RegisterComponentType<HealthBasedStatComponent>("HealthBasedStatComponent");
    RegisterComponentType<PanicComponent>("PanicComponent");
    RegisterComponentType<PassiveStatComponent>("PassiveStatComponent");
    RegisterComponentType<InspireComponent>("InspireComponent");
    RegisterComponentType<MarkedForDeathComponent>("MarkedForDeathComponent");
    RegisterComponentType<PredatorialComponent>("PredatorialComponent");
    RegisterComponentType<ProtectorsComponent>("ProtectorsComponent");
    RegisterComponentType<GreetMyLittleFriendComponent>("GreetMyLittleFriendComponent");
    RegisterComponentType<PounceComponent>("PounceComponent");
    RegisterComponentType<ReleaseTheFlamesComponent>("ReleaseTheFlamesComponent");
    RegisterComponentType<SelfRepairComponent>("SelfRepairComponent");
    RegisterComponentType<SwipeComponent>("SwipeComponent");
    RegisterComponentType<TauntComponent>("TauntComponent");
    RegisterComponentType<SanguineSlashComponent>("SanguineSlashComponent");
    // SpinnyDeathComponent, ThisIsDeathComponent and SpinToWinComponent are distinct types despite
    // their similar names, so each needs a call of its own.
    RegisterComponentType<SpinnyDeathComponent>("SpinnyDeathComponent");
    RegisterComponentType<ThisIsDeathComponent>("ThisIsDeathComponent");
    RegisterComponentType<SlamJamComponent>("SlamJamComponent");
    RegisterComponentType<SpinToWinComponent>("SpinToWinComponent");
    RegisterComponentType<SelfExplodeComponent>("SelfExplodeComponent");
    RegisterComponentType<TakeAimComponent>("TakeAimComponent");
    RegisterComponentType<TimeWalkComponent>("TimeWalkComponent");
    RegisterComponentType<PhaseComponent>("PhaseComponent");
    RegisterComponentType<RunningStartComponent>("RunningStartComponent");
}

}  // namespace dusk::battle
