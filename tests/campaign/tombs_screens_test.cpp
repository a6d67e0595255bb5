// The tombs screens' own rules: a stage item's staggered previews and its extra token by ad,
// the picker's progress label, the defeat panel's best score and team per faction and level,
// the victory panel recording a tomb once, and the tomb form of the start popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/WaveController.h"
#include "battle/second_generation/WaveControllerV2.h"
#include "campaign/tombs/StartTombPopupView.h"
#include "campaign/tombs/TombStageListItemView.h"
#include "campaign/tombs/TombsDefeatView.h"
#include "campaign/tombs/TombsFactionToggleView.h"
#include "campaign/tombs/TombsManager.h"
#include "campaign/tombs/TombsVictoryView.h"
#include "core/settings/SettingsManager.h"
#include "engine/Prefabs.h"
#include "engine/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/BagSlot.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/MinionCardButton.h"
#include "platform/Preferences.h"
#include "tests/campaign/TombTokens.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

class TombsScreensTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        assets.misc = InventoryAssets::Database(kTokenMiscJson);
        Start();
        m = TombsManager::Instance();
        ASSERT_NE(m, nullptr);
        m->ResetSave();
        settings.Bind(R"({"useRemote": false, "data": {"tokensPerDay": 3, "adsPerDay": 2}})");
        m->config.settings = &settings;
        SettingsManager::SetTombsOfRuinUnlocked(true);
    }
    static void SetTokens(int n) {
        InventoryManager::AddCurrency(CurrencyType::TombsToken, n - TombsManager::Tokens());
    }
    engine::SceneObject& Object(const std::string& name) {
        return engine::Scenes::Active()->CreateObject(name);
    }
    TombsManager* m = nullptr;
    TombsOfRuinSettingsReference settings;
};

// --- stage item

TEST_F(TombsScreensTest, TwoPreviewsStaggerAt06And04AndOneKeepsTheTemplateAnchors) {
    engine::Prefabs::Register("test/TombPreview", [](engine::SceneObject& root) {
        engine::SceneObject& picture = root.CreateChild("Picture");
        auto& rect = engine::ui::RectOf(picture);
        rect.anchorMin = rect.anchorMax = {0.1f, 0.2f};
        picture.AddComponent<engine::ui::Image>();
    });
    engine::SceneObject& o = Object("Item");
    auto& item = o.AddComponent<TombStageListItemView>();
    item.enemyContainer = &o.CreateChild("Enemies");
    item.enemyRowTemplate.prefab = "test/TombPreview";
    const auto anchors = [&] {
        std::vector<engine::Vec2> out;
        // Rows stand in reverse order: the last preview first.
        for (engine::SceneObject* row : item.enemyContainer->children())
            out.push_back(engine::ui::RectOf(*row->children().front()).anchorMin);
        return out;
    };
    TombStageListItemViewModel model;
    model.stage = 3;
    model.enemyPreviews = {"A", "B"};
    item.Init(model);
    EXPECT_EQ(anchors(), (std::vector<engine::Vec2>{{0.5f, 0.4f}, {0.5f, 0.6f}}));
    model.enemyPreviews = {"A"};
    item.Init(model);
    RunFrames(1);  // the old rows go at the end of the frame
    EXPECT_EQ(anchors(), (std::vector<engine::Vec2>{{0.1f, 0.2f}}));
}

TEST_F(TombsScreensTest, AFinishedAdGrantsOneTokenAndChallengesAFailedOneNothing) {
    auto& item = Object("Item").AddComponent<TombStageListItemView>();
    int challenged = 0;
    item.model.Challenge = [&] { ++challenged; };
    SetTokens(0);

    item.waitingResult = true;
    item.OnFailedAd();
    EXPECT_FALSE(item.waitingResult);
    item.OnFinishedAd();  // a later ad of another feature
    EXPECT_EQ(TombsManager::Tokens(), 0);
    EXPECT_EQ(challenged, 0);
    EXPECT_EQ(m->AdsWatched(), 0);

    item.waitingResult = true;
    item.OnFinishedAd();
    EXPECT_EQ(TombsManager::Tokens(), 1);
    EXPECT_EQ(challenged, 1) << "the start popup opens at once";
    EXPECT_EQ(m->AdsWatched(), 1);
    EXPECT_FALSE(item.waitingResult);
}

TEST_F(TombsScreensTest, AnAdTokenNeverLiftsTheCountAboveTheDailyAmount) {
    auto& item = Object("Item").AddComponent<TombStageListItemView>();
    SetTokens(3);
    item.WatchAdComplete();
    EXPECT_EQ(TombsManager::Tokens(), 3);
}

// --- picker label

struct ProgressCase {
    const char* name;
    int progress;  // of the Zombie faction; the ladder has 30
    const char* shown;
};
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class FactionProgress : public TombsScreensTest,
                        public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(FactionProgress, ShowsTheNextTombOrCleared) {
    m->save.Zombie = GetParam().progress;
    engine::SceneObject& o = Object("Zombie");
    o.SetActive(false);
    auto& view = o.AddComponent<TombsFactionToggleView>();
    view.faction = RaceType::Zombie;
    view.progressText = &o.CreateChild("Text").AddComponent<engine::ui::Label>();
    ASSERT_EQ(m->TombDefinitions().size(), 30u);
    o.SetActive(true);
    EXPECT_EQ(view.progressText->text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Ladder, FactionProgress,
                         ::testing::Values(ProgressCase{"New", 0, "Tomb 1"},
                                           ProgressCase{"Middle", 12, "Tomb 13"},
                                           ProgressCase{"LastLeft", 29, "Tomb 30"},
                                           ProgressCase{"AllCleared", 30, "Cleared"}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- end panels

class TombsPanelsTest : public TombsScreensTest {
  protected:
    void SetUp() override {
        TombsScreensTest::SetUp();
        ASSERT_NE(m->context.get(), nullptr);
        TombDefinition definition;
        definition.level = 12;
        m->context->Tomb(Tomb(definition, {}));
        m->context->Faction(RaceType::Zombie);
        for (const char* id : {"a", "b", "c"}) {
            auto card = std::make_shared<Item>();
            card->ID = id;
            team.Container.Items.push_back(std::make_shared<BagSlot>(id, card, 1));
        }
        m->selectedTeam = &team;
    }
    BagObject team;
};

TEST_F(TombsPanelsTest, TheDefeatKeepsTheBestScoreAndTeamPerFactionAndLevel) {
    engine::SceneObject& o = Object("Defeat");
    o.SetActive(false);
    auto& view = o.AddComponent<TombsDefeatView>();
    for (int i = 0; i < 2; ++i)
        view.minions.emplace_back(
            &o.CreateChild("Card" + std::to_string(i)).AddComponent<MinionCardButton>());
    o.SetActive(true);
    EXPECT_EQ(view.HighScorePlayerPrefsKey(), "HighScore_Tomb_Zombie_12");
    EXPECT_EQ(view.HighScoreTeamPlayerPrefsKey(), "HighScoreTeam_Tomb_Zombie_12");

    // Past 32 bits: stored as the largest the preference holds.
    view.ShowHighScore(5'000'000'000);
    EXPECT_EQ(platform::Preferences::GetInt("HighScore_Tomb_Zombie_12", -1), 2147483647);
    EXPECT_EQ(platform::Preferences::GetString("HighScoreTeam_Tomb_Zombie_12"), "a#b#c");

    team.Container.Items.clear();
    view.ShowHighScore(100);
    EXPECT_EQ(platform::Preferences::GetInt("HighScore_Tomb_Zombie_12", -1), 2147483647);
    EXPECT_EQ(platform::Preferences::GetString("HighScoreTeam_Tomb_Zombie_12"), "a#b#c")
        << "a lower score keeps the team";
    EXPECT_FALSE(platform::Preferences::Has("HighScore_0_0")) << "not the campaign's keys";
}

TEST_F(TombsPanelsTest, TheVictoryRecordsTheTombOnceHoweverOftenTheWavesEnd) {
    engine::SceneObject& o = Object("Victory");
    auto& view = o.AddComponent<TombsVictoryView>();
    engine::SceneObject& panel = o.CreateChild("Panel");
    view.view = &panel;
    RunFrames(1);
    EXPECT_FALSE(panel.activeSelf());
    combat_v2::WaveControllerV2::OnWavesCompleted.Raise();
    combat_v2::WaveControllerV2::OnWavesCompleted.Raise();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(m->Progress(RaceType::Zombie), 12);
    EXPECT_EQ(m->JustCleared(), (std::vector<int32_t>{12}));
}

// --- start popup

class TombPopupTest : public TombsScreensTest {
  protected:
    BagObject zombies, skeletons, ethereal, vampiric;  // outlive the popup that watches one
};

TEST_F(TombPopupTest, TakesTheFactionsTeamAndListsOnlyItsCards) {
    auto card = std::make_shared<Item>();
    card->ID = "s";
    skeletons.Container.Items.push_back(std::make_shared<BagSlot>("s", card, 1));
    engine::SceneObject& o = Object("Popup");
    o.SetActive(false);
    auto& popup = o.AddComponent<StartTombPopupView>();
    popup.ZombieTeam = &zombies;
    popup.SkeletonTeam = &skeletons;
    popup.EtherealTeam = &ethereal;
    popup.VampiricTeam = &vampiric;
    auto& list = o.CreateChild("List").AddComponent<InventoryPooledDataProvider>();
    popup.list = &list;
    m->Faction(RaceType::Skeletal);
    popup.ShowPopup(StartLevelPopupView::ViewModel{"Tomb 4", {}, {}});
    EXPECT_EQ(popup.teamBag, &skeletons);
    EXPECT_EQ(m->selectedTeam.get(), &skeletons);
    EXPECT_TRUE(list.Skeletal());
    EXPECT_FALSE(list.Zombie());
    EXPECT_FALSE(list.Ethereal());
    EXPECT_FALSE(list.Vampiric());
    EXPECT_EQ(popup.TombTeam(RaceType::All), nullptr);
}

}  // namespace
}  // namespace dusk::test
