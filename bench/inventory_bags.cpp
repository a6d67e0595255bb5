// Bags at scale and the inventory's save record. A bag of 5,000 distinct cards: adding them
// one by one (each new slot re-sorts the bag), merging into the last slot (a linear scan), and
// a full sort of a shuffled bag. Then saving and loading a full inventory: the fifteen saved
// bags at their authored capacities (the cards bag at its largest size), through the manager's
// own record building and loading, to and from the binary save stream; and the record of one
// bag of 1,000 slots, on its own and inside the inventory's save file as the game reads it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "inventory/InventoryManager.h"
#include "inventory/MiscObject.h"
#include "platform/Nrbf.h"

namespace {

using namespace dusk;

constexpr int kItems = 5000;

const ItemDatabaseObject& Cards() {
    return engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");
}

// 5,000 cards, no two alike: every card definition at every rank of 1 to 25, levels upward.
std::vector<std::shared_ptr<Item>> DistinctCards() {
    const ItemDatabaseObject& cards = Cards();
    const int kinds = static_cast<int>(cards.Items.size());
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < kItems; ++i)
        items.push_back(
            cards.GetItem(i % kinds)->CreateItem(1 + (i / kinds) % 25, 1 + i / (kinds * 25)));
    return items;
}

std::unique_ptr<BagObject> CardBag() {
    auto bag = std::make_unique<BagObject>();
    bag->name = "CardsBag";
    bag->Database = const_cast<ItemDatabaseObject*>(&Cards());
    bag->OnEnable();
    return bag;
}

void Setup() {
    engine::Log::SetEcho(false);
    engine::Engine::Get().Reset();
}

// A bag holding the 5,000 distinct cards.
std::unique_ptr<BagObject> FullCardBag() {
    auto bag = CardBag();
    for (const auto& item : DistinctCards()) bag->AddItem(item, 1, false);
    return bag;
}

void BM_BagAdd5000Distinct(benchmark::State& state) {
    Setup();
    const auto items = DistinctCards();
    for (auto _ : state) {
        auto bag = CardBag();
        for (const auto& item : items) bag->AddItem(item, 1, false);
        benchmark::DoNotOptimize(bag->Container.Items.data());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_BagAdd5000Distinct)->Unit(benchmark::kMillisecond);

void BM_BagMergeInto5000(benchmark::State& state) {
    Setup();
    auto bag = FullCardBag();
    // The slot a scan reaches last.
    const auto& last = bag->Container.Items.back()->Item;
    auto same = std::make_shared<Item>(last->ID, last->Index, last->Rank, last->Level);
    for (auto _ : state) benchmark::DoNotOptimize(bag->AddItem(same, 1, false));
}
BENCHMARK(BM_BagMergeInto5000)->Unit(benchmark::kMicrosecond);

void BM_BagSort5000Shuffled(benchmark::State& state) {
    Setup();
    auto bag = FullCardBag();
    std::mt19937 shuffle(5);
    for (auto _ : state) {
        state.PauseTiming();
        std::shuffle(bag->Container.Items.begin(), bag->Container.Items.end(), shuffle);
        state.ResumeTiming();
        bag->SortBag();
    }
}
BENCHMARK(BM_BagSort5000Shuffled)->Unit(benchmark::kMillisecond);

// The save record of one bag of 1,000 card slots, as the inventory writes it (each slot and
// item its own shared object), to and from the binary save stream.
constexpr int kRecordSlots = 1000;

std::unique_ptr<BagObject> RecordBag() {
    auto bag = CardBag();
    auto items = DistinctCards();
    items.resize(kRecordSlots);
    for (const auto& item : items) bag->AddItem(item, 1 + item->Level % 7, false);
    return bag;
}

void BM_BagRecordWrite1000(benchmark::State& state) {
    Setup();
    const auto bag = RecordBag();
    size_t bytes = 0;
    for (auto _ : state) bytes = platform::nrbf::Write(bag->Container).size();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["slots"] = static_cast<double>(bag->Container.Items.size());
}
BENCHMARK(BM_BagRecordWrite1000)->Unit(benchmark::kMicrosecond);

void BM_BagRecordRead1000(benchmark::State& state) {
    Setup();
    const auto bytes = platform::nrbf::Write(RecordBag()->Container);
    for (auto _ : state) benchmark::DoNotOptimize(platform::nrbf::Read<Bag>(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BagRecordRead1000)->Unit(benchmark::kMicrosecond);

// The general read of the same bytes (through the decoded tree), which streams of other
// writers and records read as `object` take.
void BM_BagRecordReadGeneral1000(benchmark::State& state) {
    Setup();
    const auto bytes = platform::nrbf::Write(RecordBag()->Container);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::nrbf::Bind<Bag>(platform::nrbf::DecodeInPlace(bytes)));
}
BENCHMARK(BM_BagRecordReadGeneral1000)->Unit(benchmark::kMicrosecond);

// The same bag as the game reads it: the inventory's save file holding it as its cards bag,
// read from its bytes as the save store reads every file (an `object` root, its class picked
// from the registry) and taken as the inventory's record. The quick way, and the general one.
std::vector<uint8_t> SavedRecordBag() {
    auto save = std::make_shared<InventorySaveFile>();
    save->Bags["CardsBag"] = RecordBag()->Container;
    return platform::nrbf::Write(platform::Object(save));
}

void BM_BagRecordLoad1000(benchmark::State& state) {
    Setup();
    platform::nrbf::Register<InventorySaveFile>();
    const auto bytes = SavedRecordBag();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            platform::nrbf::Read<platform::Object>(bytes).Share<InventorySaveFile>());
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BagRecordLoad1000)->Unit(benchmark::kMicrosecond);

void BM_BagRecordLoadGeneral1000(benchmark::State& state) {
    Setup();
    platform::nrbf::Register<InventorySaveFile>();
    const auto bytes = SavedRecordBag();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            platform::nrbf::Bind<platform::Object>(platform::nrbf::DecodeInPlace(bytes))
                .Share<InventorySaveFile>());
}
BENCHMARK(BM_BagRecordLoadGeneral1000)->Unit(benchmark::kMicrosecond);

// The general read's two steps apart: the bytes decoded to the neutral tree, and one tree bound to
// a bag again and again (freeing the bag included).
void BM_BagRecordDecode1000(benchmark::State& state) {
    Setup();
    const auto bytes = platform::nrbf::Write(RecordBag()->Container);
    for (auto _ : state) benchmark::DoNotOptimize(platform::nrbf::DecodeInPlace(bytes));
}
BENCHMARK(BM_BagRecordDecode1000)->Unit(benchmark::kMicrosecond);

void BM_BagRecordBind1000(benchmark::State& state) {
    Setup();
    const auto bytes = platform::nrbf::Write(RecordBag()->Container);
    const platform::nrbf::Tree tree = platform::nrbf::DecodeInPlace(bytes);
    for (auto _ : state) benchmark::DoNotOptimize(platform::nrbf::Bind<Bag>(tree));
}
BENCHMARK(BM_BagRecordBind1000)->Unit(benchmark::kMicrosecond);

// What freeing a read bag costs on its own (the read benchmarks include it): the binding is
// left out of the timing.
void BM_BagRecordFree1000(benchmark::State& state) {
    Setup();
    const auto bytes = platform::nrbf::Write(RecordBag()->Container);
    const platform::nrbf::Tree tree = platform::nrbf::DecodeInPlace(bytes);
    for (auto _ : state) {
        state.PauseTiming();
        auto bag = std::make_unique<Bag>(platform::nrbf::Bind<Bag>(tree));
        state.ResumeTiming();
        bag.reset();
    }
}
BENCHMARK(BM_BagRecordFree1000)->Unit(benchmark::kMicrosecond);

// The manager's record building and loading, without a scene.
class FullInventory : public InventoryManager {
  public:
    using InventoryManager::CreateSaveData;
    using InventoryManager::LoadSaveData;

    FullInventory() {
        auto bag = [](const char* name) {
            return &engine::Resources::Load<BagObject>(std::string("Inventory/Bags/") + name);
        };
        cardsBag = bag("CardsBag");
        chestsBag = bag("ChestsBag");
        equipmentBag = bag("EquipmentBag");
        equippedBag = bag("EquippedBag");
        fragmentsBag = bag("FragmentsBag");
        minionRewardBag = bag("MinionRewardBag");
        miscBag = bag("MiscBag");
        necromancerBag = bag("NecromancerBag");
        quickUpgradeBag = bag("QuickUpgradeBag");
        teamBag = bag("TeamBag");
        endlessTeamBag = bag("EndlessTeamBag");
        tombsTeamBagSkeleton = bag("TombsTeamBagSkeleton");
        tombsTeamBagEthereal = bag("TombsTeamBagEthereal");
        tombsTeamBagVampiric = bag("TombsTeamBagVampiric");
        tombsTeamBagZombie = bag("TombsTeamBagZombie");
        Fill();
    }

  private:
    static void Put(BagObject& bag, const ItemObject& definition, int rank, int level, int n) {
        bag.AddItem(definition.CreateItem(rank, level), n, true);
    }
    void Fill() {
        const auto& db = [](const char* name) -> const ItemDatabaseObject& {
            return engine::Resources::Load<ItemDatabaseObject>(std::string("Inventory/Databases/") +
                                                               name);
        };
        // The cards bag at 50 + 10 x 10 slots, each team holding six of its cards.
        cardsBag->SetSize(150);
        const auto& cards = db("Cards");
        for (int i = 0; i < 150; ++i)
            Put(*cardsBag, *cards.GetItem(1 + i % 23), 1 + i / 23, 1 + i % 40, 1 + i % 3);
        const auto slots = cardsBag->SlotList();
        for (BagObject* team :
             {teamBag.get(), endlessTeamBag.get(), tombsTeamBagSkeleton.get(),
              tombsTeamBagEthereal.get(), tombsTeamBagVampiric.get(), tombsTeamBagZombie.get()})
            for (int i = 0; i < 6; ++i)
                team->AddItem(slots[static_cast<size_t>(i * 7)]->Item, 1, true);
        const auto& fragments = db("Fragments");
        for (const auto& f : fragments.Items) Put(*fragmentsBag, *f, 1, 1, 37);
        for (const auto& m : db("Misc").Items) Put(*miscBag, *m, 1, 1, 1234);
        for (const auto& c : db("Chests").Items) Put(*chestsBag, *c, 1, 1, 3);
        for (int i = 0; i < 200; ++i) {
            auto item =
                std::make_shared<Item>("equipment-" + std::to_string(i), i % 4, 1 + i % 20, 1);
            item->SpriteIndex = {i % 4, 0};
            for (int s = 0; s < 4; ++s)
                item->AddStat(ItemStat(static_cast<RaceType>(s), StatType::Health, 10.5 * s));
            equipmentBag->AddItem(item, 1, true);
            if (i < 4) equippedBag->AddItem(item, 1, true);
        }
        for (int i = 0; i < 23; ++i) Put(*quickUpgradeBag, *cards.GetItem(1 + i), 0, 0, i % 2);
        Put(*necromancerBag, *db("Necromancer").GetItem(0), 12, 80, 1);
    }
};

void BM_InventorySave(benchmark::State& state) {
    Setup();
    FullInventory inventory;
    size_t bytes = 0;
    for (auto _ : state) bytes = platform::nrbf::Write(*inventory.CreateSaveData()).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_InventorySave)->Unit(benchmark::kMicrosecond);

// Read as the save store reads the file (an `object` root), then loaded by the manager.
void BM_InventoryLoad(benchmark::State& state) {
    Setup();
    platform::nrbf::Register<InventorySaveFile>();
    FullInventory inventory;
    const auto bytes = platform::nrbf::Write(platform::Object(inventory.CreateSaveData()));
    for (auto _ : state)
        inventory.LoadSaveData(
            platform::nrbf::Read<platform::Object>(bytes).Share<InventorySaveFile>());
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_InventoryLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
