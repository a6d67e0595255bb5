// The start-up load of the save store: all 34 save keys, each file holding a record of the size
// its feature keeps, read and decoded in one go. This is the work of DataManager::LoadRoutine
// without its one-file-per-frame pacing (Load does the same steps in one frame). Goal: < 20 ms.
//
// The ads, shop and limited-offer records are the real ones; the other features are not built
// yet, so their keys hold stand-in records of the same shape and size (progress lists, an
// inventory of shared items in bags, small flag records).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/save/DataManager.h"
#include "core/save/SaveProviders.h"
#include "core/util/ArrayIndex2D.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "online/AdsSaveFile.h"
#include "online/PlayFabCloudSave.h"
#include "online/PlayFabManager.h"
#include "platform/Nrbf.h"
#include "platform/backend/EmbeddedBackend.h"
#include "shop/LimitedSaveFile.h"
#include "shop/ShopSaveFile.h"

namespace bench {

using dusk::platform::DateTime;
using dusk::platform::Dictionary;

constexpr int64_t kTicks = 638447943101230000;

struct SmallSave {
    int32_t a = 1, b = 2, c = 3, d = 4;
    double e = 1.5, f = 2.5, g = 3.5, h = 4.5;
    bool i = true, j = false, k = true, l = false;
    std::string m = "first text value", n = "second text value";
    DateTime o{kTicks, DateTime::Kind::Utc}, p{kTicks, DateTime::Kind::Utc};
};
DUSK_RECORD(SmallSave, "Bench.SmallSave", (), (a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p))

struct ProgressEntry {
    std::string id;
    int32_t progress = 0, target = 0;
    double value = 0;
    bool claimed = false;
    DateTime time;
};
DUSK_RECORD(ProgressEntry, "Bench.ProgressEntry", (), (id, progress, target, value, claimed, time))

struct ProgressSave {
    int32_t version = 3;
    std::vector<ProgressEntry> entries;
    std::vector<int32_t> unlocked;
};
DUSK_RECORD(ProgressSave, "Bench.ProgressSave", (), (version, entries, unlocked))

struct ItemStat {
    int32_t Type = 0;
    double Amount = 0;
    int32_t Race = 0;
};
DUSK_RECORD(ItemStat, "Bench.ItemStat", (), (Type, Amount, Race))

struct Item {
    std::string ID;
    int32_t Index = 0, Rank = 0, Level = 0;
    dusk::ArrayIndex2D SpriteIndex{-1, -1};
    std::vector<ItemStat> Stats;
    std::vector<int32_t> MinionsAvailable;
    bool Locked = false, Seen = false;
};
DUSK_RECORD(Item, "Bench.Item", (),
            (ID, Index, Rank, Level, SpriteIndex, Stats, MinionsAvailable, Locked, Seen))

struct BagSlot {
    std::string ID;
    std::shared_ptr<bench::Item> Item;
    int32_t Amount = 0;
};
DUSK_RECORD(BagSlot, "Bench.BagSlot", (), (ID, Item, Amount))

struct Bag {
    int32_t Size = 64;
    std::vector<BagSlot> Items;
};
DUSK_RECORD(Bag, "Bench.Bag", (), (Size, Items))

struct InventorySave {
    int32_t CardsBagLevel = 3;
    Dictionary<std::string, Bag> Bags;
};
DUSK_RECORD(InventorySave, "Bench.InventorySave", (), (CardsBagLevel, Bags))

enum class Shape { Small, Progress, Inventory, Ads, Shop, Limited };

struct KeySpec {
    const char* key;
    Shape shape;
    int size;  // entries of a progress record, items of an inventory
};

constexpr std::array<KeySpec, 34> kKeys = {{
    {"achievements.save", Shape::Progress, 120},
    {"ads.save", Shape::Ads, 10},
    {"analytics.save", Shape::Progress, 10},
    {"battlepass.save", Shape::Progress, 60},
    {"bloodrite.save", Shape::Progress, 15},
    {"bloodrite_k2.save", Shape::Progress, 15},
    {"boost.save", Shape::Small, 0},
    {"campaign.save", Shape::Progress, 450},
    {"character.save", Shape::Progress, 20},
    {"christmas.save", Shape::Progress, 30},
    {"dailyQuestsNew.save", Shape::Progress, 30},
    {"endless.save", Shape::Progress, 10},
    {"founder.save", Shape::Small, 0},
    {"gacha.save", Shape::Progress, 20},
    {"gift.save", Shape::Small, 0},
    {"gog.save", Shape::Progress, 100},
    {"halloween.save", Shape::Progress, 30},
    {"idle.save", Shape::Progress, 30},
    {"income.save", Shape::Small, 0},
    {"inventory.save", Shape::Inventory, 400},
    {"level.save", Shape::Progress, 25},
    {"limited.save", Shape::Limited, 8},
    {"mailbox", Shape::Progress, 20},
    {"patch.save", Shape::Progress, 10},
    {"piggybank.save", Shape::Small, 0},
    {"rating.save", Shape::Small, 0},
    {"research.save", Shape::Progress, 40},
    {"settings.save", Shape::Progress, 30},
    {"shop.save", Shape::Shop, 10},
    {"tombs.save", Shape::Progress, 40},
    {"tutorial2.save", Shape::Progress, 20},
    {"vlad_specials", Shape::Small, 0},
    {"wardrobe", Shape::Progress, 20},
    {"weeklyQuestsNew.save", Shape::Progress, 30},
}};

template <size_t N>
class Provider : public dusk::IDataProvider {
  public:
    static constexpr const char* StaticKey = kKeys[N].key;
    std::string Key() const override { return StaticKey; }
};

template <size_t... N>
bool RegisterAll(std::index_sequence<N...>) {
    (dusk::SaveProviders::Add<Provider<N>, SmallSave>("bench.Provider"), ...);
    dusk::platform::nrbf::Register<ProgressSave>();
    dusk::platform::nrbf::Register<InventorySave>();
    dusk::platform::nrbf::Register<dusk::AdsSaveFile>();
    dusk::platform::nrbf::Register<dusk::ShopSaveFile>();
    dusk::platform::nrbf::Register<dusk::LimitedSaveFile>();
    return true;
}
[[maybe_unused]] const bool registered = RegisterAll(std::make_index_sequence<kKeys.size()>());

DateTime At(int i) { return {kTicks + i * 10'000'000LL, DateTime::Kind::Utc}; }

std::shared_ptr<ProgressSave> MakeProgress(int n) {
    auto s = std::make_shared<ProgressSave>();
    for (int i = 0; i < n; ++i)
        s->entries.push_back({"entry-" + std::to_string(i), i, 100, i * 1.25, i % 2 == 0, At(i)});
    for (int i = 0; i < 25; ++i) s->unlocked.push_back(i);
    return s;
}

std::shared_ptr<InventorySave> MakeInventory(int items) {
    auto inv = std::make_shared<InventorySave>();
    const char* bags[] = {"Cards", "Fragments", "Equipment", "Misc", "Chests", "Necromancer"};
    for (int i = 0; i < items; ++i) {
        auto item = std::make_shared<Item>();
        item->ID = "0f8fad5b-d9cb-469f-a165-70867728" + std::to_string(1000 + i);
        item->Index = i % 40;
        item->Rank = 1 + i % 30;
        item->Level = 1 + i % 90;
        item->SpriteIndex = {i % 4, i % 3};
        for (int s = 0; s < i % 5; ++s) item->Stats.push_back({s, 12.5 * s, s % 6});
        item->Seen = true;
        inv->Bags[bags[i % 6]].Items.push_back({item->ID, item, 1 + i % 7});
    }
    return inv;
}

std::shared_ptr<dusk::ShopSaveFile> MakeShop(int pools) {
    auto s = std::make_shared<dusk::ShopSaveFile>();
    s->ResetDate = At(1);
    s->DealsCollected = dusk::platform::Array<bool>(static_cast<size_t>(pools), false);
    for (int i = 0; i < pools; ++i) {
        dusk::ShopView::ShopDeal::ShopPool p;
        p.Title = "Deal " + std::to_string(i);
        p.LocalizationString = "Shop/Deal" + std::to_string(i);
        p.Price = 100.0 * i;
        p.Content.type = dusk::RewardType::Item;
        p.Content.itemIndex = i;
        p.DealName = "Slot " + std::to_string(i);
        s->PoolsAvailable.push_back(p);
    }
    s->NonConsumablesBought = {"no_ads", "founder_pack"};
    s->ExcludedEquipment = {1, 2, 3, 4};
    return s;
}

std::shared_ptr<dusk::AdsSaveFile> MakeAds(int n) {
    auto a = std::make_shared<dusk::AdsSaveFile>();
    for (int i = 0; i < n; ++i) a->AdTimestamps.push_back(1700000000 + i * 60);
    a->AdInfoStack.push(dusk::AdsManager::AdInfo(R"({"networkName":"n","placement":"p"})"));
    return a;
}

std::shared_ptr<dusk::LimitedSaveFile> MakeLimited(int n) {
    auto l = std::make_shared<dusk::LimitedSaveFile>();
    for (int i = 0; i < n; ++i) {
        dusk::LimitedOffer o;
        o.Kingdom = i % 2;
        o.Stage = i * 5;
        o.Time = At(i);
        l->OffersList.push_back(o);
        l->OffersExpired.push_back(o);
    }
    l->OffersFailed.push_back({l->OffersList.front(), 1, "failed"});
    return l;
}

dusk::platform::Object MakeRecord(const KeySpec& spec) {
    switch (spec.shape) {
        case Shape::Small:
            return std::make_shared<SmallSave>();
        case Shape::Progress:
            return MakeProgress(spec.size);
        case Shape::Inventory:
            return MakeInventory(spec.size);
        case Shape::Ads:
            return MakeAds(spec.size);
        case Shape::Shop:
            return MakeShop(spec.size);
        case Shape::Limited:
            return MakeLimited(spec.size);
    }
    return {};
}

class SaveFolder {
  public:
    SaveFolder() {
        dir_ = std::filesystem::temp_directory_path() /
               ("dusk_bench_saves_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        dusk::engine::Application::dataDirOverride = dir_.string();
        dusk::engine::Log::SetEcho(false);
        for (const KeySpec& spec : kKeys) dusk::DataManager::Enqueue(spec.key, MakeRecord(spec));
        dusk::DataManager::SaveAll();
        dusk::DataManager::DiscardQueue();
        for (auto& e : std::filesystem::directory_iterator(dir_ / "Saves"))
            bytes_ += static_cast<double>(std::filesystem::file_size(e.path()));
    }
    ~SaveFolder() { std::filesystem::remove_all(dir_); }
    double bytes() const { return bytes_; }

  private:
    std::filesystem::path dir_;
    double bytes_ = 0;
};

void BM_LoadAllSaves(benchmark::State& state) {
    SaveFolder folder;
    dusk::DataManager* store = dusk::DataManager::Instance();
    for (auto _ : state) {
        store->Load();
        benchmark::DoNotOptimize(store->Entries.data());
    }
    state.counters["files"] = static_cast<double>(store->EntryCount());
    state.counters["kB"] = folder.bytes() / 1024.0;
    if (store->EntryCount() != kKeys.size()) state.SkipWithError("not every save was loaded");
}
BENCHMARK(BM_LoadAllSaves)->Unit(benchmark::kMillisecond);

// The burst after a battle: every key changed at once and handed to the writer, as the save pump
// hands them over. Times the main thread only.
void BM_SaveBurstMainThread(benchmark::State& state) {
    SaveFolder folder;
    const std::vector<dusk::DataEntry> records = dusk::DataManager::Data();
    for (auto _ : state) {
        for (const dusk::DataEntry& e : records) dusk::DataManager::Enqueue(e.Key, e.Data);
        for (const dusk::DataEntry& e : records) dusk::DataManager::StartQueuedSave(e.Key);
        state.PauseTiming();
        dusk::DataManager::FlushSaves();
        state.ResumeTiming();
    }
    state.counters["keys"] = static_cast<double>(records.size());
    if (records.size() != kKeys.size()) state.SkipWithError("not every key was saved");
}
BENCHMARK(BM_SaveBurstMainThread)->Unit(benchmark::kMillisecond);

// The encoding alone of the same 34 records: the part of the burst that is the save format's.
void BM_SaveBurstEncodingOnly(benchmark::State& state) {
    SaveFolder folder;
    const std::vector<dusk::DataEntry> records = dusk::DataManager::Data();
    for (auto _ : state)
        for (const dusk::DataEntry& e : records)
            benchmark::DoNotOptimize(dusk::platform::nrbf::Write(e.Data).data());
    state.counters["keys"] = static_cast<double>(records.size());
}
BENCHMARK(BM_SaveBurstEncodingOnly)->Unit(benchmark::kMillisecond);

// The cloud save of the same 34 records: the upload's payload (the stream, gzip), and the
// download's reading of it back. Goal: each < 20 ms.
void BM_CloudPayloadBuild(benchmark::State& state) {
    SaveFolder folder;
    const std::vector<dusk::DataEntry> records = dusk::DataManager::Data();
    size_t bytes = 0;
    for (auto _ : state) bytes = dusk::play_fab::PlayFabCloudSave::BuildPayload(records).size();
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_CloudPayloadBuild)->Unit(benchmark::kMillisecond);

void BM_CloudDataRead(benchmark::State& state) {
    SaveFolder folder;
    dusk::play_fab::PlayFabCloudSave cloud;
    cloud._entityFileData[dusk::play_fab::PlayFabCloudSave::kFileName] =
        dusk::play_fab::PlayFabCloudSave::BuildPayload(dusk::DataManager::Data());
    size_t read = 0;
    for (auto _ : state) read = cloud.Data().size();
    if (read != kKeys.size()) state.SkipWithError("not every entry was read back");
}
BENCHMARK(BM_CloudDataRead)->Unit(benchmark::kMillisecond);

// One upload and one download of that payload through the embedded back end, frames included
// (each call answers on the next frame).
template <class T>
T Await(const dusk::platform::Operation<T>& op) {
    while (!op.IsDone()) dusk::engine::Engine::Get().Frame(1.0 / 60);
    return op.Get();
}

struct CloudAccount {
    explicit CloudAccount(const std::filesystem::path& dir) : backend(dir / "Backend") {
        auto login =
            Await(backend.LoginWithDevice({"0123456789abcdef0123456789abcdef", "", ""}, {}));
        if (login.ok()) entity = login.value->entity;
        payload = dusk::play_fab::PlayFabCloudSave::BuildPayload(dusk::DataManager::Data());
    }
    bool Upload() {
        const std::vector<std::string> names{"cloud-save"};
        auto begun = Await(backend.BeginUpload(entity, names));
        return begun.ok() &&
               Await(backend.Upload(begun.value->front().uploadAddress, payload)).ok &&
               Await(backend.FinalizeUpload(entity, names, base)).ok();
    }
    dusk::platform::EmbeddedBackend backend;
    // Each upload over the last: the bench measures the cost, not the race check.
    dusk::platform::DateTime base = dusk::platform::DateTime::Max();
    dusk::platform::EntityKey entity;
    std::vector<uint8_t> payload;
};

void BM_CloudUploadEmbedded(benchmark::State& state) {
    SaveFolder folder;
    CloudAccount account(dusk::engine::Application::dataDirOverride);
    for (auto _ : state)
        if (!account.Upload()) state.SkipWithError("the upload failed");
}
BENCHMARK(BM_CloudUploadEmbedded)->Unit(benchmark::kMillisecond);

void BM_CloudDownloadEmbedded(benchmark::State& state) {
    SaveFolder folder;
    CloudAccount account(dusk::engine::Application::dataDirOverride);
    if (!account.Upload()) state.SkipWithError("the upload failed");
    for (auto _ : state) {
        auto files = Await(account.backend.GetFiles(account.entity));
        if (!files.ok() || files.value->empty()) {
            state.SkipWithError("no file listed");
            break;
        }
        auto body = Await(account.backend.Download(files.value->front().downloadAddress)).body;
        benchmark::DoNotOptimize(dusk::play_fab::PlayFabCloudSave::ReadPayload(body).size());
    }
}
BENCHMARK(BM_CloudDownloadEmbedded)->Unit(benchmark::kMillisecond);

}  // namespace bench

BENCHMARK_MAIN();
