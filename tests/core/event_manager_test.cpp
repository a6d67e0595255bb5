// The event hub: every raiser reaches its own events with its value, in order; the twins; the
// quest-type mapping; duplicate and last-match removal; changes during a raise, from handlers
// and from other threads; failures.
#include "core/events/EventManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "battle/units/BattleEnemy.h"
#include "core/units/BattleUnit.h"
#include "economy/ResearchModifier.h"
#include "inventory/BattleMinion.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

using EM = EventManager;
using quest::QuestEventType;

// Raises the static events of EventManager through its ON_ functions and compares what the
// listeners recorded with an exact expected sequence. Recording takes two routes: Watch writes
// event names and values as text into g_fired, while Listener objects append their names to a
// vector of strings. The events are static and shared by the tests, so a test that subscribes
// several times in a loop has to drop the earlier handlers between rounds. The remaining tests
// count handlers directly or look at the sender.
struct Fired {
    std::string event;
    std::string value;
    bool operator==(const Fired&) const = default;
};
// GoogleTest finds this overload by argument-dependent lookup, so a failed comparison prints
// entries such as STAGE_ENTERED(3), or ITEM_SEEN() for an event without a value, instead of raw
// bytes.
void PrintTo(const Fired& f, std::ostream* os) { *os << f.event << "(" << f.value << ")"; }

// Global because the watching lambdas capture nothing but the event's name. It outlives a test, so
// SetUp clears it, and the loops clear it again before each raise they check.
std::vector<Fired> g_fired;

// The Show overloads turn values of different types into text, so that one vector can hold the
// events of all of them in the order they fired.
std::string Show(int v) { return std::to_string(v); }
// The fmt default is the shortest text that reads back as the same double: 1.5 gives "1.5" and
// 1e21 gives "1e+21". std::to_string would give "1.500000" for the first.
std::string Show(double v) { return fmt::format("{}", v); }
std::string Show(PeriodicBoostType v) { return "boost " + std::to_string(static_cast<int>(v)); }
// Fallback for objects, shown by address: a row matches only if the listener received the very
// object that was raised, since a copy would show another address. For int, double and
// PeriodicBoostType the plain overloads above win over the template.
template <class T>
std::string Show(T& object) {
    return fmt::format("{}", static_cast<const void*>(&object));
}

// The lambda keeps the pointer, not a copy of the text, so the name must live as long as the
// subscription. The string literals made by the macros below do.
void Watch(EM::Event& e, const char* name) {
    e.AddLambda([name](const EventSender&) { g_fired.push_back({name, ""}); });
}
template <class T>
void Watch(EM::EventOf<T>& e, const char* name) {
    e.AddLambda([name](const EventSender&, T v) { g_fired.push_back({name, Show(v)}); });
}

// Ties an event to its own name. The table serves twice: WatchEverything subscribes to each entry,
// and the quest mapping test counts the handlers on each to find where a subscription went.
struct NamedEvent {
    const char* name;
    EM::Event* event;
};

// Takes the text and the address from the same token, so a name cannot be paired with the wrong
// event.
#define DUSK_NAMED(E) \
    NamedEvent { #E, &EM::E }
// Every event without a value.
const NamedEvent kPlainEvents[] = {
    DUSK_NAMED(BOOST_ACTIVATED),
    DUSK_NAMED(ENDLESS_ENTERED),
    DUSK_NAMED(STAGE_ENTERED_ANY),
    DUSK_NAMED(STAGE_VICTORY),
    DUSK_NAMED(MANA_SPENT_ANY),
    DUSK_NAMED(MINION_SPAWNED_ANY),
    DUSK_NAMED(RELIQUARY_REWARD_COLLECTED),
    DUSK_NAMED(ENEMY_KILLED_ANY),
    DUSK_NAMED(BUILDING_DESTROYED),
    DUSK_NAMED(MINION_LOCKED),
    DUSK_NAMED(ITEM_SEEN),
    DUSK_NAMED(MINION_SUMMONED),
    DUSK_NAMED(MINION_SUMMONED_LEGENDARY),
    DUSK_NAMED(MINION_LEVEL_INCREASED),
    DUSK_NAMED(MINION_RANK_INCREASED),
    DUSK_NAMED(NECROMANCER_LEVEL_INCREASED),
    DUSK_NAMED(NECROMANCER_RANK_INCREASED),
    DUSK_NAMED(EQUIPMENT_RANK_INCREASED),
    DUSK_NAMED(EQUIPMENT_REROLLED),
    DUSK_NAMED(EQUIPMENT_RARITY_INCREASED),
    DUSK_NAMED(INCOME_COLLECTED),
    DUSK_NAMED(FREE_GIFT_COLLECTED),
    DUSK_NAMED(CHEST_POPUP_CLOSED),
    DUSK_NAMED(ALL_CHESTS_COLLECTED),
    DUSK_NAMED(PIGGY_BANK_PURCHASED),
    DUSK_NAMED(SHOP_ITEM_PURCHASED_ANY),
    DUSK_NAMED(SHOP_REFRESHED),
    DUSK_NAMED(RATING_PROMPT),
    DUSK_NAMED(QUEST_DAILY_COMPLETED),
    DUSK_NAMED(QUEST_WEEKLY_COMPLETED),
    DUSK_NAMED(ACHIEVEMENT_COMPLETED),
};
#undef DUSK_NAMED

// The type of the event picks the Watch overload, so events with an int, a double or an object go
// through the same macro.
#define DUSK_WATCH(E) Watch(EM::E, #E)
// Adds one more watcher to each event on each call. Called twice without a reset between, it would
// make a single raise show up twice in g_fired.
void WatchEverything() {
    for (const NamedEvent& e : kPlainEvents) Watch(*e.event, e.name);
    DUSK_WATCH(BOOST_START);
    DUSK_WATCH(BOOST_END);
    DUSK_WATCH(STAGE_ENTERED);
    DUSK_WATCH(STAGE_COMPLETED);
    DUSK_WATCH(TOMB_STAGE_COMPLETED);
    DUSK_WATCH(WAVE_STARTED);
    DUSK_WATCH(WAVE_COMPLETED);
    DUSK_WATCH(MANA_SPENT);
    DUSK_WATCH(MINION_SPAWNED);
    DUSK_WATCH(MINION_KILLED);
    DUSK_WATCH(ENEMY_KILLED);
    DUSK_WATCH(CURRENCY_ASCENSION_COLLECTED);
    DUSK_WATCH(CURRENCY_PREMIUM_COLLECTED);
    DUSK_WATCH(CURRENCY_SOFT_COLLECTED);
    DUSK_WATCH(CHEST_POPUP_OPEN);
    DUSK_WATCH(SHOP_ITEM_PURCHASED);
    DUSK_WATCH(RESEARCH_PURCHASED);
}
#undef DUSK_WATCH

// Receiver for handlers made from an object and a member function. Each method leaves a different
// mark, so the result tells who was called and how: for b, On gives "b", Other gives "b.Other" and
// OnStage with 3 gives "b3". The vector is borrowed, not owned.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void On(const EventSender&) { calls->push_back(name); }
    void Other(const EventSender&) { calls->push_back(name + ".Other"); }
    void OnStage(const EventSender&, int stage) { calls->push_back(name + Show(stage)); }
};

class EventManagerTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_fired.clear();
    }
    std::vector<std::string> calls;
    // Both write to the same vector, which makes the order of calls between the two receivers
    // visible.
    Listener a{&calls, "a"}, b{&calls, "b"};
};

// The chest controller and the store's product are not built yet: no object of them exists to
// pass, so CHEST_POPUP_OPEN and SHOP_ITEM_PURCHASED are not raised here.
TEST_F(EventManagerTest, EveryRaiserReachesExactlyItsEventsInOrder) {
    // These three must outlive the rows: the lambdas capture them by reference, and the expected
    // texts hold their addresses.
    battle::BattleMinion minion;
    battle::BattleEnemy enemy;
    ResearchModifier research;
    // One raiser call with the full list it must produce. A raiser with a twin lists the typed
    // event first and the twin after it, so a swapped order fails too.
    struct Row {
        const char* raiser;
        std::function<void()> raise;
        std::vector<Fired> expected;
    };
    const Row rows[] = {
        {"BOOST_ACTIVATED", [] { EM::ON_BOOST_ACTIVATED(); }, {{"BOOST_ACTIVATED", ""}}},
        {"BOOST_START",
         [] { EM::ON_BOOST_START(PeriodicBoostType::DropRate); },
         {{"BOOST_START", "boost 3"}}},
        {"BOOST_END",
         [] { EM::ON_BOOST_END(PeriodicBoostType::FreshRecruits); },
         {{"BOOST_END", "boost 5"}}},
        {"ENDLESS_ENTERED", [] { EM::ON_ENDLESS_ENTERED(); }, {{"ENDLESS_ENTERED", ""}}},
        {"STAGE_ENTERED",
         [] { EM::ON_STAGE_ENTERED(3); },
         {{"STAGE_ENTERED", "3"}, {"STAGE_ENTERED_ANY", ""}}},
        {"STAGE_ENTERED_ANY", [] { EM::ON_STAGE_ENTERED_ANY(); }, {{"STAGE_ENTERED_ANY", ""}}},
        {"STAGE_VICTORY", [] { EM::ON_STAGE_VICTORY(); }, {{"STAGE_VICTORY", ""}}},
        {"STAGE_COMPLETED", [] { EM::ON_STAGE_COMPLETED(7); }, {{"STAGE_COMPLETED", "7"}}},
        {"TOMB_STAGE_COMPLETED",
         [] { EM::ON_TOMB_STAGE_COMPLETED(12); },
         {{"TOMB_STAGE_COMPLETED", "12"}}},
        {"WAVE_STARTED", [] { EM::ON_WAVE_STARTED(4); }, {{"WAVE_STARTED", "4"}}},
        {"WAVE_COMPLETED", [] { EM::ON_WAVE_COMPLETED(5); }, {{"WAVE_COMPLETED", "5"}}},
        {"MANA_SPENT(int)",
         [] { EM::ON_MANA_SPENT(2); },
         {{"MANA_SPENT", "2"}, {"MANA_SPENT_ANY", ""}, {"MANA_SPENT_ANY", ""}}},
        {"MANA_SPENT()", [] { EM::ON_MANA_SPENT(); }, {{"MANA_SPENT_ANY", ""}}},
        {"MINION_SPAWNED",
         [&] { EM::ON_MINION_SPAWNED(minion); },
         {{"MINION_SPAWNED", Show(minion)}, {"MINION_SPAWNED_ANY", ""}}},
        {"MINION_SPAWNED_ANY", [] { EM::ON_MINION_SPAWNED_ANY(); }, {{"MINION_SPAWNED_ANY", ""}}},
        {"RELIQUARY_REWARD_COLLECTED",
         [] { EM::ON_RELIQUARY_REWARD_COLLECTED(); },
         {{"RELIQUARY_REWARD_COLLECTED", ""}}},
        {"MINION_KILLED", [&] { EM::ON_MINION_KILLED(minion); }, {{"MINION_KILLED", Show(minion)}}},
        {"ENEMY_KILLED",
         [&] { EM::ON_ENEMY_KILLED(enemy); },
         {{"ENEMY_KILLED", Show(enemy)}, {"ENEMY_KILLED_ANY", ""}}},
        {"ENEMY_KILLED_ANY", [] { EM::ON_ENEMY_KILLED_ANY(); }, {{"ENEMY_KILLED_ANY", ""}}},
        {"BUILDING_DESTROYED", [] { EM::ON_BUILDING_DESTROYED(); }, {{"BUILDING_DESTROYED", ""}}},
        {"MINION_LOCKED", [] { EM::ON_MINION_LOCKED(); }, {{"MINION_LOCKED", ""}}},
        {"ITEM_SEEN", [] { EM::ON_ITEM_SEEN(); }, {{"ITEM_SEEN", ""}}},
        {"MINION_SUMMONED", [] { EM::ON_MINION_SUMMONED(); }, {{"MINION_SUMMONED", ""}}},
        {"MINION_SUMMONED_LEGENDARY",
         [] { EM::ON_MINION_SUMMONED_LEGENDARY(); },
         {{"MINION_SUMMONED_LEGENDARY", ""}}},
        {"MINION_LEVEL_INCREASED",
         [] { EM::ON_MINION_LEVEL_INCREASED(); },
         {{"MINION_LEVEL_INCREASED", ""}}},
        {"MINION_RANK_INCREASED",
         [] { EM::ON_MINION_RANK_INCREASED(); },
         {{"MINION_RANK_INCREASED", ""}}},
        {"NECROMANCER_LEVEL_INCREASED",
         [] { EM::ON_NECROMANCER_LEVEL_INCREASED(); },
         {{"NECROMANCER_LEVEL_INCREASED", ""}}},
        {"NECROMANCER_RANK_INCREASED",
         [] { EM::ON_NECROMANCER_RANK_INCREASED(); },
         {{"NECROMANCER_RANK_INCREASED", ""}}},
        {"EQUIPMENT_RANK_INCREASED",
         [] { EM::ON_EQUIPMENT_RANK_INCREASED(); },
         {{"EQUIPMENT_RANK_INCREASED", ""}}},
        {"EQUIPMENT_REROLLED", [] { EM::ON_EQUIPMENT_REROLLED(); }, {{"EQUIPMENT_REROLLED", ""}}},
        {"EQUIPMENT_RARITY_INCREASED",
         [] { EM::ON_EQUIPMENT_RARITY_INCREASED(); },
         {{"EQUIPMENT_RARITY_INCREASED", ""}}},
        {"CURRENCY_ASCENSION_COLLECTED",
         [] { EM::ON_CURRENCY_ASCENSION_COLLECTED(1.5); },
         {{"CURRENCY_ASCENSION_COLLECTED", "1.5"}}},
        {"CURRENCY_PREMIUM_COLLECTED",
         [] { EM::ON_CURRENCY_PREMIUM_COLLECTED(-40); },
         {{"CURRENCY_PREMIUM_COLLECTED", "-40"}}},
        {"CURRENCY_SOFT_COLLECTED",
         [] { EM::ON_CURRENCY_SOFT_COLLECTED(1e21); },
         {{"CURRENCY_SOFT_COLLECTED", "1e+21"}}},
        {"INCOME_COLLECTED", [] { EM::ON_INCOME_COLLECTED(); }, {{"INCOME_COLLECTED", ""}}},
        {"FREE_GIFT_COLLECTED",
         [] { EM::ON_FREE_GIFT_COLLECTED(); },
         {{"FREE_GIFT_COLLECTED", ""}}},
        {"CHEST_POPUP_CLOSED", [] { EM::ON_CHEST_POPUP_CLOSED(); }, {{"CHEST_POPUP_CLOSED", ""}}},
        {"ALL_CHESTS_COLLECTED",
         [] { EM::ON_ALL_CHESTS_COLLECTED(); },
         {{"ALL_CHESTS_COLLECTED", ""}}},
        {"PIGGY_BANK_PURCHASED",
         [] { EM::ON_PIGGY_BANK_PURCHASED(); },
         {{"PIGGY_BANK_PURCHASED", ""}}},
        {"SHOP_ITEM_PURCHASED_ANY",
         [] { EM::ON_SHOP_ITEM_PURCHASED_ANY(); },
         {{"SHOP_ITEM_PURCHASED_ANY", ""}}},
        {"SHOP_REFRESHED", [] { EM::ON_SHOP_REFRESHED(); }, {{"SHOP_REFRESHED", ""}}},
        {"RESEARCH_PURCHASED",
         [&] { EM::ON_RESEARCH_PURCHASED(research); },
         {{"RESEARCH_PURCHASED", Show(research)}}},
        {"RATING_PROMPT", [] { EM::ON_RATING_PROMPT(); }, {{"RATING_PROMPT", ""}}},
        {"QUEST_DAILY_COMPLETED",
         [] { EM::ON_QUEST_DAILY_COMPLETED(); },
         {{"QUEST_DAILY_COMPLETED", ""}}},
        {"QUEST_WEEKLY_COMPLETED",
         [] { EM::ON_QUEST_WEEKLY_COMPLETED(); },
         {{"QUEST_WEEKLY_COMPLETED", ""}}},
        {"ACHIEVEMENT_COMPLETED",
         [] { EM::ON_ACHIEVEMENT_COMPLETED(); },
         {{"ACHIEVEMENT_COMPLETED", ""}}},
    };
    // Nobody listens yet: every raiser returns quietly, twins included.
    for (const Row& r : rows) EXPECT_NO_THROW(r.raise()) << r.raiser;
    // The first pass must leave no log entries either, so raising an event nobody listens to
    // counts as normal and not as a warning.
    EXPECT_TRUE(LogTexts().empty());

    // Subscribes only after the silent pass, which would otherwise not be run without listeners.
    // From here on all the events are watched, so a raiser that also fires a foreign event fails
    // just as one that misses its own.
    WatchEverything();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.raiser);
        g_fired.clear();
        r.raise();
        EXPECT_EQ(g_fired, r.expected);
    }
}

TEST_F(EventManagerTest, TwinsFollowTheTypedEventWhetherOrNotItHasListeners) {
    // STAGE_ENTERED itself has no listener here, yet the twin must fire. A raiser that returned
    // early on an empty typed event would break this.
    EM::STAGE_ENTERED_ANY.Add(&a, &Listener::On);
    EM::ON_STAGE_ENTERED(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

    calls.clear();
    EM::STAGE_ENTERED.Add(&b, &Listener::OnStage);
    EM::ON_STAGE_ENTERED(3);
    // "b3" comes first although a subscribed earlier: the order follows the raiser, typed event
    // before twin, not the time of subscription across events.
    EXPECT_EQ(calls, (std::vector<std::string>{"b3", "a"}));
}

TEST_F(EventManagerTest, ManaSpentRaisesItsTwinOncePerUnit) {
    struct Case {
        int mana;
        int twins;
    };
    // Spending 5 gives one MANA_SPENT with "5" and then five MANA_SPENT_ANY. Zero and negative
    // amounts still raise the typed event once with their value, but no twin.
    for (const Case c : {Case{5, 5}, Case{1, 1}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.mana);
        g_fired.clear();
        WatchEverything();
        EM::ON_MANA_SPENT(c.mana);
        std::vector<Fired> expected{{"MANA_SPENT", Show(c.mana)}};
        // The count is unsigned, so the number of twins is stated separately in the case: casting
        // a mana of -2 would ask for an enormous number of entries.
        expected.insert(expected.end(), static_cast<size_t>(c.twins), Fired{"MANA_SPENT_ANY", ""});
        EXPECT_EQ(g_fired, expected);
        // Drops the watchers of this round. Without it the next WatchEverything would add a second
        // set, and each event would be recorded twice.
        engine::Engine::Get().Reset();
    }
}

TEST_F(EventManagerTest, SubscriptionsCountAndRemovalTakesTheLastMatch) {
    using Handler = EM::Handler;
    // Each setup gets the fixture's a and b as x and y, changes the subscriptions of ITEM_SEEN,
    // and a single raise afterwards shows which handlers are left and in what order.
    struct Case {
        const char* name;
        std::function<void(Listener&, Listener&)> setup;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"twice subscribed, called twice",
         [](Listener& x, Listener&) {
             EM::ITEM_SEEN.Add(&x, &Listener::On);
             EM::ITEM_SEEN.Add(&x, &Listener::On);
         },
         {"a", "a"}},
        {"one removal takes the last occurrence",
         [](Listener& x, Listener& y) {
             EM::ITEM_SEEN.Add(&x, &Listener::On);
             EM::ITEM_SEEN.Add(&y, &Listener::On);
             EM::ITEM_SEEN.Add(&x, &Listener::On);
             // The list is a, b, a before this call. Taking the last match leaves a, b; taking the
             // first would leave b, a, which is why the order is compared.
             EM::ITEM_SEEN.Remove(&x, &Listener::On);
         },
         {"a", "b"}},
        {"never subscribed: unchanged",
         [](Listener& x, Listener& y) {
             EM::ITEM_SEEN.Add(&x, &Listener::On);
             EM::ITEM_SEEN.Remove(&y, &Listener::On);
         },
         {"a"}},
        {"another member of the same receiver: unchanged",
         [](Listener& x, Listener&) {
             EM::ITEM_SEEN.Add(&x, &Listener::On);
             // Same receiver, different member function: a match needs both, so the subscription
             // of On stays.
             EM::ITEM_SEEN.Remove(&x, &Listener::Other);
         },
         {"a"}},
        {"a handler made anew removes the subscribed one",
         [](Listener& x, Listener&) {
             const Handler original(&x, &Listener::On);
             EM::ITEM_SEEN.Add(original);
             // Handlers compare by receiver and member function, not by identity, so a caller may
             // rebuild one for removal instead of keeping the original.
             EM::ITEM_SEEN.Remove(Handler(&x, &Listener::On));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Removes what the previous case left behind, which would otherwise be called in this one
        // as well.
        EM::ITEM_SEEN.Clear();
        c.setup(a, b);
        EM::ON_ITEM_SEEN();
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(EventManagerTest, RemovalDuringARaiseTakesEffectFromTheNextRaise) {
    bool removeB = true;
    EM::MANA_SPENT_ANY.AddLambda([&](const EventSender&) {
        calls.push_back("remover");
        // Runs while the raise is walking its handlers. That raise goes on with the list it
        // started with, [remover, b], so b is still called once. ON_MANA_SPENT(3) makes three
        // separate raises of the twin, and the second and third read the shortened list.
        if (removeB) EM::MANA_SPENT_ANY.Remove(&b, &Listener::On);
        removeB = false;
    });
    EM::MANA_SPENT_ANY.Add(&b, &Listener::On);
    EM::ON_MANA_SPENT(3);  // b is still called in the first repetition only
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "b", "remover", "remover"}));
}

TEST_F(EventManagerTest, AThrowingHandlerEndsTheRaiseAndItsTwin) {
    EM::STAGE_ENTERED.AddLambda(
        [](const EventSender&, int) { throw std::runtime_error("listener failed"); });
    EM::STAGE_ENTERED.Add(&a, &Listener::OnStage);
    EM::STAGE_ENTERED_ANY.Add(&b, &Listener::On);
    // The exception reaches the caller of the raiser. Handler a, later in the same list, is
    // skipped, and the twin is never raised, so b hears nothing either.
    EXPECT_THROW(EM::ON_STAGE_ENTERED(1), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

// Workers subscribe and unsubscribe while the main thread raises: no change is lost, and each
// raise calls the handlers of the list it read.
TEST_F(EventManagerTest, SubscriptionsFromWorkerThreadsDuringRaisesAreNeverLost) {
    constexpr int kWorkers = 4;
    // Has to be even for the expected count: each worker adds 400 handlers and removes those with
    // even index, 200 of them, so four workers leave 800. With an odd number the halves would not
    // match the formula below.
    constexpr int kEach = 400;
    // Hides the fixture's vector of the same name. Here just the number of calls matters.
    std::atomic<int> calls{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([&] {
            // Keeps the handlers AddLambda returned: a lambda has no receiver and member function
            // from which an equal handler could be built for Remove.
            std::vector<EM::Handler> mine;
            for (int i = 0; i < kEach; ++i)
                mine.push_back(EM::ITEM_SEEN.AddLambda([&](const EventSender&) { ++calls; }));
            for (int i = 0; i < kEach; i += 2) EM::ITEM_SEEN.Remove(mine[i]);
            // The last step of a worker, so once the main loop sees all four counts, no
            // subscription change is still to come.
            ++finished;
        });
    int raises = 0;
    // Raises at least once even if the workers are done before the loop starts, and keeps raising
    // for as long as any of them is changing the list.
    do {
        EM::ON_ITEM_SEEN();
        ++raises;
    } while (finished.load() < kWorkers);
    // Needed before the locals go out of scope, since the workers use them by reference and
    // destroying a joinable std::thread terminates the program.
    for (std::thread& w : workers) w.join();

    EXPECT_GT(raises, 0);
    EXPECT_EQ(EM::ITEM_SEEN.Count(), static_cast<size_t>(kWorkers * kEach / 2));
    // How many calls the racing raises made depends on timing, so the counter starts again. One
    // quiet raise must then reach each of the 800 remaining handlers once.
    calls = 0;
    EM::ON_ITEM_SEEN();
    EXPECT_EQ(calls.load(), kWorkers * kEach / 2);
}

TEST_F(EventManagerTest, TheSenderNamesTheCallingSite) {
    std::vector<std::string> sites;
    auto record = [&](const EventSender& s) { sites.push_back(s.site.function_name()); };
    EM::MINION_SPAWNED.AddLambda([&](const EventSender& s, battle::BattleMinion&) { record(s); });
    EM::MINION_SPAWNED_ANY.AddLambda(record);
    battle::BattleMinion minion;
    EM::ON_MINION_SPAWNED(minion);
    ASSERT_EQ(sites.size(), 2u);
    // GoogleTest puts the body of a test into a method called TestBody, so the typed event names
    // this test as its sender. The twin is raised from within ON_MINION_SPAWNED and names that
    // function instead. The exact form of function names differs between compilers, hence the
    // search for a part.
    EXPECT_NE(sites[0].find("TestBody"), std::string::npos) << sites[0];
    EXPECT_NE(sites[1].find("ON_MINION_SPAWNED"), std::string::npos) << sites[1];
}

TEST_F(EventManagerTest, QuestTypesMapToTheirEvents) {
    const std::pair<QuestEventType, EM::Event*> mapping[] = {
        {QuestEventType::OnBuildingDestroyed, &EM::BUILDING_DESTROYED},
        {QuestEventType::OnIncomeCollected, &EM::INCOME_COLLECTED},
        {QuestEventType::OnFreeGiftCollected, &EM::FREE_GIFT_COLLECTED},
        {QuestEventType::OnNecromancerLevelIncreased, &EM::NECROMANCER_LEVEL_INCREASED},
        {QuestEventType::OnNecromancerRankIncreased, &EM::NECROMANCER_RANK_INCREASED},
        {QuestEventType::OnMinionLevelIncreased, &EM::MINION_LEVEL_INCREASED},
        {QuestEventType::OnMinionRankIncreased, &EM::MINION_RANK_INCREASED},
        {QuestEventType::OnStageEntered, &EM::STAGE_ENTERED_ANY},
        {QuestEventType::OnMinionSummoned, &EM::MINION_SUMMONED},
        {QuestEventType::OnBoosterActivated, &EM::BOOST_ACTIVATED},
        {QuestEventType::OnShopItemBought, &EM::SHOP_ITEM_PURCHASED_ANY},
        {QuestEventType::OnEnemyKilled, &EM::ENEMY_KILLED_ANY},
        {QuestEventType::OnManaSpent, &EM::MANA_SPENT_ANY},
        {QuestEventType::OnMinionSummonedLegendary, &EM::MINION_SUMMONED_LEGENDARY},
        {QuestEventType::OnEquipmentRankIncreased, &EM::EQUIPMENT_RANK_INCREASED},
        {QuestEventType::OnEquipmentRarityIncreased, &EM::EQUIPMENT_RARITY_INCREASED},
        {QuestEventType::OnMinionSpawned, &EM::MINION_SPAWNED_ANY},
        {QuestEventType::OnReliquaryReward, &EM::RELIQUARY_REWARD_COLLECTED},
        {QuestEventType::OnShopRefreshed, &EM::SHOP_REFRESHED},
        {QuestEventType::OnEndlessEntered, &EM::ENDLESS_ENTERED},
    };
    // Lists the name of each plain event once per handler on it, so a subscription that lands on a
    // wrong or a second event shows up in the size.
    auto subscribed = [] {
        std::vector<std::string> names;
        for (const NamedEvent& e : kPlainEvents)
            for (size_t i = 0; i < e.event->Count(); ++i) names.push_back(e.name);
        return names;
    };
    const EM::Handler handler(&a, &Listener::On);
    for (const auto& [type, event] : mapping) {
        SCOPED_TRACE(static_cast<int>(type));
        EM::SubScribeByType(type, handler);
        // Exactly one handler across all plain events, and the next check places it on the mapped
        // event. An ASSERT, so a wrong mapping ends the test here.
        ASSERT_EQ(subscribed().size(), 1u);
        EXPECT_EQ(event->Count(), 1u);
        EM::UnSubscribeByType(type, handler);
        EXPECT_TRUE(subscribed().empty());
    }
    // Numbers without a quest event are ignored: no handler is added to a plain event, and the
    // call does not throw.
    for (int outside : {20, -1, 1000}) {
        EM::SubScribeByType(static_cast<QuestEventType>(outside), handler);
        EXPECT_TRUE(subscribed().empty()) << outside;
    }
}

}  // namespace
}  // namespace dusk
