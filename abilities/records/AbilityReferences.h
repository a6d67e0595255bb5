/*
 * Gives each ability record type a named asset class, so that an asset kind written as text can be
 * tied to a C++ type. The classes add nothing of their own: binding, overwriting and printing come
 * from AbilityReferenceData, and the template argument is the whole definition. Loaders in
 * AbilityReferenceKinds.cpp repeats each class name as a string key and uses the class for its
 * Record alias. A new kind therefore needs its record reachable through AbilityRecords.h, a class
 * here and an entry there.
 */
#pragma once
// The ability assets, one class per record kind: AbilityAbilityPyrogheistBlazingCometReference,
// AbilityAbilityPyrogheistBornInFlamesReference, AbilityAbilityPyrogheistFlamethrowerReference,
// AbilityPossessorAutoReference, AbilityPossessorFireAtWillReference,
// AbilityPossessorHugeBallsReference, AbilityPossessorPossessReference,
// AbilityPyrogheistFireBallReference, AbilityZapsteinBlownFuseReference,
// AbilityZapsteinConductorCoilsReference, AbilityZapsteinOverchargeReference,
// AbilityZapsteinPoweredPunchReference, AutoAttackAbilityReference, BearFuryReference,
// BleedReference, BlockReference, BloodIsAllReference, BloodlingAbilityReference,
// BloodlingsAbilityReference, BloodLustReference, BloodSeekerReference, CannonadeReference,
// ChainHealReference, CounterAttackReference, DeathIsNotTheEndReference, DisciplinedReference,
// ExecuteReference, FearReference, FireballReference, FireNovaReference, FireReference,
// FrenzyAbilityReference, GreetMyLittleFriendReference, HealReference, HealthBasedStatReference,
// InfectiousBiteReference, InspireReference, MagicMushroomsReference, MarkedForDeathReference,
// PanicReference, PassiveStatReference, PhaseShiftReference, PounceReference, PredatorialReference,
// ProtectorsReference, ReleaseTheFlamesReference, RunningStartReference, SanguineSlashReference,
// SelfExplodeReference, SelfRepairReference, SlamJamReference, SoulCatcherAutoReference,
// SoulCatcherDeathlyDepartureReference, SoulCatcherEssenceEaterReference, SoulCatcherGlutReference,
// SoulCatcherNetherworldUnleashedReference, SoulLinkReference, SpinnyDeathReference,
// SpinToWinReference, SwipeReference, TakeAimReference, TauntReference, ThisIsDeathReference,
// TimeWalkAbilityReference.
#include "abilities/records/AbilityRecords.h"
#include "abilities/records/AbilityReferenceData.h"

namespace dusk::abilities {

// The doubled "Ability" belongs to the asset class only; the record is
// AbilityPyrogheistBlazingComet. The same spelling is a key in Loaders, so renaming the class
// means changing that table too, and changing the key means that lists naming the old kind no
// longer load.
class AbilityAbilityPyrogheistBlazingCometReference
    : public AbilityReferenceData<::dusk::abilities::AbilityPyrogheistBlazingComet> {};
class AbilityAbilityPyrogheistBornInFlamesReference
    : public AbilityReferenceData<::dusk::abilities::AbilityPyrogheistBornInFlames> {};
class AbilityAbilityPyrogheistFlamethrowerReference
    : public AbilityReferenceData<::dusk::abilities::AbilityPyrogheistFlamethrower> {};
// A record type used here must derive from Ability, because ability() returns the record as an
// Ability&. It must be copyable, because Overwrite edits a copy and assigns it back only after the
// checks pass, and its members must be described, because AbilityValueError walks them.
class AbilityPossessorAutoReference
    : public AbilityReferenceData<::dusk::abilities::AbilityPossessorAuto> {};
class AbilityPossessorFireAtWillReference
    : public AbilityReferenceData<::dusk::abilities::AbilityPossessorFireAtWill> {};
class AbilityPossessorHugeBallsReference
    : public AbilityReferenceData<::dusk::abilities::AbilityPossessorHugeBalls> {};
class AbilityPossessorPossessReference
    : public AbilityReferenceData<::dusk::abilities::AbilityPossessorPossess> {};
// Spelled FireBall with a capital B, in both asset and record. It is a separate kind from
// FireballReference below, whose record is ::dusk::Fireball, so the two names are not
// interchangeable in a list.
class AbilityPyrogheistFireBallReference
    : public AbilityReferenceData<::dusk::abilities::AbilityPyrogheistFireBall> {};
class AbilityZapsteinBlownFuseReference
    : public AbilityReferenceData<::dusk::abilities::AbilityZapsteinBlownFuse> {};
class AbilityZapsteinConductorCoilsReference
    : public AbilityReferenceData<::dusk::abilities::AbilityZapsteinConductorCoils> {};
class AbilityZapsteinOverchargeReference
    : public AbilityReferenceData<::dusk::abilities::AbilityZapsteinOvercharge> {};
class AbilityZapsteinPoweredPunchReference
    : public AbilityReferenceData<::dusk::abilities::AbilityZapsteinPoweredPunch> {};
// Records come from three namespaces: dusk, dusk::abilities and dusk::battle. The leading :: fixes
// the exact one, where an unqualified name would be searched for in dusk::abilities first and
// could pick up a different type of the same name.
class AutoAttackAbilityReference : public AbilityReferenceData<::dusk::AutoAttackAbility> {};
class BearFuryReference : public AbilityReferenceData<::dusk::battle::BearFury> {};
class BleedReference : public AbilityReferenceData<::dusk::abilities::Bleed> {};
// The record is BlockModifier, not a type called Block, so a record's name cannot be worked out
// from its asset class.
class BlockReference : public AbilityReferenceData<::dusk::BlockModifier> {};
class BloodIsAllReference : public AbilityReferenceData<::dusk::BloodIsAll> {};
class BloodlingAbilityReference : public AbilityReferenceData<::dusk::BloodlingAbility> {};
// Differs from BloodlingAbilityReference by one letter, and so do the two records and the two keys
// in Loaders. A slip between them still compiles but loads the other record type.
class BloodlingsAbilityReference : public AbilityReferenceData<::dusk::BloodlingsAbility> {};
class BloodLustReference : public AbilityReferenceData<::dusk::abilities::BloodLust> {};
class BloodSeekerReference : public AbilityReferenceData<::dusk::battle::BloodSeeker> {};
class CannonadeReference : public AbilityReferenceData<::dusk::battle::Cannonade> {};
class ChainHealReference : public AbilityReferenceData<::dusk::battle::ChainHeal> {};
class CounterAttackReference : public AbilityReferenceData<::dusk::CounterAttack> {};
class DeathIsNotTheEndReference : public AbilityReferenceData<::dusk::DeathIsNotTheEnd> {};
class DisciplinedReference : public AbilityReferenceData<::dusk::Disciplined> {};
class ExecuteReference : public AbilityReferenceData<::dusk::Execute> {};
// Here "Ability" is in the record's name and not in the asset's, while FrenzyAbilityReference has
// it in both.
class FearReference : public AbilityReferenceData<::dusk::FearAbility> {};
class FireballReference : public AbilityReferenceData<::dusk::Fireball> {};
class FireNovaReference : public AbilityReferenceData<::dusk::FireNova> {};
// Fire, Fireball and FireNova are three record types with a kind each, and of these only Fire
// lives in dusk::battle.
class FireReference : public AbilityReferenceData<::dusk::battle::Fire> {};
class FrenzyAbilityReference : public AbilityReferenceData<::dusk::FrenzyAbility> {};
class GreetMyLittleFriendReference : public AbilityReferenceData<::dusk::GreetMyLittleFriend> {};
class HealReference : public AbilityReferenceData<::dusk::battle::Heal> {};
class HealthBasedStatReference : public AbilityReferenceData<::dusk::HealthBasedStat> {};
class InfectiousBiteReference : public AbilityReferenceData<::dusk::InfectiousBite> {};
class InspireReference : public AbilityReferenceData<::dusk::battle::Inspire> {};
class MagicMushroomsReference : public AbilityReferenceData<::dusk::battle::MagicMushrooms> {};
class MarkedForDeathReference : public AbilityReferenceData<::dusk::MarkedForDeath> {};
class PanicReference : public AbilityReferenceData<::dusk::Panic> {};
// Holds a StatModifier. LoadAs goes by record type, so a second class over StatModifier would not
// get assets of its own: both kinds would load the same object for the same name.
class PassiveStatReference : public AbilityReferenceData<::dusk::StatModifier> {};
class PhaseShiftReference : public AbilityReferenceData<::dusk::PhaseShift> {};
class PounceReference : public AbilityReferenceData<::dusk::battle::Pounce> {};
class PredatorialReference : public AbilityReferenceData<::dusk::Predatorial> {};
class ProtectorsReference : public AbilityReferenceData<::dusk::Protectors> {};
class ReleaseTheFlamesReference : public AbilityReferenceData<::dusk::battle::ReleaseTheFlames> {};
class RunningStartReference : public AbilityReferenceData<::dusk::battle::RunningStart> {};
class SanguineSlashReference : public AbilityReferenceData<::dusk::SanguineSlash> {};
class SelfExplodeReference : public AbilityReferenceData<::dusk::SelfExplode> {};
class SelfRepairReference : public AbilityReferenceData<::dusk::SelfRepair> {};
class SlamJamReference : public AbilityReferenceData<::dusk::SlamJam> {};
// The SoulCatcher asset classes leave out the "Ability" prefix that their records carry, unlike
// the Possessor and Zapstein ones above, which keep it in both names.
class SoulCatcherAutoReference
    : public AbilityReferenceData<::dusk::abilities::AbilitySoulCatcherAuto> {};
class SoulCatcherDeathlyDepartureReference
    : public AbilityReferenceData<::dusk::abilities::AbilitySoulCatcherDeathlyDeparture> {};
class SoulCatcherEssenceEaterReference
    : public AbilityReferenceData<::dusk::abilities::AbilitySoulCatcherEssenceEater> {};
class SoulCatcherGlutReference
    : public AbilityReferenceData<::dusk::abilities::AbilitySoulCatcherGlut> {};
class SoulCatcherNetherworldUnleashedReference
    : public AbilityReferenceData<::dusk::abilities::AbilitySoulCatcherNetherworldUnleashed> {};
class SoulLinkReference : public AbilityReferenceData<::dusk::battle::SoulLink> {};
class SpinnyDeathReference : public AbilityReferenceData<::dusk::battle::SpinnyDeath> {};
class SpinToWinReference : public AbilityReferenceData<::dusk::SpinToWin> {};
class SwipeReference : public AbilityReferenceData<::dusk::abilities::Swipe> {};
class TakeAimReference : public AbilityReferenceData<::dusk::battle::TakeAim> {};
class TauntReference : public AbilityReferenceData<::dusk::Taunt> {};
class ThisIsDeathReference : public AbilityReferenceData<::dusk::ThisIsDeath> {};
// "Ability" is in the asset's name only; the record is TimeWalk.
class TimeWalkAbilityReference : public AbilityReferenceData<::dusk::TimeWalk> {};

}  // namespace dusk::abilities
