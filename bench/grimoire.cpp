// The grimoire: the talent sum a battle minion asks for at every stat read (five branches of
// 20 bought talents; target under 2 us a call), and a frame of the grimoire page while it zooms
// (100 nodes and 120 lines; target under 0.5 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/settings/SettingsManager.h"
#include "economy/TalentManager.h"
#include "economy/views/NodeBranchView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "scenes/GrimoireScreen.h"
#include "ui/LayoutHelpers.h"
#include "ui/ZoomContent.h"

namespace {

using namespace dusk;

// The order matters to BM_TalentStat, which steps through this table with i % 5, so the table's
// length and that 5 have to change together.
constexpr RaceType kBranches[] = {RaceType::Necromancer, RaceType::Zombie, RaceType::Skeletal,
                                  RaceType::Ethereal, RaceType::Vampiric};
constexpr int kTalents = 20;

// Five branches of 20 talents, each bought to its first tier; 24 links a branch (120 lines).
TalentManager& Grimoire() {
    engine::Log::SetEcho(false);
    // Google Benchmark may call a benchmark function more than once while it settles on an
    // iteration count, so this setup can run again in one process. The reset therefore comes
    // before the scene is loaded and the manager is fetched. The empty scene also serves
    // BM_GrimoireZoomFrame, which puts its canvas in Scenes::Active().
    engine::Engine::Get().Reset();
    engine::Scenes::Register(0, "Bench", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    TalentManager& m = *TalentManager::Instance();
    SettingsManager::SetGrimoireUnlocked(true);
    for (RaceType race : kBranches) {
        BranchConfig branch;
        for (int i = 0; i < kTalents; ++i) {
            TalentConfig t;
            t.index = i;
            // Links form a binary tree by index, which gives 19 links for 20 talents. Talent 9
            // links to 4 and, through the join below, also to 6.
            if (i > 0) t.links = {(i - 1) / 2};
            if (i > 4 && i % 3 == 0) t.links.push_back(i - 3);  // joins: 5 more a branch
            t.position = {static_cast<float>((i % 3) * 110 - 110), static_cast<float>(i * 70)};
            // The differing moduli mix the filters a stat sum has to sort through. Talent 6 gets
            // type 2, modifier 0.02, every race and Zombie only; talent 7 gets type 3, modifier
            // 0.03, its own race and no minion.
            t.type = static_cast<StatType>(i % 4);
            t.statModifier = 0.01f * static_cast<float>(i % 5 + 1);
            t.faction = i % 2 ? race : RaceType::All;
            t.minion = i % 3 ? GeneratorType::None : GeneratorType::Zombie;
            t.cost = {{CurrencyType::Pages, 1}, {CurrencyType::Pages, 2}};
            branch.talents.push_back(t);
        }
        BranchConfigReference* ref = m.Reference(race);
        ref->useRemote = false;
        ref->data = branch;
        for (int i = 0; i < kTalents; ++i) m.Progress(race).talents.push_back({i, 1});
    }
    // Progress was appended straight to the lists, so the totals are worked out here, once, after
    // all five branches are in place.
    m.UpdateStats();
    return m;
}

void BM_TalentStat(benchmark::State& state) {
    TalentManager& m = Grimoire();
    int i = 0;
    for (auto _ : state) {
        const RaceType race = kBranches[i % 5];
        benchmark::DoNotOptimize(m.Stat(race, GeneratorType::Zombie, StatType::Damage));
        ++i;
    }
    state.counters["stats"] = static_cast<double>(m.stats.size());
}
BENCHMARK(BM_TalentStat)->Unit(benchmark::kMicrosecond);

void BM_GrimoireZoomFrame(benchmark::State& state) {
    Grimoire();
    GrimoireScreen::Register();
    engine::SceneObject& canvas = engine::Scenes::Active()->CreateObject("Canvas");
    LayoutHelpers::AddCanvas(canvas, 0);
    engine::SceneObject& tab = canvas.CreateChild("Tab");
    auto& toggle = tab.AddComponent<engine::ui::Toggle>();
    engine::SceneObject& panel =
        LayoutHelpers::Child(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {520, 600});
    GrimoireScreen::Build(panel, toggle);
    // This untimed frame keeps the page's first-frame work out of the measurement and runs before
    // the zoom and branch views are looked up.
    engine::Engine::Get().Frame(1.0 / 60);
    auto* zoom = panel.GetComponentInChildren<ZoomContent>(true);
    size_t nodes = 0, lines = 0;
    for (auto* view : panel.GetComponentsInChildren<NodeBranchView>(true)) {
        nodes += view->nodes.size();
        lines += view->lines.size();
    }
    int step = 0;
    for (auto _ : state) {
        // Four steps out, four back in, about the viewport's centre.
        zoom->Zoom(step++ % 8 < 4 ? -1.f : 1.f, zoom->scaleIncrement, {270, 480});
        engine::Engine::Get().Frame(1.0 / 60);
    }
    // Counted once before the loop, these let a run be checked against the 100 nodes and 120 links
    // that Grimoire() sets up.
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["lines"] = static_cast<double>(lines);
}
// Times are reported in microseconds, so the 0.5 ms target reads as 500.
BENCHMARK(BM_GrimoireZoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
