/*
 * Turns a pair of strings, an asset class name and an asset name, into a loaded ability asset.
 * LoadAbilityReference looks the class name up in the table that Loaders builds once, then calls
 * the function pointer found there. That pointer is an instance of LoadAs, which knows the record
 * type at compile time and returns the asset through the common base. Callers can thus overwrite
 * or print a record without knowing its type.
 */
#include "abilities/records/AbilityReferenceKinds.h"

#include <map>
#include <string>

#include "abilities/records/AbilityReferences.h"
#include "engine/Resources.h"
#include "platform/FormatError.h"

namespace dusk::abilities {

namespace {
using Loader = AbilityReferenceDataBase& (*)(std::string_view);

// Loaded as the generic asset of the kind's record, the type a component's asset field names,
// so a template and the lists share one asset (and one record) per name.
template <class T>
AbilityReferenceDataBase& LoadAs(std::string_view name) {
    // T serves only to name its Record; T itself is not the type that gets loaded. For
    // BlockReference, Record is BlockModifier, so the call asks for AbilityReferenceData of
    // BlockModifier. Asking for T instead would request another type than a component's field
    // does, and a value written through the lists could then miss the record the component reads.
    return engine::Resources::Load<AbilityReferenceData<typename T::Record>>(name);
}

// The transparent std::less<> lets find take a string_view directly, without building a
// std::string for each lookup. Matching is exact and case-sensitive.
const std::map<std::string, Loader, std::less<>>& Loaders() {
    // Built on the first call and kept as a function-local static, so it does not depend on the
    // initialization order of other statics. A class from AbilityReferences.h becomes loadable by
    // name through its entry here; without one, its name ends in the FormatError below. Keys must
    // stay unique, since a map keeps just one entry per key.
    static const std::map<std::string, Loader, std::less<>> loaders = {
        {"AbilityAbilityPyrogheistBlazingCometReference",
         &LoadAs<AbilityAbilityPyrogheistBlazingCometReference>},
        {"AbilityAbilityPyrogheistBornInFlamesReference",
         &LoadAs<AbilityAbilityPyrogheistBornInFlamesReference>},
        {"AbilityAbilityPyrogheistFlamethrowerReference",
         &LoadAs<AbilityAbilityPyrogheistFlamethrowerReference>},
        {"AbilityPossessorAutoReference", &LoadAs<AbilityPossessorAutoReference>},
        {"AbilityPossessorFireAtWillReference", &LoadAs<AbilityPossessorFireAtWillReference>},
        {"AbilityPossessorHugeBallsReference", &LoadAs<AbilityPossessorHugeBallsReference>},
        {"AbilityPossessorPossessReference", &LoadAs<AbilityPossessorPossessReference>},
        {"AbilityPyrogheistFireBallReference", &LoadAs<AbilityPyrogheistFireBallReference>},
        {"AbilityZapsteinBlownFuseReference", &LoadAs<AbilityZapsteinBlownFuseReference>},
        {"AbilityZapsteinConductorCoilsReference", &LoadAs<AbilityZapsteinConductorCoilsReference>},
        {"AbilityZapsteinOverchargeReference", &LoadAs<AbilityZapsteinOverchargeReference>},
        {"AbilityZapsteinPoweredPunchReference", &LoadAs<AbilityZapsteinPoweredPunchReference>},
        {"AutoAttackAbilityReference", &LoadAs<AutoAttackAbilityReference>},
        {"BearFuryReference", &LoadAs<BearFuryReference>},
        {"BleedReference", &LoadAs<BleedReference>},
        {"BlockReference", &LoadAs<BlockReference>},
        {"BloodIsAllReference", &LoadAs<BloodIsAllReference>},
        {"BloodlingAbilityReference", &LoadAs<BloodlingAbilityReference>},
        {"BloodlingsAbilityReference", &LoadAs<BloodlingsAbilityReference>},
        {"BloodLustReference", &LoadAs<BloodLustReference>},
        {"BloodSeekerReference", &LoadAs<BloodSeekerReference>},
        {"CannonadeReference", &LoadAs<CannonadeReference>},
        {"ChainHealReference", &LoadAs<ChainHealReference>},
        {"CounterAttackReference", &LoadAs<CounterAttackReference>},
        {"DeathIsNotTheEndReference", &LoadAs<DeathIsNotTheEndReference>},
        {"DisciplinedReference", &LoadAs<DisciplinedReference>},
        {"ExecuteReference", &LoadAs<ExecuteReference>},
        {"FearReference", &LoadAs<FearReference>},
        {"FireballReference", &LoadAs<FireballReference>},
        {"FireNovaReference", &LoadAs<FireNovaReference>},
        {"FireReference", &LoadAs<FireReference>},
        {"FrenzyAbilityReference", &LoadAs<FrenzyAbilityReference>},
        {"GreetMyLittleFriendReference", &LoadAs<GreetMyLittleFriendReference>},
        {"HealReference", &LoadAs<HealReference>},
        {"HealthBasedStatReference", &LoadAs<HealthBasedStatReference>},
        {"InfectiousBiteReference", &LoadAs<InfectiousBiteReference>},
        {"InspireReference", &LoadAs<InspireReference>},
        {"MagicMushroomsReference", &LoadAs<MagicMushroomsReference>},
        {"MarkedForDeathReference", &LoadAs<MarkedForDeathReference>},
        {"PanicReference", &LoadAs<PanicReference>},
        {"PassiveStatReference", &LoadAs<PassiveStatReference>},
        {"PhaseShiftReference", &LoadAs<PhaseShiftReference>},
        {"PounceReference", &LoadAs<PounceReference>},
        {"PredatorialReference", &LoadAs<PredatorialReference>},
        {"ProtectorsReference", &LoadAs<ProtectorsReference>},
        {"ReleaseTheFlamesReference", &LoadAs<ReleaseTheFlamesReference>},
        {"RunningStartReference", &LoadAs<RunningStartReference>},
        {"SanguineSlashReference", &LoadAs<SanguineSlashReference>},
        {"SelfExplodeReference", &LoadAs<SelfExplodeReference>},
        {"SelfRepairReference", &LoadAs<SelfRepairReference>},
        {"SlamJamReference", &LoadAs<SlamJamReference>},
        {"SoulCatcherAutoReference", &LoadAs<SoulCatcherAutoReference>},
        {"SoulCatcherDeathlyDepartureReference", &LoadAs<SoulCatcherDeathlyDepartureReference>},
        {"SoulCatcherEssenceEaterReference", &LoadAs<SoulCatcherEssenceEaterReference>},
        {"SoulCatcherGlutReference", &LoadAs<SoulCatcherGlutReference>},
        {"SoulCatcherNetherworldUnleashedReference",
         &LoadAs<SoulCatcherNetherworldUnleashedReference>},
        {"SoulLinkReference", &LoadAs<SoulLinkReference>},
        {"SpinnyDeathReference", &LoadAs<SpinnyDeathReference>},
        {"SpinToWinReference", &LoadAs<SpinToWinReference>},
        {"SwipeReference", &LoadAs<SwipeReference>},
        {"TakeAimReference", &LoadAs<TakeAimReference>},
        {"TauntReference", &LoadAs<TauntReference>},
        {"ThisIsDeathReference", &LoadAs<ThisIsDeathReference>},
        {"TimeWalkAbilityReference", &LoadAs<TimeWalkAbilityReference>},
    };
    return loaders;
}
}  // namespace

// The kind selects the record type and the name selects the asset: "BleedReference" runs LoadAs
// for BleedReference, which loads the name as AbilityReferenceData of Bleed.
AbilityReferenceDataBase& LoadAbilityReference(std::string_view kind, std::string_view name) {
    const auto& loaders = Loaders();
    const auto it = loaders.find(kind);
    // Must come before it->second, because end() may not be dereferenced. An empty or misspelled
    // kind also stops here, before an asset is loaded, and the message quotes the kind as given.
    if (it == loaders.end())
        throw platform::FormatError("unknown ability asset kind \"" + std::string(kind) + "\"");
    return it->second(name);
}

}  // namespace dusk::abilities
