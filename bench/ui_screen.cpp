// A screen of 2,000 widgets: layout, hit testing, building the frame's draw list (the headless
// draw) and a whole UI frame. Target: under 1 ms per frame.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace dusk::engine;
using namespace dusk::engine::ui;

constexpr int kRows = 100, kPerRow = 20;  // 2,000 widgets

// Rows of icons, labels and buttons (with captions) in layout groups, as the item lists are.
SceneObject& BuildScreen() {
    Log::SetEcho(false);
    Engine::Get().Reset();
    Scenes::Register(0, "Bench", [](Scene&) {});
    Scenes::Load(0);
    SceneObject& canvas = Scenes::Active()->CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<GraphicRaycaster>();
    SceneObject& column = canvas.CreateChild("Column");
    RectOf(column).Stretch();
    auto& v = column.AddComponent<VerticalLayoutGroup>();
    v.childControlHeight = v.childControlWidth = true;
    for (int r = 0; r < kRows; ++r) {
        SceneObject& row = column.CreateChild("Row");
        auto& h = row.AddComponent<HorizontalLayoutGroup>();
        h.childControlWidth = h.childControlHeight = true;
        h.spacing = 1;
        for (int i = 0; i < kPerRow; ++i) {
            SceneObject& w = row.CreateChild(fmt::format("W{}", i));
            switch (i % 4) {
                case 0:
                    w.AddComponent<Image>().SetSprite(i % 8 ? "Nether"
                                                            : "Unknown" + std::to_string(r));
                    break;
                case 1:
                    w.AddComponent<Label>().text = "<b>" + std::to_string(r * kPerRow + i) + "</b>";
                    break;
                case 2: {
                    w.AddComponent<Image>();
                    w.AddComponent<Button>();
                    break;
                }
                default:
                    w.AddComponent<Label>().text =
                        "<color=#ffcc00>x" + std::to_string(i) + "</color>";
            }
        }
    }
    Engine::Get().Frame(1.0 / 60);  // creation, starts and the first layout
    return canvas;
}

void BM_Layout(benchmark::State& state) {
    SceneObject& canvas = BuildScreen();
    RectTransform& root = RectOf(canvas);
    for (auto _ : state) LayoutRebuilder::RebuildTree(root);
    state.SetItemsProcessed(state.iterations() * kRows * kPerRow);
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

void BM_Placement(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) UiSystem::Refresh();  // layout and placement
    state.SetItemsProcessed(state.iterations() * kRows * kPerRow);
}
BENCHMARK(BM_Placement)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    BuildScreen();
    UiSystem::Refresh();
    float y = 0;
    for (auto _ : state) {
        y = y >= 959 ? 0 : y + 7.3f;
        benchmark::DoNotOptimize(UiSystem::Raycast({271, y}));
    }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

void BM_HeadlessDraw(benchmark::State& state) {
    BuildScreen();
    UiSystem::Refresh();
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        UiSystem::BuildDrawList(list);
        benchmark::DoNotOptimize(list.quadCount());
    }
    state.counters["quads"] = static_cast<double>(list.quadCount());
}
BENCHMARK(BM_HeadlessDraw)->Unit(benchmark::kMicrosecond);

// A whole frame: layout and placement for the pointer step and again for the draw step, a
// tap's hit test and the draw list.
void BM_UiFrame(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) Engine::Get().Frame(1.0 / 60);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
