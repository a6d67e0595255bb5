// The collected-loot feed: a thousand additions to a watched misc bag in one frame (each merges
// into one slot and queues a toast), and a frame of the feed with five toasts on screen and a
// full queue behind them. Goals: under 1 ms and under 0.1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "inventory/BagObject.h"
#include "inventory/CollectedLootController.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "scenes/CollectedLootFeed.h"
#include "ui/LayoutHelpers.h"

namespace {

using namespace dusk;

struct Feed {
    std::unique_ptr<BagObject> bag;
    CollectedLootController* controller = nullptr;
};

Feed Start() {
    engine::Log::SetEcho(false);
    engine::Engine::Get().Reset();
    engine::Scenes::Register(0, "Feed", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    engine::Engine::Get().Frame(1.0 / 60);
    Feed f;
    f.bag = std::make_unique<BagObject>();
    f.bag->name = "MiscBag";
    f.bag->Database = &engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Misc");
    f.bag->OnEnable();
    engine::SceneObject& canvas =
        LayoutHelpers::AddCanvas(engine::Scenes::Active()->CreateObject("Canvas"), 0);
    engine::ui::RectOf(canvas).Stretch();
    CollectedLootController& c = CollectedLootFeed::Build(canvas, 96);
    c.miscBag = f.bag.get();
    // Re-enabled, so it listens to the bag set just now.
    c.object().SetActive(false);
    c.object().SetActive(true);
    f.controller = &c;
    for (int i = 0; i < 3; ++i) engine::Engine::Get().Frame(1.0 / 60);
    return f;
}

void BM_ThousandMiscAdditionsWithTheFeed(benchmark::State& state) {
    Feed f = Start();
    const auto dust = f.bag->Database->Find("Dust")->CreateItem(1, 1);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) f.bag->AddItem(dust, 1, false);
        state.PauseTiming();
        // A fresh feed, so the queue does not grow without end.
        f = Start();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandMiscAdditionsWithTheFeed)->Unit(benchmark::kMillisecond);

void BM_FeedFrameWithFiveToastsAndAFullQueue(benchmark::State& state) {
    Feed f = Start();
    RewardConfig reward;
    reward.type = RewardType::Item;
    reward.itemType = ItemType::Misc;
    f.controller->spawnRate = 0;
    for (int i = 0; i < 200; ++i) f.controller->LootAdded(reward);
    for (int i = 0; i < 10; ++i) engine::Engine::Get().Frame(1.0 / 60);
    if (f.controller->container->childCount() != 5u) {
        state.SkipWithError("the feed is not full");
        return;
    }
    for (auto _ : state) {
        engine::Engine::Get().Frame(1.0 / 60);
        if (f.controller->QueuedCount() < 50) {
            state.PauseTiming();
            for (int i = 0; i < 150; ++i) f.controller->LootAdded(reward);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FeedFrameWithFiveToastsAndAFullQueue)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
