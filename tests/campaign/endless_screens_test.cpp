// The endless screens over a started inventory: the slot list around the reward just won, the
// chest popup's refusals that keep the reward, a claim that removes the reward before the chest
// opens on the inventory manager, the ad request forgotten when the ad ends or the popup
// closes, the ad cooldown and remove-ads labels, the badge, and the reward pop-up's flight.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/second_generation/CombatContextProvider.h"
#include "campaign/EndlessManager.h"
#include "campaign/EndlessPopupView.h"
#include "campaign/endless/EndlessButtonNotification.h"
#include "campaign/endless/EndlessChestPopupView.h"
#include "campaign/endless/EndlessRewardPopup.h"
#include "campaign/endless/EndlessRewardView.h"
#include "campaign/endless/TheEndView.h"
#include "core/settings/SettingsManager.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/PreviewChestButton.h"
#include "inventory/PreviewMinionChestButton.h"
#include "inventory/RewardHelper.h"
#include "tests/inventory/InventoryFixture.h"
#include "tests/support/LocalAds.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
using engine::SceneObject;

// Drives the endless reward screens without their real layouts: the fixture builds each view from
// bare objects, fills the static reward list of EndlessManager and presses the buttons by calling
// the views' methods. Rewards are shared pointers held by the list, the views and the test
// together, so a test sees a change at once and takes a value copy where it needs the state
// before. Time is moved by setting a reward's start time back, while animations and refreshes need
// RunFrames. The views are wired up while their object is inactive and activated afterwards.
constexpr const char* kSlot = "test/EndlessSlot";

// Common ground for these tests: a started inventory with a small card bag, the test chests, a
// local configuration and empty reward lists, plus builders for rewards and views.
class EndlessScreensTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // Room for one chest of five cards.
        Start([](TestInventory& t) {
            t.remoteBags = R"({"cards": {"size": 6, "growth": 1, "cost": 100, "max": 2}})";
        });
        m = EndlessManager::Instance();
        ASSERT_NE(m, nullptr);
        config.Bind(R"({"useRemote": false})");
        // Minutes taken off the unlock by one ad, and minutes until the next ad. The label test
        // counts on the 30.
        config.data.Rewards.AdTimeInMinutes = 30;
        config.data.Rewards.AdCooldownInMinutes = 60;
        m->Configuration = &config;
        // The rewards and the latest one are reached through static calls, so they are emptied
        // here rather than trusted to be empty after an earlier test.
        EndlessManager::Rewards().clear();
        EndlessManager::LatestReward(nullptr);
        helper = RewardHelper::Instance();
        ASSERT_NE(helper, nullptr);
        // The helper is a shared instance, so its own database is remembered here and put back in
        // TearDown.
        oldChests = helper->chestsDatabase;
        helper->chestsDatabase = assets.chests.get();
        // The least a slot needs: a button, and the EndlessRewardView from which Slots() later
        // reads the model.
        engine::Prefabs::Register(kSlot, [](SceneObject& root) {
            root.AddComponent<engine::ui::Button>();
            root.AddComponent<EndlessRewardView>();
        });
        SettingsManager::SetRemoveAds(false);
    }
    void TearDown() override {
        // Put back before the base TearDown, so the helper does not go on pointing at test assets
        // that belong to the fixture.
        helper->chestsDatabase = oldChests;
        InventoryTest::TearDown();
    }
    // Chest 0 of the test chests (five cards) unlocking for an hour from `started` minutes ago
    // (negative: not started).
    std::shared_ptr<EndlessReward> Hold(double startedMinutesAgo = -1, double cost = 100) {
        // With an unlock time of 60 minutes, Hold() is waiting, Hold(10) has 50 minutes to go and
        // Hold(120) has been ready for an hour. The reward is added at the end of the manager's
        // list, and the returned pointer is the same object, not a copy.
        auto r = std::make_shared<EndlessReward>();
        r->Reward.type = RewardType::Item;
        r->Reward.itemType = ItemType::Chest;
        r->Reward.itemIndex = 0;
        r->UnlockDuration = 60;
        r->CostBase = cost;
        if (startedMinutesAgo >= 0) StartAt(*r, startedMinutesAgo);
        EndlessManager::Rewards().push_back(r);
        return r;
    }
    static void StartAt(EndlessReward& r, double minutesAgo) {
        // The minutes may be fractional; the cast cuts them to whole ticks before they are taken
        // from the current time.
        const DateTime at = DateTimeManager::UtcNow() -
                            duration_cast<Ticks>(duration<double, std::ratio<60>>(minutesAgo));
        r.UnlockStartTime = {DateTimeManager::ToTicks(at), platform::DateTime::Kind::Utc};
    }
    EndlessPopupView& Endless() {
        SceneObject& o = engine::Scenes::Active()->CreateObject("Endless");
        // Inactive before the component is added, so nothing runs on activation until Rewards and
        // the slot prefab are set. The view is returned still inactive; tests call UpdateRewards
        // or activate it themselves.
        o.SetActive(false);
        auto& view = o.AddComponent<EndlessPopupView>();
        view.Rewards = &o.CreateChild("Rewards");
        view.SlotTemplate.prefab = kSlot;
        return view;
    }
    // The chest popup with its four buttons, each with a caption.
    EndlessChestPopupView& Chest(EndlessPopupView* endless = nullptr) {
        SceneObject& o = engine::Scenes::Active()->CreateObject("Chest");
        // Kept inactive for the same reason as the endless view; Open() activates it once it has
        // its reward.
        o.SetActive(false);
        auto& chest = o.AddComponent<EndlessChestPopupView>();
        chest.EndlessPopupView = endless;
        // Adds a child with a button and, where a caption reference is given, a label stored into
        // it. Claim passes nullptr, as it has no text to fill.
        auto button = [&](const char* name, engine::Ref<engine::ui::Label>* caption) {
            SceneObject& b = o.CreateChild(name);
            if (caption) *caption = &b.CreateChild("Caption").AddComponent<engine::ui::Label>();
            return &b.AddComponent<engine::ui::Button>();
        };
        chest.Start = button("Start", &chest.StartText);
        chest.WatchAd = button("WatchAd", &chest.WatchAdText);
        chest.Premium = button("Premium", &chest.PremiumText);
        chest.Claim = button("Claim", nullptr);
        chest.Timer = &o.CreateChild("Timer").AddComponent<engine::ui::Label>();
        return chest;
    }
    void Open(EndlessChestPopupView& chest, std::shared_ptr<EndlessReward> r) {
        // The reward goes in before activation, and one frame then lets the popup bring its
        // buttons and labels up to date.
        chest.SetData(std::move(r), 0);
        chest.object().SetActive(true);
        RunFrames(1);
    }
    // One element per child in display order, with null for an empty place. It relies on the
    // children coming from the kSlot prefab, since the view component is used without a null
    // check.
    static std::vector<std::shared_ptr<EndlessReward>> Slots(const EndlessPopupView& view) {
        std::vector<std::shared_ptr<EndlessReward>> out;
        for (SceneObject* s : view.Rewards->children())
            out.push_back(s->GetComponent<EndlessRewardView>()->Model());
        return out;
    }
    // Counts both bags, so a card is noticed whichever of the two it lands in.
    static int Cards() {
        return InventoryManager::CardsBag()->Count() + InventoryManager::MinionRewardBag()->Count();
    }

    EndlessManager* m = nullptr;
    EndlessModeConfiguration config;
    RewardHelper* helper = nullptr;
    engine::Ref<ItemDatabaseObject> oldChests;
};

// --- slots

struct SlotCase {
    const char* name;
    int held;
    // It indexes the held rewards, so it must be below `held`.
    int latest;  // index of the reward just won; -1: none
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }
class EndlessSlots : public EndlessScreensTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(EndlessSlots, ShowTheHeldRewardsButTheLatestThenEmptyPlacesUpToFour) {
    std::vector<std::shared_ptr<EndlessReward>> held;
    for (int i = 0; i < GetParam().held; ++i) held.push_back(Hold());
    // The latest reward stays in the manager's list as well; being the latest is what keeps it out
    // of the slots.
    if (GetParam().latest >= 0) EndlessManager::LatestReward(held[GetParam().latest]);
    EndlessPopupView& view = Endless();
    view.UpdateRewards();
    std::vector<std::shared_ptr<EndlessReward>> expected;
    // For TwoOneJustWon this gives the first reward and three nulls; for FourOneJustWon the last
    // three rewards and one null. Order is kept and the gap closes up.
    for (int i = 0; i < GetParam().held; ++i)
        if (i != GetParam().latest) expected.push_back(held[i]);
    while (expected.size() < 4) expected.push_back(nullptr);
    EXPECT_EQ(Slots(view), expected);
    // Built again, the list does not grow.
    view.UpdateRewards();
    // Four again, where slots added to the old ones would make eight.
    EXPECT_EQ(view.Rewards->childCount(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndlessSlots,
                         ::testing::Values(SlotCase{"None", 0, -1}, SlotCase{"FourHeld", 4, -1},
                                           SlotCase{"TwoOneJustWon", 2, 1},
                                           SlotCase{"FourOneJustWon", 4, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(EndlessScreensTest, TheLandedRewardJoinsTheListAndLeavesThePopUp) {
    // The first reward is already listed; the second is the one just won and should take the
    // second place once it lands.
    Hold();
    auto won = Hold();
    EndlessManager::LatestReward(won);
    EndlessPopupView& view = Endless();
    SceneObject& o = engine::Scenes::Active()->CreateObject("RewardPopup");
    // The pop-up starts hidden, so finding it active below shows that the endless view opened it.
    o.SetActive(false);
    auto& popup = o.AddComponent<EndlessRewardPopup>();
    popup.EndlessPopupView = &view;
    auto& button = o.AddComponent<engine::ui::Button>();
    view.EndlessRewardPopup = &popup;
    view.object().SetActive(true);  // presents the latest
    ASSERT_TRUE(o.activeSelf());
    view.UpdateRewards();
    EXPECT_EQ(Slots(view)[1], nullptr) << "the reward just won waits in the pop-up";
    EXPECT_FALSE(button.interactable) << "blocked while the overlay flashes";
    // Enough frames for the flash to end, after which the button can be pressed.
    RunFrames(30);
    EXPECT_TRUE(button.interactable);
    popup.PressedButton();
    popup.PressedButton();  // ignored while flying
    // Lets the flight finish. Landing hides the pop-up, clears the latest reward and rebuilds the
    // slots, all without a call from the test.
    RunFrames(90);
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(EndlessManager::LatestReward(), nullptr);
    EXPECT_EQ(Slots(view)[1], won);
    // Still two: the won reward was in the list from the start, and neither the landing nor the
    // second press added it again.
    EXPECT_EQ(EndlessManager::Rewards().size(), 2u);
}

// --- chest popup

enum class Refusal { SecondUnlock, TooLittleBlood, FullBagOnPremium, FullBagOnClaim };
struct RefusalCase {
    const char* name;
    Refusal refusal;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
class EndlessRefusal : public EndlessScreensTest,
                       public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(EndlessRefusal, KeepsTheRewardAndPaysNothing) {
    const Refusal refusal = GetParam().refusal;
    // Added before the reward under test, so that one is last in the list and back() finds it
    // below.
    if (refusal == Refusal::SecondUnlock) Hold(10);  // another chest unlocks
    const bool full = refusal == Refusal::FullBagOnPremium || refusal == Refusal::FullBagOnClaim;
    if (full) {
        // Two cards in a bag of six leave four places, too few for the five cards of the chest.
        for (GeneratorType t : {GeneratorType::Zombie, GeneratorType::Skeleton})
            InventoryManager::AddCard(t, 1, 1);
        ASSERT_TRUE(EndlessChestPopupView::IsBagFull(5));
    }
    // Each case leaves a single reason to refuse. The second unlock needs a chest not yet started;
    // the claim needs one that is ready. On Premium a full bag comes with a cost base of 0, so the
    // price cannot be the obstacle, and an empty bag with 1e9, so the room cannot be.
    auto r = refusal == Refusal::SecondUnlock     ? Hold()
             : refusal == Refusal::FullBagOnClaim ? Hold(120)
                                                  : Hold(10, full ? 0 : 1e9);
    // A copy of the value, because the popup works on the very object `r` points to.
    const EndlessReward before = *r;
    const int cards = Cards();
    EndlessChestPopupView& chest = Chest();
    Open(chest, r);
    switch (refusal) {
        case Refusal::SecondUnlock:
            chest.PressedStart();
            break;
        case Refusal::TooLittleBlood:
        case Refusal::FullBagOnPremium:
            chest.PressedPremium();
            break;
        case Refusal::FullBagOnClaim:
            chest.PressedClaim();
            break;
    }
    // A few frames give a delayed effect the time to show up before the reward and the cards are
    // compared.
    RunFrames(10);
    EXPECT_EQ(*r, before);
    EXPECT_EQ(EndlessManager::Rewards().back(), r);
    // The popup keeps its reward as well, so the player can try again without opening it anew.
    EXPECT_EQ(chest.reward(), r);
    EXPECT_EQ(Cards(), cards);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndlessRefusal,
                         ::testing::Values(RefusalCase{"SecondUnlock", Refusal::SecondUnlock},
                                           RefusalCase{"TooLittleBlood", Refusal::TooLittleBlood},
                                           RefusalCase{"FullBagOnPremium",
                                                       Refusal::FullBagOnPremium},
                                           RefusalCase{"FullBagOnClaim", Refusal::FullBagOnClaim}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(EndlessScreensTest, AClaimRemovesTheRewardFirstAndTheChestOpensAfterThePopupCloses) {
    auto other = Hold();
    // Started 120 minutes ago with 60 to wait, so Claim is on offer as soon as the popup opens.
    auto r = Hold(120);
    EndlessPopupView& endless = Endless();
    EndlessChestPopupView& chest = Chest(&endless);
    Open(chest, r);
    EXPECT_TRUE(chest.Claim->object().activeSelf());
    const int cards = Cards();
    chest.PressedClaim();
    // Checked with no frame in between: the reward has to be gone before the cards are handed out,
    // or a second press could claim it again.
    EXPECT_EQ(EndlessManager::Rewards(), (std::vector<std::shared_ptr<EndlessReward>>{other}));
    EXPECT_FALSE(chest.object().activeSelf());
    chest.PressedClaim();  // nothing left to claim
    // The cards arrive over the following frames, after the popup's object is already inactive.
    RunFrames(30);
    EXPECT_GT(Cards(), cards) << "the opening runs on the inventory manager, not the closed popup";
    EXPECT_EQ(EndlessManager::Rewards().size(), 1u);
    // The test never calls UpdateRewards here, so a filled first slot shows that the chest popup
    // refreshed the endless list.
    EXPECT_EQ(Slots(endless).front(), other);
}

TEST_F(EndlessScreensTest, TheAdRequestIsForgottenWhenTheAdFailsOrThePopupCloses) {
    StartAds();
    auto r = Hold(10);
    const EndlessReward before = *r;
    EndlessChestPopupView& chest = Chest();
    Open(chest, r);
    chest.PressedWatchAd();
    EXPECT_TRUE(chest.waitingResult());
    // A failed ad must end the wait; otherwise the next ad to finish, here one of another
    // placement, could count for this chest.
    AdsManager::AdFailed(EndlessChestPopupView::kAdPlacement);
    EXPECT_FALSE(chest.waitingResult());
    AdsManager::AdFinished("Stat Reroll");
    EXPECT_EQ(*r, before) << "another feature's ad boosted the chest";

    chest.PressedWatchAd();
    // Closing with a request pending drops it, so opening the same reward again starts with none.
    chest.Hide();
    EXPECT_FALSE(chest.waitingResult());
    Open(chest, r);
    AdsManager::AdFinished("Stat Reroll");
    EXPECT_EQ(*r, before) << "an ad asked before closing boosted the chest";

    // The counterpart of the two refusals: pressed and finished under its own placement, the ad
    // does bring the unlock forward.
    chest.PressedWatchAd();
    AdsManager::AdFinished(EndlessChestPopupView::kAdPlacement);
    EXPECT_FALSE(chest.waitingResult());
    EXPECT_LT(r->UnlockTime(), before.UnlockTime());
}

struct AdLabelCase {
    const char* name;
    bool removeAds;
};
void PrintTo(const AdLabelCase& c, std::ostream* os) { *os << c.name; }
class EndlessAdLabel : public EndlessScreensTest,
                       public ::testing::WithParamInterface<AdLabelCase> {};

TEST_P(EndlessAdLabel, ShowsTheTimeOffThenTheCooldownWhileNotPressable) {
    StartAds();
    SettingsManager::SetRemoveAds(GetParam().removeAds);
    auto r = Hold(10);
    EndlessChestPopupView& chest = Chest();
    Open(chest, r);
    const std::string ready = chest.WatchAdText->text;
    // A search from position 0 backwards can match only at the start, so this asks whether the
    // label begins with the minus of the time taken off.
    EXPECT_EQ(ready.rfind("-", 0), 0u) << ready;
    // The two sides are compared as booleans: the ad icon must be missing with ads removed and
    // present otherwise.
    EXPECT_EQ(ready.find("icon_ad") == std::string::npos, GetParam().removeAds) << ready;
    EXPECT_TRUE(chest.WatchAd->interactable);
    const DateTime unlock = r->UnlockTime();
    chest.PressedWatchAd();
    // With ads removed the press itself gives the boost. Otherwise the unlock time stays put until
    // the ad is reported as finished.
    if (!GetParam().removeAds) {
        EXPECT_EQ(r->UnlockTime(), unlock) << "boosted before the ad was watched";
        AdsManager::AdFinished(EndlessChestPopupView::kAdPlacement);
    }
    // The chest had 50 of its 60 minutes to go and now has 20, the same in both cases.
    EXPECT_EQ(r->UnlockTime(), unlock - duration_cast<Ticks>(minutes(30)));
    RunFrames(1);
    EXPECT_FALSE(chest.WatchAd->interactable);
    // During the cooldown the label no longer offers time off, so the minus is gone and the text
    // differs from the one before.
    EXPECT_EQ(chest.WatchAdText->text.find('-'), std::string::npos) << chest.WatchAdText->text;
    EXPECT_NE(chest.WatchAdText->text, ready);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndlessAdLabel,
                         ::testing::Values(AdLabelCase{"Ads", false},
                                           AdLabelCase{"RemoveAds", true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(EndlessScreensTest, ButtonsFollowTheRewardFromWaitingToUnlocked) {
    auto r = Hold();
    EndlessChestPopupView& chest = Chest();
    Open(chest, r);
    // Visibility in the order Start, WatchAd, Premium, Claim, which is how the lists below are to
    // be read.
    auto shown = [&] {
        return std::vector<bool>{
            chest.Start->object().activeSelf(), chest.WatchAd->object().activeSelf(),
            chest.Premium->object().activeSelf(), chest.Claim->object().activeSelf()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    chest.PressedStart();
    RunFrames(1);
    EXPECT_TRUE(r->Started());
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));
    // Moves the start two hours back, past the 60 minutes. SetData is not called again, so the
    // change must be picked up by the popup's own update.
    StartAt(*r, 120);
    RunFrames(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(EndlessScreensTest, ARewardThatIsNoChestOffersNothing) {
    // Ready for long enough to be claimed if it were a chest, so the item type alone is what hides
    // the buttons.
    auto r = Hold(120);
    r->Reward.itemType = ItemType::Misc;
    EndlessChestPopupView& chest = Chest();
    Open(chest, r);
    EXPECT_EQ(chest.chest(), nullptr);
    for (auto* b : {chest.Start.get(), chest.WatchAd.get(), chest.Premium.get(), chest.Claim.get()})
        EXPECT_FALSE(b->object().activeSelf()) << b->object().Path();
    // Called directly although the button is hidden: the method itself has to refuse, and the
    // reward stays in the list.
    chest.PressedClaim();
    EXPECT_EQ(EndlessManager::Rewards().size(), 1u);
}

// --- chest preview

struct ShownCard {
    int index;  // -1: a card without definition
    int rank, amount;
    ItemRarity rarity;
    bool operator==(const ShownCard&) const = default;
};
void PrintTo(const ShownCard& c, std::ostream* os) {
    *os << "{index " << c.index << ", rank " << c.rank << ", x" << c.amount << ", rarity "
        << static_cast<int>(c.rarity) << "}";
}
// The first numbers describe the reward put into the popup; `stack` is the card expected under
// Content and `guaranteed` those expected under Guaranteed.
struct PreviewCase {
    const char* name;
    int chest, rank, amount;
    ShownCard stack;
    std::vector<ShownCard> guaranteed;  // index -2: the Drinker's card, looked up
};
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }
class EndlessChestPreview : public EndlessScreensTest,
                            public ::testing::WithParamInterface<PreviewCase> {
  protected:
    // The holders as the chest popup's layout has them: a "Title" caption in two of them.
    void AddHolders(EndlessChestPopupView& chest) {
        SceneObject& o = chest.object();
        chest.Preview = &o.CreateChild("Preview");
        chest.Content = &o.CreateChild("Content");
        chest.Guaranteed = &o.CreateChild("Guaranteed");
        chest.Content->CreateChild("Title");
        chest.Guaranteed->CreateChild("Title");
    }
    // Hides the fixture's Cards() without arguments inside this class; here it reads the tiles
    // under a holder instead of counting the bags.
    static std::vector<ShownCard> Cards(SceneObject& holder) {
        std::vector<ShownCard> out;
        for (SceneObject* child : holder.children()) {
            if (child->name == "Title") continue;
            auto* card = child->GetComponent<PreviewMinionChestButton>();
            if (!card || !card->Slot || !card->Slot->Item) {
                // A child without a usable card is recorded under an index no case expects, so the
                // comparison fails visibly instead of the tile being left out.
                out.push_back({-99, 0, 0, ItemRarity::Common});
                continue;
            }
            out.push_back({card->Slot->Item->Index, card->Slot->Item->Rank, card->Slot->Amount,
                           card->Rarity});
        }
        return out;
    }
    // Includes the caption, unlike Cards(), so it can show that nothing but the title is left.
    static std::vector<std::string> Names(SceneObject& holder) {
        std::vector<std::string> out;
        for (SceneObject* child : holder.children()) out.push_back(child->name);
        return out;
    }
};

TEST_P(EndlessChestPreview, ShowsTheChestItsCardStackAndItsGuaranteedCards) {
    // The tile prefabs have to be registered before SetData builds the preview from them.
    ItemTilePrefabs::RegisterAll();
    const PreviewCase& c = GetParam();
    auto r = Hold();
    r->Reward.itemIndex = c.chest;
    r->Reward.rank = c.rank;
    r->Reward.amount = c.amount;
    EndlessChestPopupView& chest = Chest();
    AddHolders(chest);
    chest.SetData(r, 2);
    chest.SetData(r, 2);  // given again, the preview does not pile up
    chest.object().SetActive(true);
    RunFrames(1);

    // Stops the test here if the count is wrong, as the next line takes the first child without
    // asking.
    ASSERT_EQ(chest.Preview->childCount(), 1u);
    auto* shown = chest.Preview->children()[0]->GetComponent<PreviewChestButton>();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->Slot && shown->Slot->Item);
    EXPECT_EQ(shown->Slot->Item->Index, c.chest);
    EXPECT_EQ(shown->Slot->Item->Rank, c.rank);
    EXPECT_EQ(shown->Slot->Item->Level, 1);
    EXPECT_EQ(shown->Slot->Amount, c.amount);
    EXPECT_EQ(Cards(*chest.Content), std::vector<ShownCard>{c.stack});
    std::vector<ShownCard> guaranteed = c.guaranteed;
    // Parameter values are made before the inventory starts, so the Drinker's index cannot be
    // written there; -2 stands in until the lookup exists.
    for (ShownCard& g : guaranteed)
        if (g.index == -2) g.index = InventoryManager::CardsLookup().at(GeneratorType::Drinker);
    EXPECT_EQ(Cards(*chest.Guaranteed), guaranteed);
    EXPECT_TRUE(chest.Guaranteed->activeSelf());

    chest.Hide();
    // The count is read one frame after Hide, which gives the removed tiles time to leave their
    // holders.
    RunFrames(1);
    EXPECT_EQ(chest.Preview->childCount(), 0u);
    EXPECT_EQ(Names(*chest.Content), std::vector<std::string>{"Title"}) << "the caption stays";
    // The Guaranteed holder goes through a full turn: shown while it has cards, then back to its
    // caption and hidden.
    EXPECT_EQ(Names(*chest.Guaranteed), std::vector<std::string>{"Title"});
    EXPECT_FALSE(chest.Guaranteed->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndlessChestPreview,
    ::testing::Values(
        // The guaranteed card of no set minion: a card without definition at the chest's rank,
        // with the guaranteed amount and rarity.
        PreviewCase{"NoneGuaranteedCard",
                    0,
                    3,
                    2,
                    {-1, 3, 5, ItemRarity::Common},
                    {{-1, 3, 2, ItemRarity::Rare}}},
        // A set minion: that minion's own card at rank 1, one of it, its own rarity.
        PreviewCase{"MinionGuaranteedCard",
                    1,
                    2,
                    1,
                    {-1, 2, 1, ItemRarity::Common},
                    {{-2, 1, 1, ItemRarity::Legendary}}}),
    [](const auto& i) { return std::string(i.param.name); });

// --- badge

TEST_F(EndlessScreensTest, TheBadgeShowsWhileNoListedChestUnlocks) {
    // Walks one list through its states. The badge goes away only at the step where a listed chest
    // has started and is not ready: a waiting chest, one held back as the latest and one already
    // unlocked all leave it on.
    EXPECT_TRUE(EndlessButtonNotification::NeedsAttention()) << "no reward held";
    auto waiting = Hold();
    EXPECT_TRUE(EndlessButtonNotification::NeedsAttention());
    auto unlocking = Hold(10);
    EXPECT_FALSE(EndlessButtonNotification::NeedsAttention());
    EndlessManager::LatestReward(unlocking);
    EXPECT_TRUE(EndlessButtonNotification::NeedsAttention()) << "the latest is not listed yet";
    EndlessManager::LatestReward(nullptr);
    // 120 minutes is past the 60 of the unlock, so the same chest changes from unlocking to ready.
    StartAt(*unlocking, 120);
    EXPECT_TRUE(EndlessButtonNotification::NeedsAttention()) << "unlocked, not unlocking";
}

// --- end of run

TEST_F(EndlessScreensTest, TheEndOfRunDrawsOnceAndSaysWhenThereIsNoRoom) {
    RewardDetails chest;
    chest.Reward.type = RewardType::Item;
    chest.Reward.itemType = ItemType::Chest;
    chest.DropChanceBase = 1;
    // With a single entry in the list, a reward that is drawn can only be this chest.
    config.data.Rewards.List = {chest};
    config.data.Rewards.DropChanceCeiling = 100;
    EndlessBattleContextAsset context;
    // Set before a view is built, because the view listens to this context. The context is a local
    // variable, so the pointer must be cleared before the test returns.
    combat_v2::CombatContextProvider::SetContext(&context);
    // Builds an end screen, wires it while inactive and lets one frame pass; until a loss is
    // raised its View has to stay hidden.
    auto run = [&] {
        SceneObject& o = engine::Scenes::Active()->CreateObject("TheEnd");
        o.SetActive(false);
        auto& end = o.AddComponent<TheEndView>();
        end.View = &o.CreateChild("View");
        end.Description = &o.CreateChild("Description").AddComponent<engine::ui::Label>();
        o.SetActive(true);
        RunFrames(1);
        EXPECT_FALSE(end.View->activeSelf());
        return &end;
    };
    // The term, or its key where no translation is loaded.
    auto noRoom = [](const std::string& t) {
        return t.find("No room") != std::string::npos || t.find("NoRoom") != std::string::npos;
    };
    TheEndView* end = run();
    context.OnCombatLost().Raise(&context);
    EXPECT_TRUE(end->View->activeSelf());
    EXPECT_EQ(EndlessManager::Rewards().size(), 1u);
    EXPECT_FALSE(noRoom(end->Description->text)) << end->Description->text;
    // The same screen hears the loss twice, and the list must not grow the second time.
    context.OnCombatLost().Raise(&context);
    EXPECT_EQ(EndlessManager::Rewards().size(), 1u) << "a second loss drew again";
    // The time scale is global, so it is set back to 1 for the frames run below.
    engine::Time::SetScale(1);

    // The one drawn and these three make four, which fills the places.
    for (int i = 0; i < 3; ++i) Hold();
    end->object().SetActive(false);
    // The first screen must be gone before the next loss, or it would hear that one too. The frame
    // after it lets the removal take effect.
    engine::Engine::Destroy(end->object());
    RunFrames(1);
    end = run();
    context.OnCombatLost().Raise(&context);
    // Still four: with no room nothing is added, and the description says so.
    EXPECT_EQ(EndlessManager::Rewards().size(), 4u);
    EXPECT_TRUE(noRoom(end->Description->text)) << end->Description->text;
    engine::Time::SetScale(1);
    // Gone before the context it listens to.
    engine::Engine::DestroyNow(end->object());
    combat_v2::CombatContextProvider::SetContext(nullptr);
}

}  // namespace
}  // namespace dusk::test
