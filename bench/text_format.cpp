// Amount texts for 1,000,000 mixed amounts, and markup of 10,000 label texts: the passes alone
// and whole labels translating after a language change.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/text/Label_i2L.h"
#include "core/text/NumberFilter.h"
#include "core/text/TextReplace.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"

namespace {

using namespace dusk;

// Small fractions, negatives, whole numbers and every magnitude up to 10^300.
std::vector<double> MixedAmounts(size_t count) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        switch (i % 4) {
            case 0:
                out.push_back(unit(rng) * 10);  // below ten, mostly with decimals
                break;
            case 1:
                out.push_back(-unit(rng) * 1e6);
                break;
            case 2:
                out.push_back(std::floor(unit(rng) * 1e12));
                break;
            default:
                out.push_back(std::pow(10.0, unit(rng) * 300));
                break;
        }
    }
    return out;
}

void BM_FormatMillionAmounts(benchmark::State& state) {
    engine::Engine::Get().Reset();
    const auto amounts = MixedAmounts(1'000'000);
    for (double a : amounts) NumberFilter::Format(a);  // the suffix table, once
    size_t bytes = 0;
    for (auto _ : state)
        for (double a : amounts) bytes += NumberFilter::Format(a).size();
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}
BENCHMARK(BM_FormatMillionAmounts)->Unit(benchmark::kMillisecond);

std::string LabelText(int i) {
    return "[b]Wave " + std::to_string(i) + "[b]: [color#ff5555]" + std::to_string(i * 37) +
           "[color] [sprite#icon_heart] for [amount][br][i]lasts[i] [duration]";
}

void BM_Markup10000Labels(benchmark::State& state) {
    std::vector<std::string> texts;
    for (int i = 0; i < 10'000; ++i) texts.push_back(LabelText(i));
    const TextReplace::KeyValuePairs pairs{{"amount", "1.23K"}, {"duration", "1h 2m"}};
    size_t bytes = 0;
    for (auto _ : state)
        for (const auto& t : texts)
            bytes +=
                TextReplace::ProcessDynamicText(TextReplace::ProcessFormatTags(t), pairs).size();
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_Markup10000Labels)->Unit(benchmark::kMillisecond);

// 10,000 enabled labels over 100 terms; each iteration switches the language, so every label
// looks up its term, converts the markup, fills two placeholders and sets its text.
void BM_LanguageChange10000Labels(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Get().Reset();
    std::string json =
        R"({"languages": [{"name": "English", "code": "en"}, {"name": "German", "code": "de"}],
            "terms": {)";
    for (int t = 0; t < 100; ++t) {
        if (t) json += ',';
        json += "\"Bench/T" + std::to_string(t) + "\": [\"" + LabelText(t) + "\", \"" +
                LabelText(-t) + "\"]";
    }
    json += "}}";
    platform::Localization::LoadTerms(json);
    engine::Scenes::Register(0, "Bench", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    engine::Scene& scene = *engine::Scenes::Active();
    const TextReplace::KeyValuePairs pairs{{"amount", "1.23K"}, {"duration", "1h 2m"}};
    for (int i = 0; i < 10'000; ++i) {
        engine::SceneObject& o = scene.CreateObject("L");
        o.SetActive(false);
        auto& text = o.AddComponent<engine::ui::Label>();
        auto& label = o.AddComponent<Label_i2L>();
        label.label = &text;
        label.SetDynamicLabel("Bench", fmt::format("T{}", i % 100), pairs, false);
        o.SetActive(true);
    }
    bool german = false;
    for (auto _ : state) {
        german = !german;
        platform::Localization::SetCurrentLanguage(german ? "German" : "English");
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_LanguageChange10000Labels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
