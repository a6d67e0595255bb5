// The summon page and the bag screen over the whole game, played by scripted taps: the free
// summon and its results closed into the cards bag, coffins bought for blood, a bulk summon and
// its odds; from a saved inventory a chest opened and scrolls summoned on the bag screen; a
// restart keeps the bags and the blood. And the race altar's question: yes pays and switches,
// no keeps the race and the blood.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/BattleManager.h"
#include "core/patch/PatchManager.h"
#include "economy/IdleManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"
#include "inventory/ChestPopupView.h"
#include "inventory/EquipmentModifiers.h"
#include "inventory/GachaCurrencyPopup.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledView.h"
#include "inventory/InventorySaveFile.h"
#include "inventory/InventoryView.h"
#include "inventory/ItemNotificationView.h"
#include "inventory/OddsPopupView.h"
#include "inventory/RewardPopupView.h"
#include "inventory/SummonPopupView.h"
#include "inventory/summon/GachaManager.h"
#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"

namespace dusk::test {
namespace {

const std::string kGacha = "HomeCanvas/Pages/Content/GachaPage";
const std::string kNormal = kGacha + "/Summon Layout/Normal";
const std::string kReward = "HomeCanvas/InventoryScreen/Reward Popup";
const std::string kBag = "HomeCanvas/InventoryScreen/Bag Screen";

class InventoryRun : public GameRunTest {
  protected:
    void Tap(const std::string& path) { Play("tap-object " + path); }
    void OpenSummonPage() {
        PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the page
        Tap("HomeCanvas/Menu/GachaTab");
    }
    static bool Shown(const std::string& path) {
        engine::SceneObject* o = engine::InputScript::FindPath(path);
        return o && o->activeInTree();
    }
    static InventoryView& View() {
        InventoryView* view = InventoryManager::Instance()->inventoryView.get();
        if (!view) throw std::runtime_error("no inventory screen");
        return *view;
    }
    static int Held(BagObject* bag) {
        int n = 0;
        for (const auto& s : bag->Slots())
            if (s->Item && !s->IsPlaceholder()) n += s->Amount;
        return n;
    }
    static int Coffins() {
        return InventoryManager::MiscBagCurrency()->Amount(CurrencyType::CoffinsNormal);
    }
    static std::map<std::string, int> Owned() {
        std::map<std::string, int> out;
        for (BagObject* bag : {InventoryManager::CardsBag(), InventoryManager::FragmentsBag(),
                               InventoryManager::ChestsBag(), InventoryManager::MiscBag()})
            for (const auto& s : bag->Slots())
                if (s->Item && !s->IsPlaceholder()) out[s->Item->ID] += s->Amount;
        return out;
    }
    // Waits for the results, then taps them away into the cards bag.
    void CloseResults() {
        ASSERT_TRUE(RunUntil([] { return Shown(kReward) && RewardPopupView::CanClose(); }, 600))
            << "no results to close";
        Tap(kReward);
        ASSERT_TRUE(RunUntil([] { return !Shown(kReward); }, 120));
    }
    // Taps the first tile of the bag screen's `page`, then `button` of the popup it opens, and
    // closes the results and the popup.
    void UseFirstTile(const std::string& page, const engine::SceneObject& popup,
                      const char* button) {
        Tap(kBag + "/Tabs/" + page + "Tab");
        const auto tiles =
            Object(kBag + "/" + page).GetComponentsInChildren<InventoryPooledView>(false);
        ASSERT_FALSE(tiles.empty()) << "no tile on " << page;
        // Pooled tiles share their names: a tap at the tile's centre.
        const engine::Vec2 c =
            engine::Screen::ToPixel(engine::ui::RectOf(tiles.front()->object()).ScreenCenter());
        Play("tap " + std::to_string(static_cast<int>(c.x)) + " " +
             std::to_string(static_cast<int>(c.y)));
        ASSERT_TRUE(popup.activeInTree()) << page;
        Tap(popup.Path() + "/Buttons/" + button);
        CloseResults();
        if (popup.activeInTree()) Tap(popup.Path() + "/Close");
    }
    // A chest and 25 zombie scrolls, saved as the game saves its inventory.
    void WriteInventory() {
        auto slot = [](const char* id, int index, int amount) {
            return std::make_shared<BagSlot>(id, std::make_shared<Item>(id, index, 1, 1), amount);
        };
        InventorySaveFile save;
        save.Bags["/Saves/Bags/Chests.bag"] = Bag{64, {slot("chest-wooden", 0, 1)}};
        save.Bags["/Saves/Bags/Fragments.bag"] = Bag{60, {slot("fragment-zombie", 0, 25)}};
        std::filesystem::create_directories(dir / "Saves");
        platform::WriteFileAtomically(SaveFile("inventory.save"), platform::nrbf::Write(save));
    }
};

TEST_F(InventoryRun, FreeSummonCoffinsBulkSummonAndItsOdds) {
    Start(true);
    OpenSummonPage();
    ASSERT_TRUE(Shown(kGacha));
    ASSERT_TRUE(GachaManager::FreeSummon()) << "a new player has the free summon";
    const int cards = Held(InventoryManager::CardsBag());
    Tap(kNormal + "/Buttons/Single");
    CloseResults();
    EXPECT_FALSE(GachaManager::FreeSummon());
    EXPECT_EQ(Held(InventoryManager::CardsBag()), cards + 1);

    // Blood for the coffins of one bulk summon, and a little over.
    const SummonCost bulk = GachaManager::Cost(SummonSize::Bulk);
    const double price = GachaManager::Settings().CurrencyCost;
    ASSERT_GT(price, 0);
    IdleManager::AddPremiumCurrency(price * bulk.Cost + price / 2 - IdleManager::PremiumCurrency(),
                                    0);
    RunFor(0.2);
    Tap(kGacha + "/Entries/BuyCoffins");
    auto* coffins = engine::Engine::FindObjectOfType<GachaCurrencyPopup>(true);
    ASSERT_NE(coffins, nullptr);
    const std::string popup = coffins->object().Path();
    Tap(popup + "/Amount/Max");
    Tap(popup + "/Buttons/Buy");
    EXPECT_EQ(Coffins(), bulk.Cost);
    EXPECT_NEAR(IdleManager::PremiumCurrency(), price / 2, 1e-6);
    if (Shown(popup)) Tap(popup + "/Close");

    Tap(kNormal + "/Buttons/Bulk");
    CloseResults();
    EXPECT_EQ(Coffins(), 0);
    EXPECT_EQ(Held(InventoryManager::CardsBag()), cards + 1 + bulk.Amount);

    Tap(kGacha + "/Entries/Odds");
    const auto popups = View().object().GetComponentsInChildren<OddsPopupView>(false);
    ASSERT_EQ(popups.size(), 1u) << "the altar's odds show";
    EXPECT_GT(Held(InventoryManager::GachaOddsBag()), 0) << "the odds list the altar's cards";
    const std::string odds = popups.front()->object().Path();
    Tap(odds + "/Close");
    EXPECT_FALSE(Shown(odds));
}

TEST_F(InventoryRun, BagScreenOpensAChestSummonsScrollsAndARestartKeepsIt) {
    WriteInventory();
    Start(true);
    ASSERT_EQ(Held(InventoryManager::ChestsBag()), 1);
    ASSERT_EQ(Held(InventoryManager::FragmentsBag()), 25);
    const int cards = Held(InventoryManager::CardsBag());
    OpenSummonPage();
    Tap(kGacha + "/BagButton");
    ASSERT_TRUE(Shown(kBag));

    UseFirstTile("Chests", View().ChestPopupView->object(), "Open");
    EXPECT_EQ(Held(InventoryManager::ChestsBag()), 0);
    const int afterChest = Held(InventoryManager::CardsBag());
    EXPECT_GT(afterChest, cards);

    UseFirstTile("Fragments", View().SummonPopupView->object(), "Summon");
    EXPECT_LT(Held(InventoryManager::FragmentsBag()), 25);
    EXPECT_GT(Held(InventoryManager::CardsBag()), afterChest);
    Tap(kBag + "/Close");
    EXPECT_FALSE(Shown(kBag));

    const std::map<std::string, int> owned = Owned();
    const double blood = IdleManager::PremiumCurrency();
    RunFor(3);  // the save pump writes the bags
    engine::Engine::Get().Reset();
    Start(false);
    EXPECT_EQ(Owned(), owned);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), blood);
}

// A chest the player has not looked at lights the Bag button and the Chests tab until its page is
// in view; its tile shows the dot, and leaving the screen marks the chest seen.
TEST_F(InventoryRun, NewItemBadgesLightUntilTheItemIsSeen) {
    WriteInventory();
    Start(true);
    for (BagObject* bag : {InventoryManager::CardsBag(), InventoryManager::FragmentsBag(),
                           InventoryManager::MiscBag()})
        for (const auto& item : bag->Items()) item->SetSeen(true, "force");
    std::vector<std::shared_ptr<Item>> chests;
    for (const auto& item : InventoryManager::ChestsBag()->Items()) chests.push_back(item);
    ASSERT_EQ(chests.size(), 1u);
    const std::shared_ptr<Item> chest = chests.front();
    ASSERT_FALSE(chest->Seen);
    OpenSummonPage();
    EXPECT_TRUE(Shown(kGacha + "/BagButton/Notification"));
    Tap(kGacha + "/BagButton");
    EXPECT_TRUE(Shown(kBag + "/Tabs/ChestsTab/Notification"));
    EXPECT_FALSE(Shown(kBag + "/Tabs/CardsTab/Notification"));

    Tap(kBag + "/Tabs/ChestsTab");
    EXPECT_FALSE(Shown(kBag + "/Tabs/ChestsTab/Notification")) << "its page is in view";
    const auto badges =
        Object(kBag + "/Chests").GetComponentsInChildren<ItemNotificationView>(false);
    ASSERT_FALSE(badges.empty());
    EXPECT_EQ(badges.front()->item(), chest);
    EXPECT_TRUE(badges.front()->notification->activeSelf());
    EXPECT_FALSE(chest->Seen) << "in view, not yet out of it";

    Tap(kBag + "/Close");
    EXPECT_TRUE(chest->Seen);
    EXPECT_FALSE(Shown(kGacha + "/BagButton/Notification"));
}

struct RaceQuestionCase {
    const char* name;
    double blood;    // held when the race toggle is tapped
    bool yes;        // the answer
    bool switched;   // the altar takes the race
    bool notEnough;  // a second question says the blood is short
};

void PrintTo(const RaceQuestionCase& c, std::ostream* os) { *os << c.name; }

class RaceQuestion : public InventoryRun, public ::testing::WithParamInterface<RaceQuestionCase> {};

TEST_P(RaceQuestion, AsksBeforeTheAltarSwitches) {
    const RaceQuestionCase& c = GetParam();
    Start(true);
    OpenSummonPage();
    Tap(kGacha + "/MinionSummonTab/Faction");
    const RaceType before = GachaManager::CurrentRaceType();
    const std::pair<const char*, RaceType> pick = before == RaceType::Zombie
                                                      ? std::pair{"Skeletal", RaceType::Skeletal}
                                                      : std::pair{"Zombie", RaceType::Zombie};
    IdleManager::AddPremiumCurrency(c.blood - IdleManager::PremiumCurrency(), 0);
    RunFor(0.2);

    Tap(kGacha + "/Rune Layout/Race/Toggles/" + pick.first);
    ConfirmationView* view = ConfirmationController::Instance()->helper.ConfirmationView.get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->object().activeInTree()) << "the question shows";
    EXPECT_EQ(GachaManager::CurrentRaceType(), before) << "nothing changes before the answer";
    Tap((c.yes ? view->YesButton : view->NoButton)->object().Path());

    const double cost = GachaManager::Settings().FactionCost;
    EXPECT_EQ(GachaManager::CurrentRaceType(), c.switched ? pick.second : before);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), c.switched ? c.blood - cost : c.blood);
    EXPECT_EQ(view->object().activeInTree(), c.notEnough);
}

INSTANTIATE_TEST_SUITE_P(
    SummonPage, RaceQuestion,
    ::testing::Values(RaceQuestionCase{"YesSwitchesAndPays", 500, true, true, false},
                      RaceQuestionCase{"NoKeepsRaceAndBlood", 500, false, false, false},
                      RaceQuestionCase{"YesWithoutTheBloodSaysSo", 10, true, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

// The altar tabs show one altar each; the altars' button layers, canvases of their own, switch
// off with the page and take no taps while another page shows.
TEST_F(InventoryRun, AltarTabsAndTheButtonLayersFollowThePage) {
    Start(true);
    OpenSummonPage();
    const std::string race = kGacha + "/Summon Layout/Race";
    Tap(kGacha + "/MinionSummonTab/Faction");
    EXPECT_TRUE(Shown(race));
    EXPECT_FALSE(Shown(kNormal));
    Tap(kGacha + "/MinionSummonTab/Normal");
    EXPECT_TRUE(Shown(kNormal));
    EXPECT_FALSE(Shown(race));

    auto layers = [&](bool on) {
        for (const std::string& altar : {kNormal, race}) {
            engine::SceneObject& buttons = Object(altar + "/Buttons");
            EXPECT_EQ(buttons.GetComponent<engine::ui::Canvas>()->enabled(), on) << altar;
        }
        // The hidden altar's receiver is off with its object; the shown one's follows its canvas.
        EXPECT_EQ(
            Object(kNormal + "/Buttons").GetComponent<engine::ui::GraphicRaycaster>()->enabled(),
            on);
    };
    RunFor(1);
    layers(true);
    Tap("HomeCanvas/Menu/CampaignTab");
    RunFor(1);
    layers(false);
    Tap("HomeCanvas/Menu/GachaTab");
    RunFor(1);
    layers(true);
}

// A staff worn in the saves counts from the start: once the saves are loaded, the equipment
// bonuses hold it, so a minion's model (its card's and the armory's power) and its battle stats
// carry it before any change to the bag.
TEST_F(InventoryRun, GearWornInTheSavesCountsFromTheStart) {
    auto staff = std::make_shared<Item>("staff-worn", 2, 1, 1);
    staff->Stats = {{RaceType::All, StatType::Damage, 7}};
    InventorySaveFile save;
    save.Bags["/Saves/Bags/Equipment.bag"] = Bag{64, {std::make_shared<BagSlot>("s", staff, 1)}};
    save.Bags["/Saves/Bags/Equipped.bag"] = Bag{4, {std::make_shared<BagSlot>("s", staff, 1)}};
    std::filesystem::create_directories(dir / "Saves");
    platform::WriteFileAtomically(SaveFile("inventory.save"), platform::nrbf::Write(save));
    Start(true);
    const battle::EquipmentModifiers* mods = battle::EquipmentModifiers::Instance();
    ASSERT_NE(mods, nullptr);
    ASSERT_EQ(mods->stats.size(), 1u);
    EXPECT_DOUBLE_EQ(battle::EquipmentModifiers::StatOf(RaceType::Zombie, StatType::Damage), 7);
    const Minion zombie = battle::BattleManager::MinionData(GeneratorType::Zombie, 1, 1);
    EXPECT_DOUBLE_EQ(zombie.DamageWithEquipment(), zombie.Damage() + 7);
    EXPECT_GT(zombie.PowerWithEquipment(), zombie.Power());
}

}  // namespace
}  // namespace dusk::test
