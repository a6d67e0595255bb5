// The armory over a bag of 1,000 cards. Goals: one frame of the upgrade view that fills its
// requirement (the fodder chosen from the whole bag), and one frame of the quick-upgrade scan,
// each under 0.5 ms. The whole scan (one frame per examined card) is reported too.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "inventory/ArmoryUpgradeView.h"
#include "inventory/ArmoryView.h"
#include "inventory/BagObject.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/MinionUpgradeConfigReference.h"
#include "inventory/QuickUpgradeManager.h"
#include "scenes/ArmoryScreen.h"
#include "ui/LayoutHelpers.h"

namespace {

using namespace dusk;
using engine::SceneObject;

constexpr int kCards = 1000;

ItemDatabaseObject& Cards() {
    return engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");
}
MinionUpgradeConfigReference& Prices() {
    return engine::Resources::Load<MinionUpgradeConfigReference>(
        "Config/MinionUpgradeConfigReference");
}

// The authored cards bag (what the armory lists) holding 1,000 cards: every definition but the
// generic one, ranks 1 to 9, levels falling along the bag.
BagObject& FullBag() {
    engine::Log::SetEcho(false);
    engine::Engine::Get().Reset();
    engine::Scenes::Register(0, "Bench", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    BagObject& bag = engine::Resources::Load<BagObject>("Inventory/Bags/CardsBag");
    bag.Clear();
    bag.FillEmptySlots = false;
    bag.IgnoreSorting = true;
    bag.SetSize(kCards);
    const int kinds = static_cast<int>(Cards().Items.size()) - 1;
    for (int i = 0; i < kCards; ++i) {
        auto item = Cards().GetItem(1 + i % kinds)->CreateItem(1 + (i / kinds) % 9, kCards - i);
        bag.Container.Items.push_back(std::make_shared<BagSlot>(item->ID, item, 1));
    }
    bag.UpdateCount();
    return bag;
}

ArmoryView& Armory() {
    ItemTilePrefabs::RegisterAll();
    engine::Scene& scene = *engine::Scenes::Active();
    SceneObject& canvas = LayoutHelpers::AddCanvas(scene.CreateObject("Canvas"), 0);
    ArmoryView& armory = ArmoryScreen::Build(scene, canvas);
    armory.cardsDatabase = &Cards();
    armory.UpgradeView->database = &Cards();
    armory.UpgradeView->minionUpgrade = &Prices();
    engine::Engine::Get().Frame(1.0 / 60);
    return armory;
}

// A frame of the upgrade view whose requirement card is empty: it presses itself, and the
// armory picks the fodder from the filtered bag.
void BM_UpgradeViewFillsItsRequirement(benchmark::State& state) {
    BagObject& bag = FullBag();
    ArmoryView& armory = Armory();
    // The last card of the bag: its copies of the same rank stand before it.
    auto card = bag.SlotList().back()->Item;
    armory.ShowUpgradeView(card, &bag);
    engine::Engine::Get().Frame(1.0 / 60);
    BagObject& fodder = *armory.UpgradeView->FodderBag();
    int filled = 0;
    for (auto _ : state) {
        fodder.Clear();
        engine::Engine::Get().Frame(1.0 / 60);
        filled += fodder.Count();
    }
    state.counters["filled"] =
        benchmark::Counter(static_cast<double>(filled), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UpgradeViewFillsItsRequirement)->Unit(benchmark::kMicrosecond);

QuickUpgradeManager& Scanner(BagObject& bag) {
    SceneObject& o = engine::Scenes::Active()->CreateObject("QuickUpgrade");
    auto& m = o.AddComponent<QuickUpgradeManager>();
    m.cardsBag = &bag;
    m.minionUpgrade = &Prices();
    engine::Engine::Get().Frame(1.0 / 60);
    return m;
}

// One frame of a running scan: one candidate examined against the whole pool.
void BM_QuickUpgradeScanStep(benchmark::State& state) {
    BagObject& bag = FullBag();
    QuickUpgradeManager& m = Scanner(bag);
    QuickUpgradeManager::Process();
    for (auto _ : state) {
        if (m.initialized) {
            state.PauseTiming();
            QuickUpgradeManager::Process();
            state.ResumeTiming();
        }
        engine::Engine::Get().Frame(1.0 / 60);
    }
    state.counters["found"] = static_cast<double>(m.cards.size());
}
BENCHMARK(BM_QuickUpgradeScanStep)->Unit(benchmark::kMicrosecond);

// The whole scan, from the start to the last examined card.
void BM_QuickUpgradeWholeScan(benchmark::State& state) {
    BagObject& bag = FullBag();
    QuickUpgradeManager& m = Scanner(bag);
    int frames = 0;
    for (auto _ : state) {
        QuickUpgradeManager::Process();
        frames = 0;
        while (!m.initialized) {
            engine::Engine::Get().Frame(1.0 / 60);
            ++frames;
        }
    }
    state.counters["frames"] = frames;
    state.counters["found"] = static_cast<double>(m.cards.size());
}
BENCHMARK(BM_QuickUpgradeWholeScan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
