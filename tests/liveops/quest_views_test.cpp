// The quest screens' views: an entry pays its reward before it marks the quest collected (and
// pays nothing twice), the list re-sorts and refills, the header shows its button, the badges
// count, and the reward tile shows the one kind tile of its reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ranges>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/views/ChestRewardView.h"
#include "inventory/views/EquipmentRewardView.h"
#include "inventory/views/FragmentRewardView.h"
#include "inventory/views/MinionRewardView.h"
#include "inventory/views/MiscRewardView.h"
#include "inventory/views/RewardView.h"
#include "inventory/views/SkinRewardView.h"
#include "liveops/DailyQuestListView.h"
#include "liveops/DailyQuestsReady.h"
#include "liveops/QuestHeaderDaily.h"
#include "liveops/QuestsListItemView.h"
#include "tests/liveops/QuestFixture.h"
#include "ui/CurrencyRewardView.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
using engine::SceneObject;
using quest::QuestEventType;
using quest::QuestsListItemView;
using quest::QuestsType;

// The name joins two places: SetUp registers the builder under it and MakeList gives it to the
// list as its item template.
constexpr const char* kEntry = "TestQuestEntry";

// An entry with its button and labels, as the screens build it (without the drawing).
void BuildEntry(SceneObject& root) {
    auto& view = root.AddComponent<QuestsListItemView>();
    SceneObject& button = root.CreateChild("Collect");
    // The button sits on a child object, so the entry can show or hide it without hiding itself.
    view.Button = &button.AddComponent<engine::ui::Button>();
    view.ButtonTMP = &button.CreateChild("Caption").AddComponent<engine::ui::Label>();
    view.TitleTMP = &root.CreateChild("Title").AddComponent<engine::ui::Label>();
    view.ProgressTMP = &root.CreateChild("Progress").AddComponent<engine::ui::Label>();
}

// The three daily quests need 2, 3 and 1 events, all different, so the required count serves the
// helpers below as an entry's identity. The rewards 10, 20 and 30 likewise tell which quest was
// paid.
class QuestViewTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        engine::Prefabs::Register(kEntry, BuildEntry);
        SetNow(Utc(2026y / June / 3, 10));
        Daily({Counting(QuestEventType::OnStageEntered, 2, 10),
               Counting(QuestEventType::OnEnemyKilled, 3, 20),
               Counting(QuestEventType::OnIncomeCollected, 1, 30)});
        Weekly({});
        StartIdle();
        Load();
        // Settles the reset for the day before any test begins, so a due reset can't clear counted
        // events later.
        m->daily.CheckReset();
    }
    quest::DailyQuestListView& MakeList() {
        SceneObject& o = engine::Scenes::Active()->CreateObject("DailyList");
        // The object stays inactive while it is put together; once activated, the view starts with
        // its container and template already set.
        o.SetActive(false);
        auto& view = o.AddComponent<quest::DailyQuestListView>();
        view.container = &o.CreateChild("Content");
        view.itemTemplate = kEntry;
        o.SetActive(true);
        return view;
    }
    // Frames until the list holds every quest (at most five seconds).
    static void Fill(quest::QuestListView& view) {
        // Entries appear over several frames, and an empty list doesn't pass as filled. If time
        // runs out nothing fails here; the caller's own checks do.
        for (int i = 0; i < 300 && !(view.Populated() && !view.list.empty()); ++i) RunFrames(1);
        RunFrames(2);
    }
    // The titles of the container's entries in their order.
    static std::vector<int> Order(quest::QuestListView& view) {
        // Returns the required counts, read in the order of the container's children, so {2, 3, 1}
        // is the order of the config.
        std::vector<int> out;
        for (SceneObject* c : view.container->children())
            if (auto* e = c->GetComponent<QuestsListItemView>())
                out.push_back(e->Model()->EventsRequired());
        return out;
    }
    // Searches the view's own list, where an entry can be null. Without a match it throws, since
    // there is no entry to refer to.
    static QuestsListItemView& Entry(quest::QuestListView& view, int required) {
        for (const auto& e : view.list)
            if (e && e->Model()->EventsRequired() == required) return *e;
        throw std::runtime_error("no such entry");
    }
};

TEST_F(QuestViewTest, CollectingPaysOnceMovesTheEntryDownAndShowsTheHeadersButton) {
    auto& list = MakeList();
    Fill(list);
    ASSERT_EQ(Order(list), (std::vector<int>{2, 3, 1}));
    SceneObject& head = engine::Scenes::Active()->CreateObject("Header");
    auto& header = head.AddComponent<quest::QuestHeaderDaily>();
    // The header shows and hides this parent of the button, so the checks below look at the holder
    // and not at the button.
    SceneObject& holder = head.CreateChild("CollectHolder");
    header.collectBTN = &holder.CreateChild("Collect").AddComponent<engine::ui::Button>();

    EventManager::ON_INCOME_COLLECTED();
    // Sorting waits for a frame, so each look at the order comes after one.
    RunFrames(1);
    EXPECT_EQ(Order(list), (std::vector<int>{1, 2, 3})) << "a completed quest moves up";
    // The reference stays in use through the sorting below, which moves entries and doesn't build
    // them anew.
    QuestsListItemView& income = Entry(list, 1);
    EXPECT_TRUE(income.Button->object().activeSelf());
    const double before = Blood();
    EXPECT_TRUE(income.OnCollect());
    // The quest is marked by the first call, so the second pays nothing and the balance rises by
    // 30 once.
    EXPECT_FALSE(income.OnCollect()) << "a collected quest pays nothing";
    EXPECT_EQ(Blood(), before + 30);
    RunFrames(1);
    EXPECT_EQ(Order(list).back(), 1) << "a collected entry goes below the others";
    // The button stays visible after collecting, but it is disabled and its caption changes.
    EXPECT_TRUE(income.Button->object().activeSelf());
    EXPECT_FALSE(income.Button->interactable);
    EXPECT_EQ(income.ButtonTMP->text, "Collected");

    // One of three quests is collected, so the bonus isn't ready and its button stays hidden.
    EXPECT_FALSE(holder.activeSelf());
    // Two stages and three kills complete the other two quests exactly.
    for (int i = 0; i < 2; ++i) EventManager::ON_STAGE_ENTERED_ANY();
    for (int i = 0; i < 3; ++i) EventManager::ON_ENEMY_KILLED_ANY();
    EXPECT_TRUE(Entry(list, 2).OnCollect());
    EXPECT_TRUE(Entry(list, 3).OnCollect());
    RunFrames(1);
    EXPECT_TRUE(holder.activeSelf()) << "the last collect makes the bonus ready";
}

TEST_F(QuestViewTest, APaymentThatFailsKeepsTheQuestCollectable) {
    auto& list = MakeList();
    Fill(list);
    EventManager::ON_INCOME_COLLECTED();
    IdleManager* wallet = IdleManager::Instance();
    // Without a wallet the payment fails. As the entry pays first and marks afterwards, the quest
    // is still collectable once the wallet is back; marking first would lose the reward.
    IdleManager::SetInstance(nullptr);
    EXPECT_FALSE(Entry(list, 1).OnCollect());
    IdleManager::SetInstance(wallet);
    EXPECT_TRUE(m->daily.quests[2]->CanCollect());
    const auto logs = LogTexts();
    // The log names the quest by its title, so this check depends on the English text.
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& t) {
        return t.find("Couldn't collect quest Collect your income") != std::string::npos;
    }));
}

TEST_F(QuestViewTest, AQuestResetMeanwhilePaysNothing) {
    auto& list = MakeList();
    Fill(list);
    EventManager::ON_INCOME_COLLECTED();
    // The reset clears the count while the entry still stands on screen. OnCollect has to ask the
    // quest for its present state and not rely on what the entry last showed.
    m->daily.Reset();
    const double before = Blood();
    EXPECT_FALSE(Entry(list, 1).OnCollect());
    EXPECT_EQ(Blood(), before);
}

TEST_F(QuestViewTest, DisablingAListMidFillRefillsItFromTheStart) {
    auto& list = MakeList();
    // Stops as soon as the first entry exists. The check for Populated then proves that the list
    // was caught part way through its three quests.
    for (int i = 0; i < 60 && list.list.empty(); ++i) RunFrames(1);  // the first entry is made
    ASSERT_FALSE(list.list.empty());
    ASSERT_FALSE(list.Populated());
    list.object().SetActive(false);
    RunFrames(1);
    list.object().SetActive(true);
    Fill(list);
    // Three and not four or more: the entry made before the list was hidden must not stay beside
    // the new ones.
    EXPECT_EQ(list.list.size(), 3u);
    EXPECT_EQ(list.container->children().size(), 3u) << "the partial entries are gone";
    // Shown again, a full list only re-sorts.
    const SceneObject* first = list.container->children().front();
    list.object().SetActive(false);
    list.object().SetActive(true);
    RunFrames(30);
    // The same object at the front shows that a full list kept its entries when it was shown
    // again.
    EXPECT_EQ(list.container->children().front(), first);
}

TEST_F(QuestViewTest, TheBadgeShowsWhileSomethingIsReady) {
    SceneObject& o = engine::Scenes::Active()->CreateObject("Ready");
    auto& counter = o.AddComponent<quest::DailyQuestsReady>();
    SceneObject& badge = o.CreateChild("Badge");
    // The label sits on the badge object itself, so hiding the badge hides the number with it.
    counter.countTMP = &badge.AddComponent<engine::ui::Label>();
    RunFrames(1);
    EXPECT_FALSE(badge.activeSelf());
    EventManager::ON_INCOME_COLLECTED();
    EventManager::ON_STAGE_ENTERED_ANY();
    EventManager::ON_STAGE_ENTERED_ANY();
    RunFrames(1);
    EXPECT_TRUE(badge.activeSelf());
    // Counts finished quests, not events: one income and two stages are three events but two
    // quests.
    EXPECT_EQ(counter.countTMP->text, "2");
}

struct TileCase {
    const char* name;
    RewardType type;
    ItemType item;
    const char* shown;  // the one tile shown, or "" for none
};
void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

// The reward view needs the quest fixture as well as a parameter, hence both bases.
class RewardTile : public QuestTest, public testing::WithParamInterface<TileCase> {
  protected:
    // The child names are what Shown returns, so they must match the `shown` texts in the table.
    quest::RewardView& Make() {
        SceneObject& o = engine::Scenes::Active()->CreateObject("RewardView");
        auto& v = o.AddComponent<quest::RewardView>();
        v.miscReward = &o.CreateChild("Misc").AddComponent<MiscRewardView>();
        v.fragmentReward = &o.CreateChild("Fragment").AddComponent<FragmentRewardView>();
        v.chestReward = &o.CreateChild("Chest").AddComponent<ChestRewardView>();
        v.minionReward = &o.CreateChild("Minion").AddComponent<MinionRewardView>();
        v.equipmentReward = &o.CreateChild("Equipment").AddComponent<EquipmentRewardView>();
        v.skinReward = &o.CreateChild("Skin").AddComponent<SkinRewardView>();
        v.currencyReward = &o.CreateChild("Currency").AddComponent<CurrencyRewardView>();
        return v;
    }
    // Returns every active child and not just the first, so a second tile left showing fails the
    // comparison.
    static std::vector<std::string> Shown(quest::RewardView& v) {
        std::vector<std::string> out;
        for (SceneObject* c : v.object().children())
            if (c->activeSelf()) out.push_back(c->name);
        return out;
    }
};

TEST_P(RewardTile, ShowsOnlyTheMatchingKindAndKeepsItWithoutAModel) {
    quest::RewardView& v = Make();
    RewardConfig r;
    r.type = GetParam().type;
    r.itemType = GetParam().item;
    v.SetModel(r);
    const std::string shown = GetParam().shown;
    EXPECT_EQ(Shown(v),
              shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{shown});
    // Clearing the model leaves the last choice of tile as it was; it neither hides the shown tile
    // nor brings up another.
    v.SetModel(std::nullopt);
    EXPECT_EQ(Shown(v),
              shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{shown});
}

// The reward type decides first: the Currency and None rows both carry the Misc item type, yet
// neither shows the Misc tile. A minion card uses the minion tile, and a necromancer item has no
// tile at all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardTile,
    testing::Values(TileCase{"Currency", RewardType::Currency, ItemType::Misc, "Currency"},
                    TileCase{"Misc", RewardType::Item, ItemType::Misc, "Misc"},
                    TileCase{"Fragment", RewardType::Item, ItemType::MinionFragment, "Fragment"},
                    TileCase{"Card", RewardType::Item, ItemType::MinionCard, "Minion"},
                    TileCase{"Chest", RewardType::Item, ItemType::Chest, "Chest"},
                    TileCase{"Equipment", RewardType::Item, ItemType::Equipment, "Equipment"},
                    TileCase{"Skin", RewardType::Item, ItemType::Skin, "Skin"},
                    TileCase{"Necromancer", RewardType::Item, ItemType::Necromancer, ""},
                    TileCase{"None", RewardType::None, ItemType::Misc, ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(QuestViewTest, AnItemRewardGoesIntoItsBagBeforeTheQuestIsCollected) {
    RewardConfig chest;
    chest.type = RewardType::Item;
    chest.itemType = ItemType::Chest;
    // Two of the first chest. An item is paid as bag contents, not as currency.
    chest.itemIndex = 0;
    chest.amount = 2;
    BagObject* bag = InventoryManager::ChestsBag();
    ASSERT_NE(bag, nullptr);
    const auto before = std::ranges::distance(bag->Slots());
    EXPECT_TRUE(QuestsListItemView::Grant(chest));
    // Only growth is required; how many slots two chests fill is left open.
    EXPECT_GT(std::ranges::distance(bag->Slots()), before);
    EXPECT_FALSE(QuestsListItemView::Grant(RewardConfig{})) << "a reward of no kind pays nothing";
}

}  // namespace
}  // namespace dusk::test
