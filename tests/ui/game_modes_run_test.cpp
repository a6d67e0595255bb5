// The game modes over the whole game, played from the campaign page as a player would: the
// tombs screen's navigation between its faction picker and its stage list, a tomb entered for a
// token and won (its victory panel as tomb_victory.png in $DUSK_SHOT_DIR, or the temporary
// folder), and an endless run whose waves grow in their own battle scene.
#include <gtest/gtest.h>

#include <ostream>
#include <ranges>
#include <string>
#include <vector>

#include "battle/components/ConfirmationController.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/IManaSpenderView.h"
#include "battle/flow/ManaController.h"
#include "battle/flow/WaveController.h"
#include "battle/flow/WaveProgressView.h"
#include "battle/second_generation/AutoBattleControllerV2.h"
#include "battle/second_generation/ManaControllerV2.h"
#include "battle/second_generation/ManaSpenderViewV2.h"
#include "battle/second_generation/WaveControllerV2.h"
#include "campaign/EndlessManager.h"
#include "campaign/endless/EndlessWaveController.h"
#include "campaign/tombs/StartTombPopupView.h"
#include "campaign/tombs/TombStageListItemView.h"
#include "campaign/tombs/TombsController.h"
#include "campaign/tombs/TombsDefeatView.h"
#include "campaign/tombs/TombsManager.h"
#include "campaign/tombs/TombsTokenView.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/SceneTransitioner.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "inventory/MinionCardButton.h"
#include "inventory/TeamMinionCardButton.h"
#include "inventory/TeamMinionCardPooledView.h"
#include "inventory/summon/GachaManager.h"
#include "platform/Preferences.h"
#include "platform/localization/Localization.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"

namespace dusk::test {
namespace {

constexpr const char* kPage = "HomeCanvas/Pages/Content/CampaignPage";
constexpr const char* kScreen = "TombsScreen";
constexpr const char* kPicker = "TombsScreen/FactionPopup";
constexpr const char* kStartPopup = "TombsScreen/StartTombPopup/Window";
const std::string kSelect = std::string(kPicker) + "/Select";
const std::string kPickerBack = std::string(kPicker) + "/Back";
const std::string kListBack = std::string(kScreen) + "/Back";

class GameModesRunTest : public GameRunTest {
  protected:
    static bool Shown(const std::string& path) { return Object(path).activeInTree(); }
    static int ActiveScene() {
        const engine::Scene* s = engine::Scenes::Active();
        return s ? s->buildIndex() : -1;
    }
    static TombStageListItemView& Item(int level) {
        return Get<TombStageListItemView>(std::string(kScreen) + "/List/Tomb" +
                                          std::to_string(level));
    }
    static int Dust() {
        auto slot = InventoryManager::BagCurrency::GetBagSlot(CurrencyType::Dust);
        return slot ? slot->Amount : 0;
    }
    void Tap(const std::string& path) { Play("tap-object " + path); }
    // A player who has opened the first kingdom's Hell, which unlocks the tombs, with one
    // card in the team and a zombie card for the zombie tombs.
    void StartWithTombs() {
        Start(true);
        SettingsManager::SetTombsOfRuinUnlocked(true);
        BagObject* team = InventoryManager::TeamBag();
        ASSERT_NE(team, nullptr);
        if (std::ranges::empty(team->Slots()))
            team->AddItem(team->Database->GetItem(1)->CreateItem(1, 1), 1, false);
        const auto zombie = InventoryManager::CardsLookup().at(GeneratorType::Zombie);
        InventoryManager::CardsBag()->AddItem(
            InventoryManager::CardsDatabase()->GetItem(zombie)->CreateItem(1, 1), 1, false);
        RunFrames(1);
    }
    // The cards the tomb popup lists.
    static std::vector<TeamMinionCardPooledView*> Listed() {
        std::vector<TeamMinionCardPooledView*> out;
        for (auto* cell : Object(kStartPopup).GetComponentsInChildren<TeamMinionCardPooledView>())
            if (cell->Slot()) out.push_back(cell);
        return out;
    }
    // The first listed card tapped: it joins the tomb team.
    void PickTombCard() {
        const auto listed = Listed();
        ASSERT_FALSE(listed.empty()) << "no card of the faction listed";
        TapCentre(listed.front()->object());
    }
    // The zombie tomb 1 entered with the first listed card.
    void EnterFirstTomb() {
        Tap(std::string(kPage) + "/TombsButton");
        Tap(kSelect);
        Tap(std::string(kScreen) + "/List/Tomb1");
        ASSERT_NO_FATAL_FAILURE(PickTombCard());
        RunFrames(1);
        Tap(std::string(kStartPopup) + "/Start");
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == TombsManager::kTombBattleScene; }));
    }
    // The tomb battle's exit: answered no it stays; answered yes its stage list shows, and
    // from there the way back to the menu.
    void ExitTomb() {
        for (bool yes : {false, true}) {
            Tap("Canvas/Back");
            ConfirmationView* ask =
                ConfirmationController::Instance()->helper.ConfirmationView.get();
            ASSERT_TRUE(ask && ask->object().activeInTree()) << "leaving asks first";
            Tap((yes ? ask->YesButton : ask->NoButton)->object().Path());
            if (!yes) {
                ASSERT_FALSE(Shown(kScreen)) << "no keeps the battle";
                ASSERT_EQ(ActiveScene(), TombsManager::kTombBattleScene);
            }
        }
        ASSERT_TRUE(Shown(kScreen)) << "the stage list of the battle scene";
        Tap(kListBack);
        Tap(kPickerBack);
    }
};

struct NavigationCase {
    const char* name;
    std::vector<std::string> taps;  // after opening the tombs from their entry
    bool screen, picker;            // shown afterwards
};

void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.name; }

class TombsNavigation : public GameModesRunTest,
                        public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(TombsNavigation, FollowsTheBackButtonsOneStep) {
    StartWithTombs();
    Tap(std::string(kPage) + "/TombsButton");
    for (const std::string& tap : GetParam().taps) Tap(tap);
    EXPECT_EQ(Shown(kScreen), GetParam().screen);
    EXPECT_EQ(Shown(kPicker), GetParam().picker);
}

INSTANTIATE_TEST_SUITE_P(
    Tombs, TombsNavigation,
    ::testing::Values(
        NavigationCase{"TheEntryOpensThePicker", {}, true, true},
        NavigationCase{"SelectShowsTheList", {kSelect}, true, false},
        NavigationCase{"BackFromTheListReturnsToThePicker", {kSelect, kListBack}, true, true},
        NavigationCase{"BackFromThePickerCloses", {kPickerBack}, false, false},
        NavigationCase{
            "ListBackThenPickerBackCloses", {kSelect, kListBack, kPickerBack}, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameModesRunTest, ATombEnteredForATokenAndWonPaysOnce) {
    StartWithTombs();
    TombsManager& tombs = *TombsManager::Instance();
    tombs.AddTokens(2);
    const int tokens = TombsManager::Tokens();
    ASSERT_GE(tokens, 1);
    Tap(std::string(kPage) + "/TombsButton");
    Tap(kSelect);
    // A new player's list: level 1 playable, the rest locked.
    EXPECT_TRUE(Item(1).button->interactable);
    EXPECT_EQ(Item(1).Title->text, "Tomb 1");
    EXPECT_FALSE(Item(2).button->interactable);
    Tap(std::string(kScreen) + "/List/Tomb1");
    ASSERT_TRUE(Shown(kStartPopup));
    auto& popup = Get<StartTombPopupView>(kStartPopup);
    EXPECT_EQ(popup.Title->text, "Tomb 1");
    ASSERT_NE(popup.Context(), nullptr);
    BagObject* zombies = popup.TombTeam(RaceType::Zombie);
    ASSERT_EQ(popup.teamBag, zombies) << "the selected faction's own team";
    ASSERT_EQ(zombies->Count(), 0);
    const int mainTeam = InventoryManager::TeamBag()->Count();
    EXPECT_TRUE(popup.Context()->Minions().empty()) << "an empty tomb team fights with nobody";
    RunFrames(1);
    EXPECT_FALSE(popup.StartButton->interactable);
    const size_t listed = Listed().size();
    ASSERT_NO_FATAL_FAILURE(PickTombCard());
    EXPECT_EQ(zombies->Count(), 1) << "the tapped card joined the tomb team";
    EXPECT_EQ(InventoryManager::TeamBag()->Count(), mainTeam) << "the main team is untouched";
    EXPECT_EQ(Listed().size(), listed - 1) << "a card in the team is no longer listed";
    EXPECT_EQ(popup.Context()->Minions().size(), 1u);
    RunFrames(1);
    EXPECT_TRUE(popup.StartButton->interactable);
    Tap(std::string(kStartPopup) + "/Start");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == TombsManager::kTombBattleScene; }))
        << "the tomb battle never loaded";
    ASSERT_EQ(tombs.context->Tomb().Level(), 1);
    EXPECT_EQ(tombs.context->Waves().size(), 1u);

    // As the victory panel will: the tomb is won, its reward waits for the stage list.
    tombs.StageCompleted(tombs.context->Tomb());
    EXPECT_EQ(tombs.Progress(), 1);
    ASSERT_NO_FATAL_FAILURE(ExitTomb());
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == kMainScene && IdleManager::IsReady(); }));
    RunFor(0.5);
    // Counted where the inventory is, back in the main scene.
    EXPECT_EQ(TombsManager::Tokens(), tokens - 1);
    const int dust = Dust();
    // A waiting reward opens the list straight away, which pays it when its animation ends.
    Tap(std::string(kPage) + "/TombsButton");
    EXPECT_FALSE(Shown(kPicker));
    EXPECT_EQ(Dust(), dust) << "paid before the cleared animation ended";
    RunFor(2.5);
    EXPECT_EQ(Dust(), dust + 50);
    EXPECT_TRUE(tombs.JustCleared().empty());
    EXPECT_TRUE(Item(1).cleared->activeSelf());
    EXPECT_FALSE(Item(2).button->interactable) << "a second after the last reward";
    RunFor(1.2);
    EXPECT_TRUE(Item(2).button->interactable);
    Tap(kListBack);
    Tap(kPickerBack);
    Tap(std::string(kPage) + "/TombsButton");
    Tap(kSelect);
    EXPECT_EQ(Dust(), dust + 50) << "the reward was paid twice";
}

// A tomb battle summons with the second generation's cards and auto battle: its card is
// selected, a tap on the field summons there (the frame as tomb_summoning.png), and the
// auto-battle button takes over.
TEST_F(GameModesRunTest, ATombBattleSummonsWithTheSecondGeneration) {
    StartWithTombs();
    TombsManager::Instance()->AddTokens(1);
    ASSERT_NO_FATAL_FAILURE(EnterFirstTomb());
    RunFor(0.5);
    combat_v2::ManaControllerV2* mana = combat_v2::ManaControllerV2::Instance();
    ASSERT_NE(mana, nullptr);
    EXPECT_EQ(battle::ManaController::Instance(), nullptr) << "one pair in a battle scene";
    ASSERT_NE(combat_v2::AutoBattleControllerV2::Instance(), nullptr);
    ASSERT_EQ(mana->Spenders().size(), 1u);
    battle::IManaSpenderView* card = mana->Spenders()[0];
    auto* auto2 = combat_v2::AutoBattleControllerV2::Instance();
    if (auto2->IsActive()) Tap("Canvas/AutoBattle");  // the first battle left it on
    ASSERT_FALSE(auto2->IsActive());
    if (mana->Selected() != card)
        TapCentre(dynamic_cast<combat_v2::ManaSpenderViewV2*>(card)->object());
    ASSERT_EQ(mana->Selected(), card);
    const int left = card->Count();
    const size_t before = battle::misc::TargetLookup::Minions().size();
    Play("tap 270 520");
    EXPECT_EQ(card->Count(), left - 1);
    EXPECT_GT(battle::misc::TargetLookup::Minions().size(), before);
    Shot("tomb_summoning.png");
    Tap("Canvas/AutoBattle");
    EXPECT_TRUE(auto2->IsActive());
    RunFor(3);
    EXPECT_LT(card->Count(), left - 1) << "auto battle summoned";
}

// A tomb runs its waves on the second generation's wave controller and enemy spawner: its first
// wave spawns into the field's spawn area, the defeat panel reads that controller's wave, and
// the last wave's enemies falling shows the victory and records the level once.
TEST_F(GameModesRunTest, ATombsWavesRunOnTheSecondGenerationController) {
    StartWithTombs();
    TombsManager& tombs = *TombsManager::Instance();
    tombs.AddTokens(1);
    ASSERT_NO_FATAL_FAILURE(EnterFirstTomb());
    auto* waves = engine::Engine::FindObjectOfType<combat_v2::WaveControllerV2>(true);
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(engine::Engine::FindObjectOfType<battle::WaveController>(true), nullptr)
        << "one wave controller in a battle scene";
    ASSERT_TRUE(RunUntil([] { return !battle::misc::TargetLookup::Enemies().empty(); }, 60 * 10))
        << "the tomb's first wave never spawned";
    EXPECT_EQ(combat_v2::WaveControllerV2::Wave(), 1);
    EXPECT_GT(combat_v2::WaveControllerV2::HealthInWave(), 0);
    for (const auto& [id, e] : battle::misc::TargetLookup::Enemies()) {
        const engine::Vec3 at = e.target->Position();
        EXPECT_GT(at.y, 7.0f) << "spawned in the enemies' area, above the view";
    }
    ASSERT_TRUE(RunUntil(
        [] {
            KillEnemies();
            return Shown("Canvas/Victory/Window");
        },
        60 * 120))
        << "the tomb's waves never ended";
    RunFor(0.5);
    EXPECT_EQ(tombs.Progress(), 1);
    EXPECT_EQ(tombs.JustCleared(), (std::vector<int32_t>{1})) << "recorded once";
}

// The tomb battle scene counts the tokens the player holds: its defeat panel offers a retry
// and its stage list shows the count.
TEST_F(GameModesRunTest, TheTombBattleCountsTheTokensHeld) {
    StartWithTombs();
    TombsManager::Instance()->AddTokens(3);
    const int tokens = TombsManager::Tokens();
    ASSERT_GE(tokens, 2);
    ASSERT_NO_FATAL_FAILURE(EnterFirstTomb());
    ASSERT_TRUE(RunUntil([] { return TombsManager::Tokens() > 0; }))
        << "the battle scene counts no tokens";
    EXPECT_EQ(TombsManager::Tokens(), tokens - 1) << "the entry's token is spent once";
    auto* defeat = engine::Engine::FindObjectOfType<TombsDefeatView>(true);
    ASSERT_NE(defeat, nullptr);
    defeat->NecromancerDied(nullptr);
    EXPECT_TRUE(defeat->retryBtn->object().activeSelf()) << "tokens left offer a retry";
    defeat->Back();
    RunFor(0.5);
    ASSERT_TRUE(Shown(kScreen));
    EXPECT_EQ(Get<TombsTokenView>(std::string(kScreen) + "/Tokens").textLabel->text,
              std::to_string(tokens - 1));
    // A retry spends one more token and reloads the battle, which counts it.
    TombsManager::Retry();
    RunFor(2);  // the reload's transition
    ASSERT_TRUE(RunUntil([] {
        return ActiveScene() == TombsManager::kTombBattleScene && InventoryManager::IsReady();
    })) << "the retry never reloaded the battle";
    RunFrames(2);
    EXPECT_EQ(TombsManager::Tokens(), tokens - 2);
    EXPECT_EQ(TombsManager::Instance()->save.Retries, 0) << "nothing left to charge later";
}

// The defeat panel's best team shows the stored cards' faces, not blank tiles.
TEST_F(GameModesRunTest, TheTombDefeatShowsTheBestTeamsCards) {
    StartWithTombs();
    TombsManager::Instance()->AddTokens(2);
    ASSERT_NO_FATAL_FAILURE(EnterFirstTomb());
    const BagObject* bag = battle::BattleManager::Instance()->Bag();
    ASSERT_TRUE(bag && !std::ranges::empty(bag->Slots()));
    const auto slot = *bag->Slots().begin();
    auto* defeat = engine::Engine::FindObjectOfType<TombsDefeatView>(true);
    ASSERT_NE(defeat, nullptr);
    // A best score the defeat does not beat, so the stored team shows.
    platform::Preferences::SetInt(defeat->HighScorePlayerPrefsKey(), 1'000'000'000);
    platform::Preferences::SetString(defeat->HighScoreTeamPlayerPrefsKey(), slot->ID);
    defeat->NecromancerDied(nullptr);
    RunFrames(2);
    ASSERT_FALSE(defeat->minions.empty());
    MinionCardButton* card = defeat->minions.front().get();
    ASSERT_TRUE(card && card->object().activeInTree());
    const auto* definition = InventoryManager::CardsDatabase()->GetItem(slot->Item->Index);
    ASSERT_NE(definition, nullptr);
    ASSERT_TRUE(card->Portrait);
    EXPECT_FALSE(card->Portrait->sprite().empty()) << "a blank tile";
    EXPECT_EQ(card->Portrait->sprite(), definition->ItemSprite);
    EXPECT_TRUE(card->Portrait->object().activeInTree());
}

// The team strip of the tomb popup edits the team both ways: a tapped team card leaves it and
// is listed again.
TEST_F(GameModesRunTest, ATappedTombTeamCardLeavesTheTeam) {
    StartWithTombs();
    Tap(std::string(kPage) + "/TombsButton");
    Tap(kSelect);
    Tap(std::string(kScreen) + "/List/Tomb1");
    auto& popup = Get<StartTombPopupView>(kStartPopup);
    BagObject* team = popup.teamBag;
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->Count(), 0);
    const size_t listed = Listed().size();
    ASSERT_NO_FATAL_FAILURE(PickTombCard());
    ASSERT_EQ(team->Count(), 1);
    RunFrames(2);
    TeamMinionCardButton* picked = nullptr;
    for (auto* tile :
         Object(std::string(kStartPopup) + "/Team").GetComponentsInChildren<TeamMinionCardButton>())
        if (tile->Slot && tile->Slot->Item && tile->Slot->Item->Index >= 0) picked = tile;
    ASSERT_NE(picked, nullptr) << "the team strip shows no card";
    TapCentre(picked->object());
    EXPECT_EQ(team->Count(), 0) << "the tapped card stayed in the team";
    EXPECT_EQ(Listed().size(), listed) << "the card is listed again";
    RunFrames(1);
    EXPECT_FALSE(popup.StartButton->interactable) << "an empty team cannot start";
}

// Every sprite the menu and a battle draw has an icon: a name missing from the sprite table
// would show as a lettered placeholder.
TEST_F(GameModesRunTest, EverySpriteDrawnHasAnIcon) {
    // Names are interned for the whole process: only those this run adds are checked, so
    // other tests' made-up names do not count.
    engine::SpriteId first = 1;
    while (!engine::Sprites::Name(first).empty()) ++first;
    StartWithTombs();
    TombsManager::Instance()->AddTokens(2);
    ASSERT_NO_FATAL_FAILURE(EnterFirstTomb());
    RunFor(2);
    std::vector<std::string> missing;
    for (engine::SpriteId id = first; !engine::Sprites::Name(id).empty(); ++id)
        if (engine::Sprites::Info(id).placeholder) missing.push_back(engine::Sprites::Name(id));
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The list follows the faction each time the popup opens, with no change of the cards between.
TEST_F(GameModesRunTest, TheTombPopupListsTheSelectedFactionsCardsEachTimeItOpens) {
    StartWithTombs();
    TombsManager& tombs = *TombsManager::Instance();
    Tap(std::string(kPage) + "/TombsButton");
    Tap(kSelect);
    Tap(std::string(kScreen) + "/List/Tomb1");
    ASSERT_EQ(tombs.Faction(), RaceType::Zombie);
    EXPECT_FALSE(Listed().empty()) << "the player's zombie cards";
    Tap(std::string(kStartPopup) + "/Close");
    ASSERT_FALSE(Shown(kStartPopup));
    tombs.Faction(RaceType::Skeletal);  // the player holds no skeletal card
    Tap(std::string(kScreen) + "/List/Tomb1");
    ASSERT_TRUE(Shown(kStartPopup));
    EXPECT_TRUE(Listed().empty()) << "the zombie cards are still listed";
    tombs.Faction(RaceType::Zombie);
    Tap(std::string(kStartPopup) + "/Close");
    Tap(std::string(kScreen) + "/List/Tomb1");
    EXPECT_FALSE(Listed().empty());
}

TEST_F(GameModesRunTest, LockedTombsExplainTheLockAndStayShut) {
    Start(true);
    Tap(std::string(kPage) + "/TombsButton");
    RunFor(0.5);
    EXPECT_FALSE(Shown(kScreen));
    const ConfirmationView* view =
        ConfirmationController::Instance()->helper.ConfirmationView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->object().activeInTree());
    EXPECT_EQ(view->TitleLabel->text, "Tombs of Ruin");
    EXPECT_NE(view->QuestionText->text.find("kingdom 1"), std::string::npos);
}

struct OutOfTokensCase {
    const char* language;
    const char* title;
};

void PrintTo(const OutOfTokensCase& c, std::ostream* os) { *os << c.language; }

class OutOfTokens : public GameModesRunTest,
                    public ::testing::WithParamInterface<OutOfTokensCase> {};

// The question over a tomb without tokens offers the unlock; its title says so in each language.
TEST_P(OutOfTokens, TheTombAsksToUnlockNow) {
    StartWithTombs();
    while (TombsManager::Tokens() > 0) TombsManager::Instance()->UseToken();
    Tap(std::string(kPage) + "/TombsButton");
    Tap(kSelect);
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage(GetParam().language));
    Tap(std::string(kScreen) + "/List/Tomb1");
    const ConfirmationView* view =
        ConfirmationController::Instance()->helper.ConfirmationView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->object().activeInTree());
    EXPECT_EQ(view->TitleLabel->text, GetParam().title);
    EXPECT_FALSE(Shown(kStartPopup)) << "no token, no tomb";
    platform::Localization::SetCurrentLanguage("English");
}

INSTANTIATE_TEST_SUITE_P(Languages, OutOfTokens,
                         ::testing::Values(OutOfTokensCase{"English", "Unlock Now"},
                                           OutOfTokensCase{"German", "Jetzt freischalten"},
                                           OutOfTokensCase{"French", "Débloquer maintenant"}),
                         [](const auto& p) { return std::string(p.param.language); });

TEST_F(GameModesRunTest, ATombWonShowsItsVictoryAndItsStageListPaysIt) {
    StartWithTombs();
    TombsManager& tombs = *TombsManager::Instance();
    tombs.AddTokens(2);
    const int dust = Dust();
    Tap(std::string(kPage) + "/TombsButton");
    Tap(kSelect);
    Tap(std::string(kScreen) + "/List/Tomb1");
    ASSERT_NO_FATAL_FAILURE(PickTombCard());
    Tap(std::string(kStartPopup) + "/Start");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == TombsManager::kTombBattleScene; }));
    RunFor(0.5);
    EXPECT_FALSE(Shown("Canvas/Victory/Window"));
    // The tomb's one wave beaten, as the wave controller reports it.
    combat_v2::WaveControllerV2::OnWavesCompleted.Raise();
    combat_v2::WaveControllerV2::OnWavesCompleted.Raise();
    ASSERT_TRUE(Shown("Canvas/Victory/Window"));
    RunFor(0.5);
    Shot("tomb_victory.png");
    EXPECT_EQ(tombs.Progress(), 1);
    EXPECT_EQ(tombs.JustCleared(), (std::vector<int32_t>{1})) << "recorded once";
    Tap("Canvas/Victory/Window/Continue");
    EXPECT_TRUE(Shown(kScreen)) << "the stage list of the battle scene";
    RunFor(2.5);
    EXPECT_FALSE(Item(1).animating);
    EXPECT_TRUE(Item(1).cleared->activeSelf());
    // The battle scene has the inventory: the stage list pays the reward when it shows it.
    EXPECT_TRUE(tombs.JustCleared().empty());
    EXPECT_EQ(Dust(), dust + 50);
    Tap(kListBack);
    Tap(kPickerBack);
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == kMainScene && IdleManager::IsReady(); }));
    RunFor(0.5);
    EXPECT_EQ(Dust(), dust + 50) << "the reward paid in the battle scene was kept";
    Tap(std::string(kPage) + "/TombsButton");
    RunFor(2.5);
    EXPECT_TRUE(tombs.JustCleared().empty());
    EXPECT_EQ(Dust(), dust + 50) << "paid twice";
}

TEST_F(GameModesRunTest, AnEndlessRunGrowsItsWavesInItsOwnScene) {
    Start(true);
    Tap(std::string(kPage) + "/EndlessButton");
    ASSERT_TRUE(Shown("HomeCanvas/HomePopups/EndlessPopup/Window"));
    Tap("HomeCanvas/HomePopups/EndlessPopup/Window/Play");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == EndlessManager::kEndlessBattleScene; }))
        << "the endless battle never loaded";
    auto* waves = engine::Engine::FindObjectOfType<EndlessWaveController>(true);
    ASSERT_NE(waves, nullptr);
    ASSERT_TRUE(RunUntil([waves] { return waves->CurrentWave() >= 1; }));
    auto& bar = Get<battle::WaveProgressView>("Canvas/WaveBar");
    EXPECT_NE(bar.tmp->text.find('1'), std::string::npos) << bar.tmp->text;
    ASSERT_TRUE(RunUntil([waves] { return waves->CurrentWave() >= 3; }, 60 * 120))
        << "the waves stopped at " << waves->CurrentWave();
    EXPECT_NE(bar.tmp->text.find(std::to_string(waves->CurrentWave())), std::string::npos)
        << bar.tmp->text;
    const int reached = waves->CurrentWave();
    // Leaving asks first, with the battle scene's own dialog; no keeps the run.
    for (bool yes : {false, true}) {
        Tap("Canvas/Back");
        battle::ConfirmationController* question = battle::ConfirmationController::Instance();
        ASSERT_NE(question, nullptr);
        ConfirmationView* ask = question->view.get();
        ASSERT_TRUE(ask && ask->object().activeInTree()) << "leaving asks first";
        Tap((yes ? ask->YesButton : ask->NoButton)->object().Path());
        if (!yes) {
            ASSERT_EQ(ActiveScene(), EndlessManager::kEndlessBattleScene) << "no keeps the run";
        }
    }
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == kMainScene && IdleManager::IsReady(); }));

    // As the end-of-run screen will: a chest by the wave reached, unlocked over time, kept.
    ASSERT_TRUE(EndlessManager::GiveReward(reached).has_value());
    ASSERT_EQ(EndlessManager::Rewards().size(), 1u);
    std::shared_ptr<EndlessReward> chest = EndlessManager::Rewards().front();
    ASSERT_TRUE(EndlessManager::StartReward(*chest));
    AdvanceClock(chest->UnlockDuration / 60 + 1);
    RunFor(3);  // the save pump writes
    ASSERT_TRUE(chest->Unlocked(DateTimeManager::UtcNow()));

    engine::Engine::Get().Reset();
    Start(false);
    ASSERT_EQ(EndlessManager::Rewards().size(), 1u) << "the chest was lost over the restart";
    EXPECT_EQ(EndlessManager::Rewards().front()->Reward.amount, chest->Reward.amount);
    // The device clock is back to now after the restart: the unlock's start is what is kept.
    EXPECT_EQ(EndlessManager::Rewards().front()->UnlockStartTime, chest->UnlockStartTime);
}

TEST_F(GameModesRunTest, ASeededSummonOnAMovedClockFillsTheRewardBagAndTakesTheCoffins) {
    Start(true);
    AdvanceClock(30);
    RunFor(0.5);
    InventoryManager::AddCurrency(CurrencyType::CoffinsNormal, 10);
    auto coffins = [] {
        auto slot = InventoryManager::BagCurrency::GetBagSlot(CurrencyType::CoffinsNormal);
        return slot ? slot->Amount : 0;
    };
    const int before = coffins();
    // Like cards stack in one slot: the bag's amounts count the cards.
    auto cards = [] {
        int n = 0;
        for (const auto& slot : InventoryManager::MinionRewardBag()->Slots()) n += slot->Amount;
        return n;
    };
    const int waiting = cards();
    int ticks = 0;
    ASSERT_TRUE(GachaManager::Summon(SummonAltar::Normal, SummonSize::Bulk, [&] { ++ticks; }));
    EXPECT_EQ(coffins(), before - 10) << "paid before the cards come";
    ASSERT_TRUE(RunUntil([] { return !GachaManager::Summoning(); }));
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(cards(), waiting + 10);
}

}  // namespace
}  // namespace dusk::test
