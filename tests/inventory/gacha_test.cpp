// The summon altars over the test inventory: the race rotation and a new player's race, the free
// summon across the 04:00 UTC day boundary, offers, room and payment, the drawn cards, refused
// settings, and "gacha.save".
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "core/save/DataManager.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/GachaCurrencyPopup.h"
#include "inventory/GachaRaceTypeButton.h"
#include "inventory/GachaView.h"
#include "inventory/InventoryTexts.h"
#include "inventory/MiscObject.h"
#include "inventory/RewardPopupView.h"
#include "inventory/summon/GachaManager.h"
#include "platform/Nrbf.h"
#include "tests/inventory/InventoryFixture.h"
#include "ui/AmountInputController.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
using Altar = SummonAltar;
using Size = SummonSize;

// 2026-06-10 at the given UTC hour and minute.
DateTime Utc(int hour, int minute = 0, int day = 10) {
    // The day defaults to the 10th, so Utc(3, 59) is 03:59 on 10 June and Utc(3, 59, 11) the same
    // time a day later.
    return DateTime{sys_days{year{2026} / June / day} + hours(hour) + minutes(minute)};
}

// Both altars are paid from the misc bag, so its database needs an item for each coffin currency.
// CoffinPopupTest also looks up the item named "Coffin", so that name must stay as it is.
inline constexpr const char* kCoffinMiscJson = R"({"Kind": "Misc", "Fallback": "Hearts",
  "Items": [
    {"name": "Hearts", "ID": "misc-hearts", "Currencies": ["Hearts"]},
    {"name": "Coffin", "ID": "misc-coffin", "Currencies": ["CoffinsNormal"]},
    {"name": "Faction Coffin", "ID": "misc-coffin-f", "Currencies": ["CoffinsFaction"]}]})";

// Base of the summon tests: a card bag of 100, known rates and costs, and a gacha whose clock the
// test moves by hand. Tests call StartGacha themselves, so a saved record or other settings can be
// put in place before the manager reads them.
class GachaTest : public InventoryTest {
  protected:
    class TestGacha : public GachaManager {
      public:
        DateTime utc = Utc(12);
        bool timeReady = true;

      protected:
        // Eastern time is taken as UTC minus four hours, the summer offset that fits the June
        // dates used here. Eastern midnight is thus 04:00 UTC, the boundary the day tests step
        // across.
        DateTime EstNow() const override { return utc - hours(4); }
        bool TimeReady() const override { return timeReady; }
    };

    void SetUp() override {
        InventoryTest::SetUp();
        assets.misc = InventoryAssets::Database(kCoffinMiscJson);
        // The four rates add up to 1. A single costs 1 coffin and a bulk of 10 cards costs 10, and
        // the amounts in the tests below are counted from these numbers.
        settings.Bind(R"({"useRemote": false, "data": {"SummonRates": [0.6, 0.3, 0.08, 0.02],
            "SummonSingle": {"Amount": 1, "Cost": 1}, "SummonBulk": {"Amount": 10, "Cost": 10}}})");
        // The remote bag setting fixes the card bag at 100, which the test of a summon that does
        // not fit exceeds by asking for 101 cards.
        Start([](TestInventory& m) { m.remoteBags = R"({"cards": {"size": 100}})"; });
    }
    // The gacha on the stored record (if any), run until ready.
    TestGacha& StartGacha() {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Gacha");
        // The object stays inactive while the component is added, so the manager does not start up
        // before gachaSettings points at the fixture's settings.
        o.SetActive(false);
        TestGacha& g = o.AddComponent<TestGacha>();
        g.gachaSettings = &settings;
        o.SetActive(true);
        RunFrames(3);
        EXPECT_TRUE(GachaManager::IsReady());
        return g;
    }
    static int Coffins(CurrencyType type) {
        return InventoryManager::MiscBagCurrency()->Amount(type);
    }
    static int RewardCards() {
        int n = 0;
        // Adds the amounts and does not count slots, so equal cards sharing a slot are still
        // counted one by one.
        for (const auto& s : InventoryManager::MinionRewardBag()->Slots()) n += s->Amount;
        return n;
    }
    // Runs frames until the summon's cards are all drawn.
    static void DrawAll() {
        // The limit of 200 frames turns a summon that never ends into a failure instead of a hang.
        // The ASSERT leaves only this helper, so the calling test goes on after it.
        for (int i = 0; i < 200 && GachaManager::Summoning(); ++i) RunFrames(1);
        ASSERT_FALSE(GachaManager::Summoning());
    }
    // The manager holds a pointer to this object, so a test may change settings.data after the
    // start and the next summon uses the new values.
    GachaSettingsReference settings;
};

// The first start picks Skeletal and counts that day as used. After that one call makes at most
// one step, however many days have passed, and a second call on the same day makes none.
TEST_F(GachaTest, ANewPlayerStartsOnSkeletalAndTurnsOnALaterDay) {
    TestGacha& g = StartGacha();
    EXPECT_EQ(GachaManager::CurrentRaceType(), RaceType::Skeletal);
    EXPECT_FALSE(GachaManager::CanUpdateRaceType()) << "the first step is the next day";
    EXPECT_TRUE(DataManager::Queue().contains(GachaManager::StaticKey));
    EXPECT_FALSE(GachaManager::UpdateRaceRotation());
    g.utc = Utc(12, 0, 13);  // three days on: one step only
    EXPECT_TRUE(GachaManager::UpdateRaceRotation());
    EXPECT_FALSE(GachaManager::UpdateRaceRotation());
    EXPECT_EQ(GachaManager::CurrentRaceType(), RaceType::Ethereal);
    // The rotation keeps no position of its own but goes on from the current race: from Zombie the
    // next step is Vampiric, where an undisturbed rotation would have gone from Ethereal to
    // Zombie.
    GachaManager::CurrentRaceType(RaceType::Zombie);  // switched by hand for blood
    g.utc = Utc(12, 0, 14);
    EXPECT_TRUE(GachaManager::UpdateRaceRotation());
    EXPECT_EQ(GachaManager::CurrentRaceType(), RaceType::Vampiric) << "on from the chosen race";
}

TEST_F(GachaTest, ANewPlayerWaitsForTheNetworkTime) {
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Gacha");
    o.SetActive(false);
    TestGacha& g = o.AddComponent<TestGacha>();
    g.gachaSettings = &settings;
    // The clock must be held back before the object is activated, or the manager could take its
    // first race during startup. Until the time is known the race stays All and the manager does
    // not report ready.
    g.timeReady = false;
    o.SetActive(true);
    RunFrames(5);
    EXPECT_FALSE(GachaManager::IsReady());
    EXPECT_EQ(g.currentRaceType, RaceType::All);
    g.timeReady = true;
    RunFrames(2);
    EXPECT_TRUE(GachaManager::IsReady());
    EXPECT_EQ(g.currentRaceType, RaceType::Skeletal);
}

struct RotationCase {
    const char* name;
    // The race set by hand and the one that must follow it. All is no member of the rotation and
    // stands for a value outside the order, which leads to the first race instead of failing.
    RaceType from, next;
};
// GoogleTest finds this overload by argument lookup and prints the case name on failure, where it
// would otherwise show the raw bytes of the struct. The other case structs have one for the same
// reason.
void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }
class GachaRotation : public GachaTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(GachaRotation, StepsThroughTheFixedOrder) {
    StartGacha();
    GachaManager::CurrentRaceType(GetParam().from);  // by hand: the rotation goes on from it
    EXPECT_EQ(GachaManager::NextRaceType(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    Races, GachaRotation,
    ::testing::Values(RotationCase{"SkeletalToEthereal", RaceType::Skeletal, RaceType::Ethereal},
                      RotationCase{"EtherealToZombie", RaceType::Ethereal, RaceType::Zombie},
                      RotationCase{"ZombieToVampiric", RaceType::Zombie, RaceType::Vampiric},
                      RotationCase{"VampiricWrapsToSkeletal", RaceType::Vampiric,
                                   RaceType::Skeletal},
                      RotationCase{"OutsideToFirst", RaceType::All, RaceType::Skeletal}),
    [](const auto& param) { return std::string(param.param.name); });

struct FreeCase {
    const char* name;
    // The free summon is claimed at the first time and asked for again at the second. What counts
    // is whether an Eastern midnight lies between them, not how many hours passed.
    DateTime first, second;
    bool secondFree;
};
void PrintTo(const FreeCase& c, std::ostream* os) { *os << c.name; }
class GachaFreeSummon : public GachaTest, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(GachaFreeSummon, ComesBackAtFourUtc) {
    TestGacha& g = StartGacha();
    // The clock moves before the claim, because the claim stores the day it is made on. 03:59 UTC
    // on the 10th is still the 9th in Eastern time, so a minute later, at 04:00, the summon is
    // free again. From noon on the 10th it takes until 04:00 on the 11th.
    g.utc = GetParam().first;
    ASSERT_TRUE(GachaManager::FreeSummon());
    GachaManager::FreeSummonClaimed();
    EXPECT_FALSE(GachaManager::FreeSummon());
    g.utc = GetParam().second;
    EXPECT_EQ(GachaManager::FreeSummon(), GetParam().secondFree);
}

INSTANTIATE_TEST_SUITE_P(
    Days, GachaFreeSummon,
    ::testing::Values(FreeCase{"ThreeFiftyNineThenFour", Utc(3, 59), Utc(4, 0), true},
                      FreeCase{"FourThenLateEvening", Utc(4, 0), Utc(23, 59), false},
                      FreeCase{"NoonThenNextThreeFiftyNine", Utc(12), Utc(3, 59, 11), false},
                      FreeCase{"NoonThenNextFour", Utc(12), Utc(4, 0, 11), true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GachaTest, DayNumbersAreTheEasternDate) {
    // A day number is the date written as year, month and day digits. 03:59 UTC less four hours is
    // 23:59 on 9 June, giving 20260609, and one minute later the number is 20260610.
    EXPECT_EQ(GachaManager::DayNumber(Utc(3, 59) - hours(4)), 20260609);
    EXPECT_EQ(GachaManager::DayNumber(Utc(4, 0) - hours(4)), 20260610);
}

struct RoomCase {
    const char* name;
    // The cards to be drawn, the bag size, the cards already in the bag and those still waiting in
    // the reward bag. Waiting cards count because they move into the bag when the results close.
    int cards, size, count, waiting;
    bool room;
};
void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }
class GachaRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(GachaRoom, CountsEveryCardAsASlot) {
    const RoomCase& c = GetParam();
    // The three numbers are added and compared with the size: 1 + 95 + 3 = 99 of 100 fits, 3 + 95
    // + 3 = 101 does not, and 10 + 0 + 0 = 10 of 10 shows that a full bag is still allowed.
    EXPECT_EQ(GachaManager::HasRoom(c.cards, c.size, c.count, c.waiting), c.room);
}

INSTANTIATE_TEST_SUITE_P(Bags, GachaRoom,
                         ::testing::Values(RoomCase{"SingleFitsExactly", 1, 100, 95, 3, true},
                                           RoomCase{"ThreeDoNot", 3, 100, 95, 3, false},
                                           RoomCase{"EmptyBag", 10, 10, 0, 0, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GachaTest, ABulkSummonNeedsItsFullCostAndTakesIt) {
    StartGacha();
    // One coffin short of the bulk cost. Offered and Summon must agree on the refusal, and after
    // one more coffin both must accept.
    InventoryManager::AddCurrency(CurrencyType::CoffinsNormal, 9);
    EXPECT_FALSE(GachaManager::Offered(Altar::Normal, Size::Bulk));
    EXPECT_FALSE(GachaManager::Summon(Altar::Normal, Size::Bulk));
    EXPECT_EQ(Coffins(CurrencyType::CoffinsNormal), 9) << "a refused summon takes nothing";
    InventoryManager::AddCurrency(CurrencyType::CoffinsNormal, 1);
    ASSERT_TRUE(GachaManager::Offered(Altar::Normal, Size::Bulk));
    // The callback runs once for each card shown, so ten ticks are due by the time DrawAll
    // returns.
    int ticks = 0;
    ASSERT_TRUE(GachaManager::Summon(Altar::Normal, Size::Bulk, [&] { ++ticks; }));
    EXPECT_EQ(Coffins(CurrencyType::CoffinsNormal), 0) << "paid before the cards come";
    EXPECT_FALSE(GachaManager::Summon(Altar::Normal, Size::Bulk)) << "one summon at a time";
    DrawAll();
    EXPECT_EQ(RewardCards(), 10);
    EXPECT_EQ(ticks, 10);
    for (const auto& s : InventoryManager::MinionRewardBag()->Slots())
        EXPECT_TRUE(s->Item->Rank == 1 && s->Item->Level == 1);
}

TEST_F(GachaTest, ABulkSummonDrawsAndQueuesItsCardsWithThePaymentAndTheSceneMayGoAtOnce) {
    TestGacha& g = StartGacha();
    InventoryManager::AddCurrency(CurrencyType::CoffinsNormal, 10);
    // Adding the coffins may already have queued an inventory save. Dropping the queue makes sure
    // the entry found below comes from the summon itself.
    DataManager::DiscardQueue();
    int ticks = 0;
    ASSERT_TRUE(GachaManager::Summon(Altar::Normal, Size::Bulk, [&] { ++ticks; }));
    EXPECT_EQ(RewardCards(), 10) << "drawn in the same step as the payment";
    EXPECT_TRUE(DataManager::Queue().contains(InventoryManager::StaticKey)) << "and saved";
    EXPECT_EQ(ticks, 0) << "shown one a frame";
    // The home scene goes before the routine has shown them: no card is lost.
    engine::Engine::Destroy(g.object());
    RunFrames(3);
    EXPECT_EQ(RewardCards(), 10);
    // Instance is asked first because the manager may be gone by now; the test accepts either no
    // manager or one that is not summoning.
    EXPECT_FALSE(GachaManager::Instance() && GachaManager::Summoning());
}

TEST_F(GachaTest, TheFreeSingleTakesNoCoffins) {
    StartGacha();
    // Coffins are at hand, so the unchanged 5 proves that the free summon is used before any
    // payment. The second single has no free summon left and brings them down to 4.
    InventoryManager::AddCurrency(CurrencyType::CoffinsNormal, 5);
    ASSERT_TRUE(GachaManager::Summon(Altar::Normal, Size::Single));
    DrawAll();
    EXPECT_EQ(Coffins(CurrencyType::CoffinsNormal), 5);
    EXPECT_FALSE(GachaManager::FreeSummon());
    ASSERT_TRUE(GachaManager::Summon(Altar::Normal, Size::Single));  // now paid
    DrawAll();
    EXPECT_EQ(Coffins(CurrencyType::CoffinsNormal), 4);
    EXPECT_EQ(RewardCards(), 2);
}

TEST_F(GachaTest, ASummonThatDoesNotFitTakesNothing) {
    StartGacha();
    // With 1000 coffins against a cost of 10 the payment cannot be the reason for the refusal.
    // What remains is room: 101 cards do not fit the bag of 100.
    InventoryManager::AddCurrency(CurrencyType::CoffinsFaction, 1000);
    settings.data.SummonBulk = {101, 10};
    EXPECT_FALSE(GachaManager::Summon(Altar::Race, Size::Bulk));
    EXPECT_EQ(Coffins(CurrencyType::CoffinsFaction), 1000);
    EXPECT_EQ(RewardCards(), 0);
}

TEST_F(GachaTest, TheRaceAltarDrawsOnlyItsRaceAndRedrawsMissingRarities) {
    StartGacha();
    // This race has no card for some of the rarities the rates can pick. Such a roll has to be
    // drawn again within the race; otherwise the summon would give fewer than ten cards or one of
    // another race.
    GachaManager::CurrentRaceType(RaceType::Ethereal);  // Rare and Epic cards only
    InventoryManager::AddCurrency(CurrencyType::CoffinsFaction, 10);
    ASSERT_TRUE(GachaManager::Summon(Altar::Race, Size::Bulk));
    DrawAll();
    // A set is enough here, since ten draws from two cards must repeat and only the kinds matter;
    // the number of cards is checked on its own.
    std::set<std::string> drawn;
    for (const auto& s : InventoryManager::MinionRewardBag()->Slots()) drawn.insert(s->Item->ID);
    EXPECT_EQ(RewardCards(), 10);
    for (const std::string& id : drawn)
        EXPECT_TRUE(id == "card-ghost" || id == "card-wraith") << id;
    EXPECT_EQ(Coffins(CurrencyType::CoffinsFaction), 0);
}

struct SettingsCase {
    const char* name;
    const char* json;
    bool accepted;
};
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }
class GachaSettingsRefusal : public EngineTest,
                             public ::testing::WithParamInterface<SettingsCase> {};

// A remote value is taken or refused as a whole: one bad number leaves the settings equal to what
// they were. The good case names only SummonBulk, so a partial value is accepted too.
TEST_P(GachaSettingsRefusal, KeepsThePreviousValue) {
    GachaSettingsReference ref;
    ref.remoteKey = "gacha_settings";
    const GachaSettings before = ref.Value();
    EXPECT_EQ(ref.ApplyRemote(GetParam().json), GetParam().accepted);
    if (!GetParam().accepted) {
        EXPECT_EQ(ref.Value(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, GachaSettingsRefusal,
    ::testing::Values(
        SettingsCase{"Good", R"({"SummonBulk": {"Amount": 5, "Cost": 4}})", true},
        SettingsCase{"NegativeRate", R"({"SummonRates": [0.5, -0.1, 0, 0]})", false},
        SettingsCase{"NoCards", R"({"SummonSingle": {"Amount": 0, "Cost": 1}})", false},
        SettingsCase{"NegativeCost", R"({"SummonBulk": {"Amount": 10, "Cost": -10}})", false},
        SettingsCase{"NegativeFactionPrice", R"({"FactionCost": -1})", false},
        SettingsCase{"NegativeCoffinPrice", R"({"CurrencyCost": -5})", false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GachaTest, TheRecordRoundTripsAndIsLoaded) {
    GachaSaveFile saved;
    saved.CurrentRaceType = RaceType::Vampiric;
    saved.RaceTypeDate = 20260601;
    saved.FreeSummonDate = 20260610;
    const auto bytes = platform::nrbf::Write(saved);
    EXPECT_EQ(platform::nrbf::Read<GachaSaveFile>(bytes), saved);
    // The record must be written and the store loaded before StartGacha, because the manager takes
    // its race and dates from the store when it starts. Later it would already have begun as a new
    // player.
    WriteRecord(GachaManager::StaticKey, saved);
    Store().Load();
    StartGacha();
    EXPECT_EQ(GachaManager::CurrentRaceType(), RaceType::Vampiric);
    // The clock stands at noon UTC on 10 June, day number 20260610. That equals the stored free
    // summon date, so none is left, while the race date 20260601 lies earlier and allows a step.
    EXPECT_FALSE(GachaManager::FreeSummon()) << "taken today (2026-06-10)";
    EXPECT_TRUE(GachaManager::CanUpdateRaceType());
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

using namespace std::chrono;

// --- the summon page ---

// A summon page over hand-made controls at the paths the page's view finds them by.
class SummonPageTest : public GachaTest {
  protected:
    class TestView : public GachaView {
      protected:
        // The view has its own time check beside the manager's, so it is answered here as well to
        // keep the page from waiting for the network.
        bool TimeReady() const override { return true; }
    };

    // Walks a path such as "Buttons/Single" from the root and creates only the parts that are
    // missing, so the four buttons share one "Summon Layout" and calling it twice gives the same
    // object.
    static engine::SceneObject& At(engine::SceneObject& root, const std::string& path) {
        engine::SceneObject* o = &root;
        size_t from = 0;
        while (from <= path.size()) {
            // After the last slash find returns npos, which min cuts to the path's length so that
            // the last name is taken whole. from then becomes length + 1 and ends the loop.
            const size_t to = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, to - from);
            engine::SceneObject* next = o->Find(name);
            o = next ? next : &o->CreateChild(name);
            from = to + 1;
        }
        return *o;
    }

    TestView& MakePage() {
        StartGacha();
        engine::SceneObject& page = engine::Scenes::Active()->CreateObject("Page");
        // The page stays inactive until its controls and the view's fields are in place, because
        // the view looks up its controls by path as it starts. A control added afterwards could be
        // missed.
        page.SetActive(false);
        for (const char* button :
             {"Summon Layout/Normal/Buttons/Single", "Summon Layout/Normal/Buttons/Bulk",
              "Summon Layout/Race/Buttons/Single", "Summon Layout/Race/Buttons/Bulk"}) {
            At(page, button).AddComponent<engine::ui::Button>();
            At(page, std::string(button) + "/Text").AddComponent<engine::ui::Label>();
        }
        for (const char* icon : {"Zombie", "Skeletal", "Ethereal", "Vampiric", "Arrow"})
            At(page, std::string("Summon Layout/Race/Type/") + icon);
        engine::SceneObject& result = page.CreateChild("Reward Popup");
        // The result popup starts hidden, as the tests expect it to be opened by a summon. Its two
        // children are the single card form and the list it chooses between.
        result.SetActive(false);
        result.CreateChild("Preview");
        result.CreateChild("Scroll View");
        popup = &result.AddComponent<RewardPopupView>();
        TestView& view = page.AddComponent<TestView>();
        view.Notification = &page.CreateChild("Notification");
        view.rewardPopupView = popup;
        page.SetActive(true);
        RunFrames(3);
        return view;
    }

    static std::string Caption(const engine::Ref<engine::ui::Label>& label) {
        return label ? label->text : "<none>";
    }
    static std::string CostOf(int cost, CurrencyType coffins) {
        // The expected caption is built from the same text term as the button's, so the tests do
        // not depend on the wording of the language in use.
        return InventoryTexts::Term(
            "Button/CostSummon",
            {{"amount", std::to_string(cost)}, {"sprite", InventoryTexts::Icon(coffins, 100)}});
    }
    // Runs until the summon's cards are drawn and the result popup has opened.
    void Summon(GachaView& view, const char* press) {
        // The count from before the press shows when new cards have come, so the loop does not
        // stop on a frame where the summon has yet to begin. This needs a reward bag that grows:
        // if a shown card moves out as one new card comes in, the count stays 1 and the loop runs
        // all 300 frames.
        const int before = RewardCards();
        view.StartRoutine(std::string_view(press));
        for (int i = 0; i < 300; ++i) {
            RunFrames(1);
            if (!view.summonAnimation && !view.activeRoutine && RewardCards() > before) break;
        }
        ASSERT_FALSE(view.activeRoutine);
    }

    RewardPopupView* popup = nullptr;
};

TEST_F(SummonPageTest, TheFreeSummonIsOfferedAndTakenOnce) {
    GachaView& view = MakePage();
    ASSERT_TRUE(GachaManager::FreeSummon());
    EXPECT_TRUE(view.NormalSummonSingle->interactable) << "free, without a coffin";
    EXPECT_EQ(Caption(view.NormalSummonSingleText), InventoryTexts::Term("Button/FreeSummon"));
    EXPECT_TRUE(view.Notification->activeSelf());

    Summon(view, "PressedNormalSummonSingle");
    // The page refreshes its buttons and captions once a frame, so it needs one more after the
    // summon before they can be read.
    RunFrames(1);
    EXPECT_EQ(RewardCards(), 1);
    // No coffin was ever added. Once the free summon is taken the button has nothing to pay with,
    // and its caption changes from free to the cost of 1.
    EXPECT_FALSE(view.NormalSummonSingle->interactable);
    EXPECT_EQ(Caption(view.NormalSummonSingleText), CostOf(1, CurrencyType::CoffinsNormal));
    EXPECT_FALSE(view.Notification->activeSelf());
}

TEST_F(SummonPageTest, OneCardOpensTheSingleFormAndTenTheList) {
    GachaView& view = MakePage();
    Summon(view, "PressedNormalSummonSingle");
    EXPECT_TRUE(popup->object().activeSelf());
    EXPECT_TRUE(popup->IsPreview);
    EXPECT_TRUE(popup->Preview->activeSelf());
    EXPECT_FALSE(popup->ScrollView->activeSelf());
    // The results refuse to close for a short time after opening, so Hide has to wait. Closing is
    // also what empties the reward bag, which the bulk summon after it needs to be counted as
    // exactly 10.
    RunFrames(70);  // the results may close now
    popup->Hide();
    EXPECT_EQ(RewardCards(), 0) << "closing moved the card into the collection";

    InventoryManager::AddCurrency(CurrencyType::CoffinsNormal, 10);
    Summon(view, "PressedNormalSummonBulk");
    EXPECT_EQ(RewardCards(), 10);
    EXPECT_EQ(Coffins(CurrencyType::CoffinsNormal), 0);
    EXPECT_FALSE(popup->IsPreview);
    EXPECT_FALSE(popup->Preview->activeSelf());
    EXPECT_TRUE(popup->ScrollView->activeSelf());
}

TEST_F(SummonPageTest, AFullBagCaptionsEveryButtonAndKeepsItPressable) {
    GachaView& view = MakePage();
    InventoryManager::AddCurrency(CurrencyType::CoffinsFaction, 1);
    // With base and growth both 0 the card bag has no room at all, so even an empty bag counts as
    // full.
    InventoryManager::Instance()->cardsBagSizeBase = 0;
    InventoryManager::Instance()->cardsBagSizeGrowth = 0;
    RunFrames(1);
    const std::string full = InventoryTexts::Term("Button/BagFull");
    for (const auto* label : {&view.NormalSummonSingleText, &view.NormalSummonBulkText,
                              &view.RaceSummonSingleText, &view.RaceSummonBulkText})
        EXPECT_EQ(Caption(*label), full);
    // The caption follows the room, but whether a button can be pressed follows only the payment.
    // The free summon and the single faction coffin keep the two single buttons pressable, while
    // neither bulk cost of 10 can be met.
    EXPECT_TRUE(view.NormalSummonSingle->interactable) << "the free summon";
    EXPECT_FALSE(view.NormalSummonBulk->interactable);
    EXPECT_TRUE(view.RaceSummonSingle->interactable) << "one faction coffin";
    EXPECT_FALSE(view.RaceSummonBulk->interactable);
}

TEST_F(SummonPageTest, ASummonFromOpenResultsSkipsTheAnimation) {
    GachaView& view = MakePage();
    Summon(view, "PressedNormalSummonSingle");
    RunFrames(70);
    ASSERT_TRUE(RewardPopupView::IsActive() && RewardPopupView::CanClose());
    RunFrames(1);
    EXPECT_EQ(view.NormalButtonsCanvas.get(), nullptr) << "no layers in this page";

    // The free summon went into the first card, so the second needs a coffin of its own. That
    // coffin is gone at the end.
    InventoryManager::AddCurrency(CurrencyType::CoffinsNormal, 1);
    RunFrames(1);  // the coffin balance is read once a frame
    // The routine is started directly and no frame is run before the checks. Everything up to its
    // first wait happens inside this call: the shown card moves to the collection, the coffin is
    // paid and the new card is drawn.
    view.StartRoutine("PressedNormalSummonSingle");
    EXPECT_FALSE(view.summonAnimation) << "no rune animation";
    EXPECT_EQ(InventoryManager::CardsBag()->Count(), 1) << "the shown card joined the collection";
    EXPECT_EQ(RewardCards(), 1) << "and the next card came at once";
    EXPECT_EQ(Coffins(CurrencyType::CoffinsNormal), 0);
}

TEST_F(SummonPageTest, TheChosenRaceLeadsTheIconsAndTheComingRacesFollow) {
    GachaView& view = MakePage();
    view.SetRace(RaceType::Ethereal, true);
    // The order is read from the children of the icons' parent, as the page arranges the races by
    // moving those objects. After the chosen race and the arrow comes the rotation order from
    // Ethereal on: Zombie, Vampiric, Skeletal.
    std::vector<std::string> order;
    for (engine::SceneObject* icon : view.Ethereal->parent()->children())
        order.push_back(icon->name);
    EXPECT_EQ(order,
              (std::vector<std::string>{"Ethereal", "Arrow", "Zombie", "Vampiric", "Skeletal"}));
    EXPECT_EQ(GachaManager::CurrentRaceType(), RaceType::Ethereal);
}

TEST_F(SummonPageTest, TheOddsBagListsTheReleasedCardsOfAnAltar) {
    MakePage();
    // All lists the cards of every race, five in this inventory. The second call expects a single
    // card in the same bag, so filling it must also clear what was listed before.
    GachaView::PopulateOddsBag(RaceType::All);
    EXPECT_EQ(Amounts(*InventoryManager::GachaOddsBag()).size(), 5u);
    SetReleased(GeneratorType::Ghost, false);
    GachaView::PopulateOddsBag(RaceType::Ethereal);
    EXPECT_EQ(Amounts(*InventoryManager::GachaOddsBag()),
              (std::map<std::string, int>{{"card-wraith", 1}}))
        << "only the released Ethereal card";
    // The Ghost is released again so that the change does not reach beyond this test.
    SetReleased(GeneratorType::Ghost, true);
}

struct TimeLeftCase {
    const char* name;
    std::chrono::seconds left;
    const char* shown;
};
void PrintTo(const TimeLeftCase& c, std::ostream* os) { *os << c.name; }
class RaceCountdown : public ::testing::TestWithParam<TimeLeftCase> {};

TEST_P(RaceCountdown, ShowsHoursAndTheNextMinute) {
    // A begun minute counts as a whole one: 5 h 30 min 20 s shows 31 minutes, and 40 s shows 1
    // minute and never 0. At 23 h 59 min 30 s rounding up would give 60, so the minutes stop at
    // 59.
    EXPECT_EQ(GachaRaceTypeButton::TimeLeftText(GetParam().left), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Left, RaceCountdown,
    ::testing::Values(
        TimeLeftCase{"FiveHoursHalfPast", hours(5) + minutes(30) + seconds(20), "5h 31m"},
        TimeLeftCase{"FortySeconds", seconds(40), "0h 1m"},
        TimeLeftCase{"LastMinuteStays", hours(23) + minutes(59) + seconds(30), "23h 59m"}),
    [](const auto& p) { return std::string(p.param.name); });

struct CoffinCase {
    const char* name;
    // Blood and price are doubles while the result is a 32-bit count, so the division is rounded
    // down and then limited to what the count can hold.
    double blood, price;
    int32_t affordable;
};
void PrintTo(const CoffinCase& c, std::ostream* os) { *os << c.name; }
class CoffinLimits : public ::testing::TestWithParam<CoffinCase> {};

TEST_P(CoffinLimits, CountTheCoffinsTheBloodPaysFor) {
    // 185 blood at 25 each pays for 7 coffins with 10 left over, and 24 pays for none. A price of
    // zero or less must give 0 before any division, and 1e300 has to be capped first, since
    // converting a double beyond the range of int32_t is undefined.
    EXPECT_EQ(GachaCurrencyPopup::Affordable(GetParam().blood, GetParam().price),
              GetParam().affordable);
}

INSTANTIATE_TEST_SUITE_P(Blood, CoffinLimits,
                         ::testing::Values(CoffinCase{"Seven", 7 * 25 + 10, 25, 7},
                                           CoffinCase{"None", 24, 25, 0},
                                           CoffinCase{"PriceOfZeroSellsNothing", 1000, 0, 0},
                                           CoffinCase{"NegativePriceSellsNothing", 1000, -5, 0},
                                           CoffinCase{"CappedTo32Bits", 1e300, 1, INT32_MAX}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// Coffins for blood: limits from the blood held, and blood taken only for coffins the bag took.
class CoffinPopupTest : public GachaTest {
  protected:
    GachaCurrencyPopup& MakePopup() {
        StartGacha();
        // The blood lives in the idle manager, so the popup has no balance to read or charge
        // without it. It gets two frames to start before a test adds any.
        engine::Scenes::Active()->CreateObject("IdleManager").AddComponent<IdleManager>();
        RunFrames(2);
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Coffins");
        // The popup's object is inactive while its children are created and stays so until Show,
        // so the popup cannot look for its controls before they exist.
        o.SetActive(false);
        o.CreateChild("Description").AddComponent<engine::ui::Label>();
        o.CreateChild("Amount").AddComponent<AmountInputController>();
        engine::SceneObject& buy = o.CreateChild("Buttons").CreateChild("Buy");
        buy.AddComponent<engine::ui::Button>();
        buy.CreateChild("Text").AddComponent<engine::ui::Label>();
        auto& popup = o.AddComponent<GachaCurrencyPopup>();
        // Find returns a more general item, hence the cast. The name must match an entry of
        // kCoffinMiscJson, or the popup would be left without a currency to sell.
        popup.Currency = dynamic_cast<MiscObject*>(assets.misc->Find("Coffin"));
        return popup;
    }
};

TEST_F(CoffinPopupTest, SevenCoffinsOfBloodOrNone) {
    GachaCurrencyPopup& popup = MakePopup();
    // At 25 blood a coffin, 185 blood sets the upper limit to 7. Taking 170 leaves 15, less than
    // one coffin, so the limit drops to 0 and pulls the chosen amount from 1 down to 0 with it.
    IdleManager::AddPremiumCurrency(7 * 25 + 10, 0);
    popup.Show();
    RunFrames(1);
    EXPECT_EQ(popup.Input->LowerLimit, 1);
    EXPECT_EQ(popup.Input->UpperLimit, 7);
    EXPECT_EQ(popup.Input->Amount(), 1);
    EXPECT_TRUE(popup.Buy->interactable);

    IdleManager::AddPremiumCurrency(-(7 * 25 - 5), 0);  // 15 left
    // The blood changed while the popup was open, so the limits are worked out again by this call.
    // The frame after it lets the button and its text follow.
    popup.UpdateLimits();
    RunFrames(1);
    EXPECT_EQ(popup.Input->UpperLimit, 0);
    EXPECT_EQ(popup.Input->Amount(), 0);
    EXPECT_FALSE(popup.Buy->interactable);
    EXPECT_EQ(popup.BuyText->text, InventoryTexts::Term("Button/NoAmount"));
}

TEST_F(CoffinPopupTest, BloodIsTakenOnlyForCoffinsTheBagTook) {
    GachaCurrencyPopup& popup = MakePopup();
    IdleManager::AddPremiumCurrency(100, 0);
    popup.Show();
    popup.Input->Amount(2);
    // ForceMaxed makes the bag refuse the coffins although the blood would pay for them. The
    // charge must follow what the bag really took, here nothing, so the full 100 stays.
    InventoryManager::MiscBag()->ForceMaxed = true;
    popup.PressedBuy();
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 100) << "the bag took nothing";
    InventoryManager::MiscBag()->ForceMaxed = false;
    // The amount is set again so that the second try asks for 2 whatever the first left in the
    // input. This time the bag takes both, and 2 * 25 = 50 blood is charged.
    popup.Input->Amount(2);
    popup.PressedBuy();
    RunFrames(1);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 50);
    EXPECT_EQ(Coffins(CurrencyType::CoffinsNormal), 2);
}

}  // namespace
}  // namespace dusk::test
