// The inventory screen at scale. Goals: one frame of a 500-tile bag view tracking its slots
// (one slot changing each frame) under 0.5 ms; its fill from empty (counted in frames and
// timed); and one frame of the summon page with a 10-card result list open under 0.5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/GameRun.h"
#include "core/save/DataManager.h"
#include "engine/Application.h"
#include "inventory/GachaView.h"
#include "inventory/InventoryManager.h"
#include "inventory/RewardPopupView.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "inventory/BagObject.h"
#include "inventory/BagView.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/MinionCardButton.h"
#include "ui/LayoutHelpers.h"

namespace {

using namespace dusk;
using engine::SceneObject;

constexpr int kTiles = 500;

ItemDatabaseObject& Cards() {
    return engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");
}

void Setup() {
    engine::Log::SetEcho(false);
    engine::Engine::Get().Reset();
    engine::Scenes::Register(0, "Bench", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    ItemTilePrefabs::RegisterAll();
}

std::unique_ptr<BagObject> CardBag(int slots) {
    auto bag = std::make_unique<BagObject>();
    bag->name = "CardsBag";
    bag->Database = &Cards();
    bag->IgnoreSorting = true;
    bag->SetSize(slots);
    const int kinds = static_cast<int>(Cards().Items.size());
    for (int i = 0; i < slots; ++i) {
        auto item = Cards().GetItem(i % kinds)->CreateItem(1 + (i / kinds) % 25, 1 + i / kinds);
        bag->Container.Items.push_back(std::make_shared<BagSlot>(item->ID, item, 1));
    }
    bag->OnEnable();
    return bag;
}

BagView& View(BagObject& bag) {
    SceneObject& canvas =
        LayoutHelpers::AddCanvas(engine::Scenes::Active()->CreateObject("Canvas"), 0);
    engine::ui::RectOf(canvas).Stretch();
    // Laid out as the game lays its bag views: a grid of card tiles.
    SceneObject& o = LayoutHelpers::Child(canvas, "Bag View", {0.5f, 1}, {0, -480}, {540, 960});
    o.SetActive(false);
    auto& grid = o.AddComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = {104, 140};
    grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    auto& view = o.AddComponent<BagView>();
    view.ItemTemplate = ItemTilePrefabs::Name("MinionCardButton");
    view.SetBag(&bag);
    o.SetActive(true);
    return view;
}

void Frame() { engine::Engine::Get().Frame(1.0 / 60); }

// One frame of 500 tiles watching their slots; one slot's amount changes each frame. Without
// an inventory manager the tiles find no card database and leave their faces undrawn (every
// race mark and rank pip shown); `faces` gives them the bag's, so each draws its card as in
// the game and the changed tile draws its face again.
void TrackingFrame(benchmark::State& state, bool faces) {
    Setup();
    auto bag = CardBag(kTiles);
    BagView& view = View(*bag);
    while (view.TileCount < kTiles) Frame();
    if (faces)
        for (size_t i = 0; i < view.object().childCount(); ++i)
            if (auto* tile = view.object().child(i).GetComponent<MinionCardButton>()) {
                tile->Database = &Cards();
                tile->UpdateData();
            }
    Frame();
    size_t next = 0;
    for (auto _ : state) {
        bag->Container.Items[next]->AddAmount(1);
        next = (next + 1) % bag->Container.Items.size();
        Frame();
    }
    state.counters["tiles"] = view.TileCount;
}
void BM_BagViewTrackingFrame(benchmark::State& state) { TrackingFrame(state, false); }
BENCHMARK(BM_BagViewTrackingFrame)->Unit(benchmark::kMicrosecond);
void BM_BagViewTrackingFrameDrawnFaces(benchmark::State& state) { TrackingFrame(state, true); }
BENCHMARK(BM_BagViewTrackingFrameDrawnFaces)->Unit(benchmark::kMicrosecond);

// A 500-tile bag view filled from empty: the frames and time until every tile exists.
void BM_BagViewFill(benchmark::State& state) {
    Setup();
    auto bag = CardBag(kTiles);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scenes::Load(0);
        state.ResumeTiming();
        BagView& view = View(*bag);
        frames = 0;
        while (view.TileCount < kTiles) {
            Frame();
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BagViewFill)->Unit(benchmark::kMillisecond);

// One frame of the home screen on the summon page with the ten cards of a bulk summon shown.
void BM_SummonPageResultsFrame(benchmark::State& state) {
    std::filesystem::path dir;
    if (!bench::StartAtHome(state, "summon", dir)) return;
    SceneObject* page =
        engine::Scenes::Active()->FindRoot("HomeCanvas")->Find("Pages/Content/GachaPage");
    GachaView* view = page ? page->GetComponent<GachaView>() : nullptr;
    if (!view) {
        state.SkipWithError("no summon page");
        return;
    }
    InventoryManager::AddCurrency(CurrencyType::CoffinsNormal, 10);
    view->StartRoutine("PressedNormalSummonBulk");
    for (int i = 0; i < 600 && (view->summonAnimation || view->activeRoutine); ++i) Frame();
    for (int i = 0; i < 90; ++i) Frame();
    DataManager::FlushSaves();
    engine::Application::seed.reset();
    for (auto _ : state) Frame();
    state.counters["cards"] = InventoryManager::MinionRewardBag()->Count();
    state.counters["open"] = RewardPopupView::IsActive() ? 1 : 0;
    engine::Engine::Get().Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SummonPageResultsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
