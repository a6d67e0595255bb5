// The inventory's lists at scale. Goals: the filter over a 5,000-slot card bag (FilteredItems)
// and the entry list built from it (GetData) each under 1 ms; one frame of a 5,000-entry card
// list scrolling, and one frame of 200 card tiles tracking their slots (one slot changing each
// frame), each under 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollView.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionCardButton.h"
#include "inventory/RecyclingScrollList.h"
#include "ui/LayoutHelpers.h"

namespace {

using namespace dusk;
using engine::SceneObject;

constexpr int kSlots = 5000;
constexpr int kTiles = 200;

ItemDatabaseObject& Cards() {
    return engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");
}
MinionBaseValuesReference& MinionBase() {
    return engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues");
}

void Setup() {
    engine::Log::SetEcho(false);
    engine::Engine::Get().Reset();
    engine::Scenes::Register(0, "Bench", [](engine::Scene&) {});
    engine::Scenes::Load(0);
}

// 5,000 slots of every card definition at every rank, in the bag's order (no re-sorting).
std::unique_ptr<BagObject> FullBag() {
    auto bag = std::make_unique<BagObject>();
    bag->name = "CardsBag";
    bag->Database = &Cards();
    bag->IgnoreSorting = true;
    bag->SetSize(kSlots);
    const int kinds = static_cast<int>(Cards().Items.size());
    for (int i = 0; i < kSlots; ++i) {
        auto item = Cards().GetItem(i % kinds)->CreateItem(1 + (i / kinds) % 25, 1 + i / kinds);
        bag->Container.Items.push_back(std::make_shared<BagSlot>(item->ID, item, 1));
    }
    bag->OnEnable();
    return bag;
}

InventoryPooledDataProvider& Provider(BagObject& bag) {
    SceneObject& o = engine::Scenes::Active()->CreateObject("Provider");
    auto& p = o.AddComponent<InventoryPooledDataProvider>();
    p.SetBag(&bag);
    p.SetMinionBase(&MinionBase());
    p.SetVampiric(false);  // a filter that keeps most, as the team lists do
    p.SetRank(0);
    return p;
}

void BM_FilteredItems(benchmark::State& state) {
    Setup();
    auto bag = FullBag();
    auto& p = Provider(*bag);
    size_t kept = 0;
    for (auto _ : state) {
        p.SetExcludeID("none");  // drops the cache: every pass filters and orders anew
        kept = p.FilteredItems().size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_FilteredItems)->Unit(benchmark::kMicrosecond);

void BM_GetData(benchmark::State& state) {
    Setup();
    auto bag = FullBag();
    auto& p = Provider(*bag);
    for (auto _ : state) {
        p.SetExcludeID("none");
        benchmark::DoNotOptimize(p.GetData());
    }
}
BENCHMARK(BM_GetData)->Unit(benchmark::kMicrosecond);

SceneObject& Canvas() {
    SceneObject& canvas =
        LayoutHelpers::AddCanvas(engine::Scenes::Active()->CreateObject("Canvas"), 0);
    engine::ui::RectOf(canvas).Stretch();
    return canvas;
}

// One frame while a 5,000-entry card list scrolls by a few rows a frame.
void BM_ListScrollFrame(benchmark::State& state) {
    Setup();
    ItemTilePrefabs::RegisterAll();
    auto bag = FullBag();
    SceneObject& view = LayoutHelpers::Child(Canvas(), "Cards", {0.5f, 0.5f}, {0, 0}, {160, 900});
    view.SetActive(false);
    view.AddComponent<engine::ui::RectMask>();
    auto& scroll = view.AddComponent<engine::ui::ScrollView>();
    scroll.horizontal = false;
    scroll.inertia = false;
    scroll.content = &engine::ui::RectOf(view.CreateChild("Content"));
    auto& recycling = view.AddComponent<engine::ui::RecyclingListView>();
    recycling.rowPrefab = ItemTilePrefabs::Name("MinionCardPooledView");
    recycling.rowHeight = 150;
    auto& list = view.AddComponent<RecyclingScrollList>();
    auto& p = view.AddComponent<InventoryPooledDataProvider>();
    p.Bag = bag.get();
    p.ScrollList = &list;
    p.SetMinionBase(&MinionBase());
    view.SetActive(true);
    p.UpdateData();
    engine::Engine::Get().Frame(1.0 / 60);
    float at = 0;
    for (auto _ : state) {
        at += 370;  // two and a half rows
        if (at > 150.f * kSlots - 900) at = 0;
        recycling.SetScrollPosition(at);
        engine::Engine::Get().Frame(1.0 / 60);
    }
    state.counters["entries"] = static_cast<double>(list.Entries().size());
}
BENCHMARK(BM_ListScrollFrame)->Unit(benchmark::kMicrosecond);

// One frame of 200 card tiles watching their slots; one slot's amount changes each frame.
void BM_TilesTrackingFrame(benchmark::State& state) {
    Setup();
    ItemTilePrefabs::RegisterAll();
    auto bag = FullBag();
    SceneObject& canvas = Canvas();
    std::vector<std::shared_ptr<BagSlot>> slots(bag->Container.Items.begin(),
                                                bag->Container.Items.begin() + kTiles);
    for (int i = 0; i < kTiles; ++i) {
        SceneObject& o =
            engine::Prefabs::Instantiate(ItemTilePrefabs::Name("MinionCardButton"), &canvas);
        o.SetActive(false);
        LayoutHelpers::Place(o, {0, 1},
                             {55.f + 110.f * static_cast<float>(i % 5),
                              -70.f - 140.f * static_cast<float>(i / 5 % 7)},
                             {110, 140});
        o.GetComponent<MinionCardButton>()->Slot = slots[static_cast<size_t>(i)];
        o.SetActive(true);
    }
    engine::Engine::Get().Frame(1.0 / 60);
    size_t next = 0;
    for (auto _ : state) {
        slots[next]->AddAmount(1);
        next = (next + 1) % slots.size();
        engine::Engine::Get().Frame(1.0 / 60);
    }
}
BENCHMARK(BM_TilesTrackingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
