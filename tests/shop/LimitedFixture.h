#pragma once
// The limited offers on the quest fixture's clock and save store: a manager with a
// configuration of the test's own, kingdoms of the test's own in the campaign manager, and the
// authored tombs manager's progress.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/tombs/TombsManager.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "shop/LimitedManager.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/liveops/QuestFixture.h"

namespace dusk::test {

// A kingdom of the campaign manager's list with `count` stages and progress at every difficulty.
struct LimitedKingdom {
    StagesReference stages;
    std::array<KingdomDifficultyProgressReference, Kingdom::kDifficulties> progress;
    Kingdom* kingdom = nullptr;

    LimitedKingdom(int id, int count) {
        std::vector<StageDefinition> defs;
        for (int i = 0; i < count; ++i) defs.push_back(Def(i));
        stages.useRemote = false;
        stages.data = defs;
        auto k = std::make_unique<Kingdom>();
        k->kingdomId = id;
        k->definition.stageConfigs = {&stages};
        for (int d = 0; d < Kingdom::kDifficulties; ++d) {
            k->difficulties.emplace_back(id, static_cast<StageDifficulty>(d), nullptr,
                                         &progress[static_cast<size_t>(d)]);
            progress[static_cast<size_t>(d)].data.Validate(k->definition);
        }
        k->ResetProgress();
        kingdom = k.get();
        CampaignManager::Kingdoms().push_back(std::move(k));
    }
    // Clears stages 1..`through` (1-based) at `d`.
    void Clear(StageDifficulty d, int through) {
        for (int i = 0; i < through; ++i) kingdom->CompleteStage(d, i);
    }
};

class LimitedTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        authoredKingdoms.swap(CampaignManager::Kingdoms());
        config.useRemote = false;
        config.data.TimeLimit = 1440;
        config.data.CampaignStagesTrigger = {5, 10};
        config.data.TowerStagesTrigger = {5, 10};
        tombs = TombsManager::Instance();
        ASSERT_NE(tombs, nullptr) << "assets/Managers/TombsManager.json";
        authoredTombs = tombs->save;
        changed = LimitedManager::OffersChanged.AddLambda([this] { ++changes; });
    }
    void TearDown() override {
        if (changed) LimitedManager::OffersChanged.Remove(*changed);
        if (tombs) tombs->save = authoredTombs;
        kingdoms.clear();
        CampaignManager::Kingdoms().clear();
        CampaignManager::Kingdoms().swap(authoredKingdoms);
        QuestTest::TearDown();
    }
    // A manager started at `now` on this test's configuration, run until ready.
    LimitedManager& Start(DateTime now) {
        SetNow(now);
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("LimitedManager");
        o.SetActive(false);
        limited = &o.AddComponent<LimitedManager>();
        limited->Configuration = &config;
        o.SetActive(true);
        for (int i = 0; i < 10 && !LimitedManager::IsReady(); ++i) RunFrames(1);
        EXPECT_TRUE(LimitedManager::IsReady());
        return *limited;
    }
    // The next start: what was saved is on disk, the manager is made anew at `now`.
    LimitedManager& Restart(DateTime now) {
        // The kingdoms' progress too: the load below resets it to what is saved.
        CampaignManager::Get().Save();
        Pump();
        engine::Engine::Destroy(limited->object());
        RunFrames(1);
        Store().Load();
        return Start(now);
    }
    LimitedKingdom& AddKingdom(int stages = 12) {
        kingdoms.push_back(
            std::make_unique<LimitedKingdom>(static_cast<int>(kingdoms.size()), stages));
        return *kingdoms.back();
    }
    static size_t Visible() {
        size_t n = 0;
        for ([[maybe_unused]] const LimitedOffer& o : LimitedManager::Offers()) ++n;
        return n;
    }

    LimitedPurchaseConfiguration config;
    LimitedManager* limited = nullptr;
    TombsManager* tombs = nullptr;
    TombsSave authoredTombs;
    std::vector<std::unique_ptr<Kingdom>> authoredKingdoms;
    std::vector<std::unique_ptr<LimitedKingdom>> kingdoms;
    std::optional<engine::StaticEvent<>::Handler> changed;
    int changes = 0;
};

}  // namespace dusk::test
