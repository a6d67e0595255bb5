// A screen of 2,000 widgets: a full layout, hit testing, building the frame's draw list (the
// headless draw) and whole UI frames, idle and with a tap. Targets: an idle frame under 0.1 ms,
// a tap frame under 0.3 ms.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/input/Input.h"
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

std::string CountText(int n) {
    std::string text = "<color=#ffcc00>x";
    text += std::to_string(n);
    text += "</color>";
    return text;
}

struct Screen {
    SceneObject* canvas = nullptr;
    Button* tapped = nullptr;  // the button the tap benchmark presses (mid-screen)
    int clicks = 0;
};

// Rows of icons, labels and buttons (with captions) in layout groups, as the item lists are.
// Each button counts its clicks in the label beside it.
Screen& BuildScreen() {
    Log::SetEcho(false);
    Engine::Get().Reset();
    Scenes::Register(0, "Bench", [](Scene&) {});
    Scenes::Load(0);
    static Screen screen;
    screen = {};
    SceneObject& canvas = Scenes::Active()->CreateObject("Canvas");
    screen.canvas = &canvas;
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
        Button* button = nullptr;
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
                case 2:
                    w.AddComponent<Image>().SetSprite("Nether");  // a sprite: a size to tap
                    button = &w.AddComponent<Button>();
                    break;
                default: {
                    auto& count = w.AddComponent<Label>();
                    count.text = CountText(i);
                    button->onClick.AddLambda(
                        [&count] { count.text = CountText(++screen.clicks); });
                    if (r == kRows / 2 && i == 3) screen.tapped = button;
                }
            }
        }
    }
    Engine::Get().Frame(1.0 / 60);  // creation, starts and the first layout
    return screen;
}

void BM_Layout(benchmark::State& state) {
    Screen& screen = BuildScreen();
    RectTransform& root = RectOf(*screen.canvas);
    for (auto _ : state) LayoutRebuilder::RebuildTree(root);  // the whole screen, every time
    state.SetItemsProcessed(state.iterations() * kRows * kPerRow);
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

void BM_Placement(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) UiSystem::Refresh();  // layout and placement of an unchanged screen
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

// A whole frame with no input: nothing on the screen changes.
void BM_UiFrameIdle(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) Engine::Get().Frame(1.0 / 60);
    state.counters["quads"] = static_cast<double>(DrawList::Current().quadCount());
}
BENCHMARK(BM_UiFrameIdle)->Unit(benchmark::kMicrosecond);

// A whole frame with a tap (press and release) on a mid-screen button: the pointer step's hit
// tests, the click, and the changed count laid out, placed and drawn.
void BM_UiFrameTap(benchmark::State& state) {
    Screen& screen = BuildScreen();
    const Vec2 p = screen.tapped->object().GetComponent<RectTransform>()->ScreenCenter();
    for (auto _ : state) {
        Input::PointerMove(p);
        Input::PointerDown(p);
        Input::PointerUp(p);
        Engine::Get().Frame(1.0 / 60);
    }
    if (screen.clicks < static_cast<int>(state.iterations()))
        state.SkipWithError("the taps did not reach the button");
    state.counters["quads"] = static_cast<double>(DrawList::Current().quadCount());
}
BENCHMARK(BM_UiFrameTap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
