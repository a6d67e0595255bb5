// Remote ability values: parsing a value that overrides a field of every ability kind (the
// worker's part) and writing it into the records (the main thread's part, to stay under 1 ms),
// for one asset of every kind and for the authored lists.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/records/AbilityReferences.h"
#include "abilities/records/MinionAbilitiesConfigurationManager.h"
#include "abilities/records/UnitAbilities.h"

namespace {

using namespace dusk::abilities;

// One asset of every ability kind, listed under one minion type.
struct AllKinds {
    // Owns the records, while list holds plain pointers to them. The records sit on the heap, so
    // those pointers stay valid as this vector grows.
    std::vector<std::unique_ptr<AbilityReferenceDataBase>> assets;
    MinionAbilities list{dusk::GeneratorType::Zombie};
    std::string text;

    // Builds the 47 assets, then the text that matches them. A new ability kind has to be added
    // here by hand: one left out raises no error and is just absent from the two benchmarks that
    // use AllKinds.
    AllKinds() {
        assets.push_back(std::make_unique<AutoAttackAbilityReference>());
        assets.push_back(std::make_unique<BearFuryReference>());
        assets.push_back(std::make_unique<BleedReference>());
        assets.push_back(std::make_unique<BlockReference>());
        assets.push_back(std::make_unique<BloodIsAllReference>());
        assets.push_back(std::make_unique<BloodlingAbilityReference>());
        assets.push_back(std::make_unique<BloodlingsAbilityReference>());
        assets.push_back(std::make_unique<BloodLustReference>());
        assets.push_back(std::make_unique<BloodSeekerReference>());
        assets.push_back(std::make_unique<CannonadeReference>());
        assets.push_back(std::make_unique<ChainHealReference>());
        assets.push_back(std::make_unique<CounterAttackReference>());
        assets.push_back(std::make_unique<DeathIsNotTheEndReference>());
        assets.push_back(std::make_unique<DisciplinedReference>());
        assets.push_back(std::make_unique<ExecuteReference>());
        assets.push_back(std::make_unique<FearReference>());
        assets.push_back(std::make_unique<FireballReference>());
        assets.push_back(std::make_unique<FireNovaReference>());
        assets.push_back(std::make_unique<FireReference>());
        assets.push_back(std::make_unique<FrenzyAbilityReference>());
        assets.push_back(std::make_unique<GreetMyLittleFriendReference>());
        assets.push_back(std::make_unique<HealReference>());
        assets.push_back(std::make_unique<HealthBasedStatReference>());
        assets.push_back(std::make_unique<InfectiousBiteReference>());
        assets.push_back(std::make_unique<InspireReference>());
        assets.push_back(std::make_unique<MagicMushroomsReference>());
        assets.push_back(std::make_unique<MarkedForDeathReference>());
        assets.push_back(std::make_unique<PanicReference>());
        assets.push_back(std::make_unique<PassiveStatReference>());
        assets.push_back(std::make_unique<PhaseShiftReference>());
        assets.push_back(std::make_unique<PounceReference>());
        assets.push_back(std::make_unique<PredatorialReference>());
        assets.push_back(std::make_unique<ProtectorsReference>());
        assets.push_back(std::make_unique<ReleaseTheFlamesReference>());
        assets.push_back(std::make_unique<RunningStartReference>());
        assets.push_back(std::make_unique<SanguineSlashReference>());
        assets.push_back(std::make_unique<SelfExplodeReference>());
        assets.push_back(std::make_unique<SelfRepairReference>());
        assets.push_back(std::make_unique<SlamJamReference>());
        assets.push_back(std::make_unique<SoulLinkReference>());
        assets.push_back(std::make_unique<SpinnyDeathReference>());
        assets.push_back(std::make_unique<SpinToWinReference>());
        assets.push_back(std::make_unique<SwipeReference>());
        assets.push_back(std::make_unique<TakeAimReference>());
        assets.push_back(std::make_unique<TauntReference>());
        assets.push_back(std::make_unique<ThisIsDeathReference>());
        assets.push_back(std::make_unique<TimeWalkAbilityReference>());
        nlohmann::ordered_json values = nlohmann::ordered_json::array();
        // One pass fills both list and values, which gives them the same length and order. The
        // values name no ability kind, so position is the only thing that ties a value to its
        // record.
        for (auto& a : assets) {
            list.abilities.push_back(a.get());
            values.push_back({{"title", "Tuned"}, {"description", "remote {{0}}"}});
        }
        // An array with a single entry, whose "abilities" holds the 47 values. ordered_json writes
        // the keys in the order given here.
        text = nlohmann::ordered_json::array({{{"type", 0}, {"abilities", values}}}).dump();
    }
    // Answers any type with the one list, so the entry of type 0 finds it whatever minion has that
    // number.
    const UnitAbilities<dusk::GeneratorType>* Get(dusk::GeneratorType) const { return &list; }
};

void BM_ParseAbilityValues(benchmark::State& state) {
    AllKinds kinds;
    // The parsed result is a temporary, so freeing it is part of the time; building kinds is not.
    // DoNotOptimize keeps the compiler from dropping work whose result nobody reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseAbilityValues<dusk::GeneratorType>(kinds.text));
    state.counters["abilities"] = static_cast<double>(kinds.assets.size());
}
BENCHMARK(BM_ParseAbilityValues)->Unit(benchmark::kMicrosecond);

void BM_ApplyAbilityValuesOnTheMainThread(benchmark::State& state) {
    AllKinds kinds;
    // Parsed once ahead of the loop and const, so each pass applies the same values.
    const auto parsed = ParseAbilityValues<dusk::GeneratorType>(kinds.text);
    // Made once here, so building the std::function is not timed, though the calls through it are.
    // It refers to kinds, which must outlive it.
    const std::function<const UnitAbilities<dusk::GeneratorType>*(dusk::GeneratorType)> get =
        [&](dusk::GeneratorType t) { return kinds.Get(t); };
    for (auto _ : state) benchmark::DoNotOptimize(ApplyAbilityValues(parsed, get));
    state.counters["abilities"] = static_cast<double>(kinds.assets.size());
}
// In this unit the 1 ms limit reads as 1000.
BENCHMARK(BM_ApplyAbilityValuesOnTheMainThread)->Unit(benchmark::kMicrosecond);

// The authored lists of every minion type: a value for each listed ability (its current
// values, as the remote defaults carry them) written in on the main thread.
void BM_ApplyAuthoredMinionListsOnTheMainThread(benchmark::State& state) {
    const auto* manager = MinionAbilitiesConfigurationManager::Instance();
    // The return matters as much as the error: the code below reads the lists through manager.
    if (!manager) {
        state.SkipWithError("no minion ability lists");
        return;
    }
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    size_t listed = 0;
    for (const MinionAbilities& m : manager->minionAbilities) {
        const SerializedMinionAbilities s(m);
        // One entry per minion type, in the shape AllKinds builds by hand, with the type as its
        // number.
        values.push_back({{"type", static_cast<int>(s.type)}, {"abilities", s.abilities}});
        // Summed over the types: an ability listed under two of them counts twice, as it is
        // written twice.
        listed += m.abilities.size();
    }
    // Goes through text and back, so the loop gets the parsed form a remote value would have and
    // not the json built above.
    const auto parsed = ParseAbilityValues<dusk::GeneratorType>(values.dump());
    // Unlike AllKinds::Get this looks the type up, so each entry is matched to its own list and
    // the lookup is part of the time.
    const std::function<const UnitAbilities<dusk::GeneratorType>*(dusk::GeneratorType)> get =
        [&](dusk::GeneratorType t) { return manager->GetByType(t); };
    for (auto _ : state) benchmark::DoNotOptimize(ApplyAbilityValues(parsed, get));
    state.counters["abilities"] = static_cast<double>(listed);
}
BENCHMARK(BM_ApplyAuthoredMinionListsOnTheMainThread)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
