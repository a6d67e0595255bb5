// The feature tutorials of the home screen, one table row each: with its condition not yet
// met the tutorial stays away, once the player's state meets it the tutorial comes up, and
// after the player is through it (a skip completes it) it never comes again. Each row starts
// as a player who has finished every tutorial, then opens only its own again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/kingdoms/StageRewards.h"
#include "core/patch/PatchManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "liveops/InfoCardsStepView.h"
#include "liveops/Quest.h"
#include "liveops/QuestManager.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialInfoCardAsset.h"
#include "liveops/TutorialInfoCardContent.h"
#include "liveops/TutorialManager.h"
#include "platform/localization/Localization.h"
#include "shop/ChestGiftController.h"
#include "shop/ChestGiftView.h"
#include "shop/ShopItemView.h"
#include "shop/ShopView.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

using tutorial::TutorialAsset;

class FeatureTutorialRun;

struct TutorialCase {
    const char* name;
    const char* tutorial;
    // Leaves the player where the condition does not hold yet.
    std::function<void(FeatureTutorialRun&)> notYet;
    // What the player does or gains that makes it hold.
    std::function<void(FeatureTutorialRun&)> meet;
};

void PrintTo(const TutorialCase& c, std::ostream* os) { *os << c.name; }

class FeatureTutorialRunBase : public GameRunTest {
  public:
    void TapObject(const std::string& path) { Play("tap-object " + path); }
    void Tab(const char* name) { TapObject(std::string("HomeCanvas/Menu/") + name); }
    static void Cleared(int stages) {
        CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, stages);
    }
};

class FeatureTutorialRun : public FeatureTutorialRunBase,
                           public ::testing::WithParamInterface<TutorialCase> {};

TutorialAsset* Current() { return TutorialManager::Get().current.get(); }

int PagesStage() {
    const auto* config =
        engine::Resources::TryLoad<K1StageRewardsReference>("Campaign/K1StageRewards");
    return config ? config->Value().difficulties.front().minimumStageIndexForPages : 0;
}

TEST_P(FeatureTutorialRun, ComesWhenItsConditionHoldsAndOnlyOnce) {
    const TutorialCase& c = GetParam();
    Start(true);
    PatchManager::PatchRewardClaimed();  // an open question holds every tutorial back
    auto& asset = engine::Resources::Load<TutorialAsset>(c.tutorial);
    asset.completed = false;

    c.notYet(*this);
    RunFor(2.5);  // past two of the controller's checks
    EXPECT_NE(Current(), &asset) << "shown before its condition holds";

    c.meet(*this);
    RunFor(2.5);
    ASSERT_EQ(Current(), &asset) << "not shown once its condition holds";

    TutorialManager::Skip();
    RunFor(2.5);
    EXPECT_TRUE(asset.completed);
    EXPECT_EQ(Current(), nullptr) << "shown again after it was done";
}

const TutorialCase kCases[] = {
    {"CollectReward", "Tutorials/CollectReward",
     [](FeatureTutorialRun&) { CampaignManager::ClaimChest(0, 0); },
     [](FeatureTutorialRun&) {
         for (auto&& claimed :
              CampaignManager::Progress(StageDifficulty::Normal).progress.front().rewardsClaimed)
             claimed = false;
     }},
    {"Armory", "Tutorials/Armory", [](FeatureTutorialRun&) { /* one stage cleared */ },
     [](FeatureTutorialRun&) { FeatureTutorialRun::Cleared(2); }},
    {"ShopAndFragments", "Tutorials/ShopAndFragments",
     [](FeatureTutorialRun&) { /* one stage cleared */ },
     [](FeatureTutorialRun&) { FeatureTutorialRun::Cleared(2); }},
    {"Equipment", "Tutorials/Equipment",
     [](FeatureTutorialRun& t) {
         FeatureTutorialRun::Cleared(2);
         t.Tab("CampaignTab");
     },
     [](FeatureTutorialRun& t) {
         t.Tab("ShopTab");
         ShopItemView* offer = ShopView::CommonRareEquipment();
         ASSERT_NE(offer, nullptr) << "the shop draws no equipment offer";
         ASSERT_TRUE(offer->PayWithCurrency);
         // Its price, in the currency it asks for.
         IdleManager::AddAny(offer->Currency, offer->Price);
     }},
    {"Gacha", "Tutorials/Gacha", [](FeatureTutorialRun& t) { t.Tab("ArmoryTab"); },
     [](FeatureTutorialRun& t) {
         InventoryManager::AddCurrency(CurrencyType::CoffinsNormal, 1);
         t.Tab("GachaTab");
     }},
    {"Quests", "Tutorials/Quests",
     [](FeatureTutorialRun& t) {
         t.Tab("ArmoryTab");
         // A daily quest done, as its events would leave it.
         auto& daily = quest::QuestManager::Daily();
         ASSERT_FALSE(daily.quests.empty());
         auto* first = dynamic_cast<quest::Quest*>(daily.quests.front().get());
         ASSERT_NE(first, nullptr);
         first->SetEventsReceived(first->EventsRequired());
         ASSERT_GT(daily.CanCollectCount(), 0);
     },
     [](FeatureTutorialRun& t) { t.Tab("CampaignTab"); }},
    {"GrimoireUsage", "Tutorials/GrimoireUsage",
     [](FeatureTutorialRun& t) {
         // The stage that pays the first pages cleared, and the grimoire its reveal opened.
         FeatureTutorialRun::Cleared(PagesStage());
         SettingsManager::SetGrimoireUnlocked(true);
         t.Tab("CampaignTab");
     },
     [](FeatureTutorialRun& t) {
         // The grimoire's talents are laid out the first time it is opened.
         t.Tab("ResearchTab");
         t.TapObject("HomeCanvas/Pages/Content/ResearchPage/GrimoireTab");
     }},
    {"ReliquaryUpgrade", "Tutorials/ReliquaryUpgrade",
     [](FeatureTutorialRun&) { ASSERT_LT(IdleManager::ReliquaryCurrency(), 20); },
     [](FeatureTutorialRun&) { IdleManager::AddReliquaryCurrency(20, 0); }},
    {"KingdomSwitching", "Tutorials/KingdomSwitching",
     [](FeatureTutorialRun& t) {
         // Every stage of the first kingdom cleared, seen from another page.
         CampaignManager::Get().SetProgress(0, StageDifficulty::Hard, 0);
         t.Tab("ArmoryTab");
     },
     [](FeatureTutorialRun& t) { t.Tab("CampaignTab"); }},
};

INSTANTIATE_TEST_SUITE_P(Tutorials, FeatureTutorialRun, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The shop-gift tutorial played with the mouse: its word, the shop's tab, then the day's gift
// in the shop list, whose tap both claims the gift and completes the tutorial.
TEST_F(FeatureTutorialRunBase, TheShopGiftTutorialLeadsToTheGiftAndItsTapClaimsIt) {
    Start(true);
    PatchManager::PatchRewardClaimed();
    auto& asset = engine::Resources::Load<TutorialAsset>("Tutorials/ShopAndFragments");
    asset.completed = false;
    Cleared(2);
    ASSERT_TRUE(RunUntil([] { return Active("TutorialSteps/Didozo"); }, 180));
    TapObject("TutorialSteps/Didozo/Touch");
    ASSERT_TRUE(RunUntil([] { return Active("TutorialSteps/Tap/Hand"); }, 60));
    Tab("ShopTab");
    RunFor(0.5);
    ASSERT_EQ(Current(), &asset);
    ASSERT_TRUE(ChestGiftController::HasFreeClaim());
    const int claims = ChestGiftController::TotalClaims();
    ChestGiftView* gift = nullptr;
    for (auto* g : Object("HomeCanvas/Pages/Content/ShopPage/Scroll")
                       .GetComponentsInChildren<ChestGiftView>(false))
        gift = g;
    ASSERT_NE(gift, nullptr) << "the day's gift in the shop list";
    TapCentre(gift->object());
    RunFor(1);
    EXPECT_EQ(ChestGiftController::TotalClaims(), claims + 1) << "the tap claimed the gift";
    EXPECT_TRUE(asset.completed);
}

// The equipment tutorial played with the mouse: its word, the offer, then the purchase question,
// which its confirmation step leaves open to the player (no dim over it) and whose Yes buys the
// offer and ends the step.
TEST_F(FeatureTutorialRunBase, TheEquipmentTutorialsQuestionIsAnsweredYesAndBuysTheOffer) {
    Start(true);
    PatchManager::PatchRewardClaimed();
    auto& asset = engine::Resources::Load<TutorialAsset>("Tutorials/Equipment");
    asset.completed = false;
    Cleared(2);
    Tab("ShopTab");
    ShopItemView* offer = ShopView::CommonRareEquipment();
    ASSERT_NE(offer, nullptr);
    IdleManager::AddAny(offer->Currency, offer->Price);
    ASSERT_TRUE(RunUntil([] { return Active("TutorialSteps/Didozo"); }, 180));
    TapObject("TutorialSteps/Didozo/Touch");
    RunFor(0.5);
    const auto balance = [offer] {
        return offer->Currency == CurrencyType::Blood ? IdleManager::PremiumCurrency()
                                                      : IdleManager::SoftCurrency();
    };
    const double before = balance();
    TapCentre(offer->object());
    const std::string question = "Dialogs/ConfirmationController/ConfirmationView";
    ASSERT_TRUE(Active(question)) << "the purchase question";
    EXPECT_FALSE(Object("TutorialBackground").GetComponent<engine::ui::Canvas>()->enabled())
        << "nothing dims the question";
    TapObject(question + "/YesButton");
    RunFor(0.5);
    EXPECT_DOUBLE_EQ(balance(), before - offer->Price) << "the Yes bought the offer";
    ASSERT_TRUE(RunUntil([] { return Active("TutorialSteps/Didozo"); }, 60)) << "the last word";
    TapObject("TutorialSteps/Didozo/Touch");
    EXPECT_TRUE(asset.completed);
}

// The armory's cards as shipped: two pages, of their own kinds, each saying something.
TEST(ShippedInfoCards, TheArmoryStackHoldsItsTwoPagesWithTheirWords) {
    const auto& stack =
        engine::Resources::Load<tutorial::TutorialInfoCardStackAsset>("Tutorials/Cards/Armory");
    ASSERT_EQ(stack.infoCards.size(), 2u);
    EXPECT_TRUE(stack.allowSkip);
    EXPECT_EQ(stack.minimumTutorialVersion, 1);
    const auto* ranks =
        dynamic_cast<const tutorial::TutorialInfoCardAssetSimpleText*>(stack.infoCards[0].get());
    const auto* kinds =
        dynamic_cast<const tutorial::TutorialInfoCardAssetTextAndImages*>(stack.infoCards[1].get());
    ASSERT_NE(ranks, nullptr);
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->content.icons.size(), 3u);
    for (const tutorial::InfoCardContent* c :
         {static_cast<const tutorial::InfoCardContent*>(&ranks->content),
          static_cast<const tutorial::InfoCardContent*>(&kinds->content)}) {
        const std::string header = c->headerLocalizationSheet + "/" + c->headerLocalizationKey;
        EXPECT_TRUE(platform::Localization::GetTranslation(header)) << header;
    }
    for (const std::string& message :
         {ranks->content.messageLocalizationSheet + "/" + ranks->content.messageLocalizationKey,
          kinds->content.messageLocalizationSheet + "/" + kinds->content.messageLocalizationKey})
        EXPECT_TRUE(platform::Localization::GetTranslation(message)) << message;
}

// A kind the player has not met before, got from a chest or a summon: its card comes up over
// the home screen at the next check, with its name and picture, goes with Close, and never
// comes again for that kind.
TEST_F(GameRunTest, ANewMinionKindShowsItsCardOnceOverTheHomeScreen) {
    Start(true);
    PatchManager::PatchRewardClaimed();
    auto& seen = SettingsManager::MinionsUnlocked();
    std::erase(seen, GeneratorType::Skeleton);
    auto& db = engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards");
    const ItemObject* skeleton = db.Find("Skeleton Card");
    ASSERT_NE(skeleton, nullptr);
    InventoryManager::CardsBag()->AddItem(skeleton->CreateItem(1, 1), 1, false);
    RunFor(1.5);

    const auto cards = engine::Engine::FindObjectsOfType<tutorial::TutorialInfoCard>(false);
    ASSERT_EQ(cards.size(), 1u) << "one card for the one new kind";
    const auto* content =
        dynamic_cast<const tutorial::TutorialInfoCardContentFirstTimeMinionReveal*>(
            cards.front()->spawnedContent.get());
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->nameTxt->text.empty());
    EXPECT_EQ(content->minionImage->sprite(), skeleton->ItemSprite);
    EXPECT_NE(std::find(seen.begin(), seen.end(), GeneratorType::Skeleton), seen.end());

    RunFor(1);  // the stack's show
    SaveShot("new_minion_card.png");
    TapCentre(*cards.front()->closeButton.get());
    RunFor(1);
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<tutorial::TutorialInfoCard>(false).empty());
    InventoryManager::CardsBag()->AddItem(skeleton->CreateItem(1, 1), 1, false);
    RunFor(2);
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<tutorial::TutorialInfoCard>(false).empty())
        << "a kind met before";
}

}  // namespace
}  // namespace dusk::test
