// One frame of the home screen, headless, with its tab bar and 200 more widgets on it: bobbing
// badges and arrows, horizontal lists with their arrows, and nested canvases that follow a
// toggle. Target: under 0.5 ms per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/GameRun.h"
#include "campaign/map/FloatingUITween.h"
#include "core/save/DataManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/input/InputScript.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "ui/CanvasDisabledEvent.h"
#include "ui/FloatingUI.h"
#include "ui/GraphicRaycasterEx.h"
#include "ui/HorizontalScrollEdges.h"
#include "ui/ScrollRectArrows.h"
#include "ui/ToggleCanvas.h"

namespace {

using namespace dusk::engine;

// Returns the new child so that callers can go on adding components to it; position and size are
// in the parent's anchored units.
SceneObject& Box(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    ui::RectTransform& rt = ui::RectOf(o);
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(at);
    return o;
}

// 50 of each kind, spread over the campaign page.
void AddWidgets(SceneObject& page) {
    SceneObject& root = page.CreateChild("BenchWidgets");
    ui::RectOf(root).Stretch();
    for (int i = 0; i < 50; ++i) {
        // Ten columns 50 apart and five rows 60 apart, centred across the page. For i = 37, x is 7
        // * 50 - 225 = 125 and y is 3 * 60 - 150 = 30; the badge sits there, the arrow 20 to the
        // right, the list 20 up and the canvas 40 up.
        const float x = static_cast<float>(i % 10) * 50 - 225;
        const float y = static_cast<float>(i / 10) * 60 - 150;
        SceneObject& badge = Box(root, "Badge", {x, y}, {20, 20});
        badge.AddComponent<ui::Image>().raycastTarget = false;
        auto& bob = badge.AddComponent<dusk::FloatingUI>();
        bob.delay = 0.2f;

        SceneObject& arrow = Box(root, "Arrow", {x + 20, y}, {16, 16});
        arrow.AddComponent<ui::Image>().raycastTarget = false;
        // The group has to exist before the next statement, because the right side of that
        // assignment, which looks it up, is evaluated before the tween is added.
        arrow.AddComponent<ui::CanvasGroup>();
        arrow.AddComponent<dusk::FloatingUITween>().fadeGroup =
            arrow.GetComponent<ui::CanvasGroup>();

        SceneObject& list = Box(root, "List", {x, y + 20}, {40, 16});
        // Kept inactive until the content is assigned and the arrows are added, so that activation
        // meets a fully wired list.
        list.SetActive(false);
        list.AddComponent<ui::Image>().raycastTarget = false;
        auto& scroll = list.AddComponent<ui::ScrollView>();
        scroll.vertical = false;
        // The content is 120 wide in a list 40 wide, which leaves 80 to scroll.
        SceneObject& content = Box(list, "Content", {0, 0}, {120, 16});
        content.AddComponent<dusk::HorizontalScrollEdges>();
        scroll.content = &ui::RectOf(content);
        list.AddComponent<dusk::ScrollRectArrows>();
        list.SetActive(true);

        SceneObject& nested = Box(root, "Canvas", {x, y + 40}, {30, 10});
        nested.SetActive(false);
        auto& canvas = nested.AddComponent<ui::Canvas>();
        nested.AddComponent<ui::GraphicRaycaster>();
        auto& toggle = nested.AddComponent<ui::Toggle>();
        // The toggle starts on without raising its change event, and before ToggleCanvas is
        // pointed at it. As with the list, the object becomes active only after all its references
        // are set.
        toggle.SetIsOnWithoutNotify(true);
        nested.AddComponent<dusk::ToggleCanvas>().Toggle = &toggle;
        nested.AddComponent<dusk::GraphicRaycasterEx>();
        nested.AddComponent<dusk::CanvasDisabledEvent>().canvasObject = &canvas;
        nested.SetActive(true);
    }
}

void BM_HomeWidgetsFrame(benchmark::State& state) {
    const std::filesystem::path dir = bench::BenchFolder("home_widgets");
    // Clears whatever an earlier run left in the folder, so the game does not start from old
    // saves.
    std::filesystem::remove_all(dir);
    bench::StartGame(dir);
    if (!bench::RunToMainScene()) {
        state.SkipWithError("the home screen never became ready");
        return;
    }
    SceneObject* page = InputScript::FindPath("HomeCanvas/Pages/Content/CampaignPage");
    if (!page) {
        state.SkipWithError("no campaign page");
        return;
    }
    AddWidgets(*page);
    // Sixty frames are one simulated second, so the new widgets' activation and first updates fall
    // outside the timing. The flush comes after them because these frames may queue saves too.
    for (int i = 0; i < 60; ++i) Engine::Get().Frame(1.0 / 60);
    dusk::DataManager::FlushSaves();
    Application::seed.reset();
    for (auto _ : state) Engine::Get().Frame(1.0 / 60);
    // Read before the reset, so it reflects the draw list as the last frame left it.
    state.counters["quads"] = static_cast<double>(DrawList::Current().quadCount());
    // The engine is reset first and the data folder deleted after, so the running game does not
    // lose its files.
    Engine::Get().Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HomeWidgetsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
