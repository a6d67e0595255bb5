// Save-stream speed on a record of 1,000 items, each a small nested record with strings and a
// list: write, read, and both through gzip. bench/format_mono.sh runs the same data through
// Mono's BinaryFormatter for comparison.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "platform/Gzip.h"
#include "platform/Nrbf.h"

namespace dusk::bench {

struct BenchStat {
    int32_t Type = 0;
    double Amount = 0;
};
DUSK_RECORD(BenchStat, "Quillmoss.Bench.BenchStat", (), (Type, Amount))

struct BenchItem {
    std::string ID;
    std::string Name;
    int32_t Index = 0;
    int32_t Rank = 0;
    bool Seen = false;
    std::vector<BenchStat> Stats;
};
DUSK_RECORD(BenchItem, "Quillmoss.Bench.BenchItem", (), (ID, Name, Index, Rank, Seen, Stats))

struct BenchSave {
    int32_t Version = 1;
    std::vector<BenchItem> Items;
};
DUSK_RECORD(BenchSave, "Quillmoss.Bench.BenchSave", (), (Version, Items))

// The same values as bench/format_mono.cs builds.
BenchSave MakeSave() {
    BenchSave s;
    for (int i = 0; i < 1000; ++i) {
        BenchItem it;
        it.ID = fmt::format("item-{:04}-6f1c2b9e", i);
        it.Name = fmt::format("Skeleton Warrior {}", i);
        it.Index = i;
        it.Rank = i % 25;
        it.Seen = i % 2 == 0;
        for (int k = 0; k < 3; ++k) it.Stats.push_back({k, i * 0.5 + k});
        s.Items.push_back(std::move(it));
    }
    return s;
}

void BM_Write(benchmark::State& state) {
    BenchSave save = MakeSave();
    for (auto _ : state) benchmark::DoNotOptimize(platform::nrbf::Write(save));
}
BENCHMARK(BM_Write)->Unit(benchmark::kMicrosecond);

void BM_Read(benchmark::State& state) {
    auto bytes = platform::nrbf::Write(MakeSave());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    for (auto _ : state) benchmark::DoNotOptimize(platform::nrbf::Read<BenchSave>(bytes));
}
BENCHMARK(BM_Read)->Unit(benchmark::kMicrosecond);

void BM_WriteGzip(benchmark::State& state) {
    BenchSave save = MakeSave();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::GzipCompress(platform::nrbf::Write(save)));
}
BENCHMARK(BM_WriteGzip)->Unit(benchmark::kMicrosecond);

void BM_ReadGzip(benchmark::State& state) {
    auto z = platform::GzipCompress(platform::nrbf::Write(MakeSave()));
    state.counters["bytes"] = static_cast<double>(z.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::nrbf::Read<BenchSave>(platform::GzipDecompress(z)));
}
BENCHMARK(BM_ReadGzip)->Unit(benchmark::kMicrosecond);

// The first of the two reading steps alone: bytes to the neutral tree.
void BM_Decode(benchmark::State& state) {
    auto bytes = platform::nrbf::Write(MakeSave());
    for (auto _ : state) benchmark::DoNotOptimize(platform::nrbf::DecodeInPlace(bytes));
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

// The second step alone: one decoded tree bound to the record again and again.
void BM_Bind(benchmark::State& state) {
    auto bytes = platform::nrbf::Write(MakeSave());
    platform::nrbf::Tree tree = platform::nrbf::DecodeInPlace(bytes);
    for (auto _ : state) benchmark::DoNotOptimize(platform::nrbf::Bind<BenchSave>(tree));
}
BENCHMARK(BM_Bind)->Unit(benchmark::kMicrosecond);

// No stream at all: the record copied in memory, which takes (and frees) the same blocks as
// the record a read builds; what a read costs beyond this is the reader's own.
void BM_CopyRecord(benchmark::State& state) {
    BenchSave save = MakeSave();
    for (auto _ : state) {
        BenchSave copy = save;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyRecord)->Unit(benchmark::kMicrosecond);

}  // namespace dusk::bench

BENCHMARK_MAIN();
