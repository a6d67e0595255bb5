// Rich-text layout of 1,000 labels with cached glyph metrics.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/render/RichText.h"

namespace {

using namespace dusk::engine;

std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (int i = 0; i < 1000; ++i)
        out.push_back("<b>Zombie</b> level " + std::to_string(i) + "  <color=#ff5555>+" +
                      std::to_string(i * 37) +
                      "</color> <sprite=0> <size=80%>damage per second</size>");
    return out;
}

void BM_ParseAndLayout1000(benchmark::State& state) {
    auto texts = Texts();
    RichTextStyle st;
    st.fontSize = 22;
    for (const auto& t : texts) LayoutRichText(ParseRichText(t), st, 260, 80);  // warm the caches
    for (auto _ : state)
        for (const auto& t : texts)
            benchmark::DoNotOptimize(LayoutRichText(ParseRichText(t), st, 260, 80));
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ParseAndLayout1000)->Unit(benchmark::kMicrosecond);

void BM_Layout1000Parsed(benchmark::State& state) {
    auto texts = Texts();
    std::vector<std::vector<RichSpan>> spans;
    for (const auto& t : texts) spans.push_back(ParseRichText(t));
    RichTextStyle st;
    st.fontSize = 22;
    for (const auto& s : spans) LayoutRichText(s, st, 260, 80);
    for (auto _ : state)
        for (const auto& s : spans) benchmark::DoNotOptimize(LayoutRichText(s, st, 260, 80));
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Layout1000Parsed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
