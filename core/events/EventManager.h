#pragma once
// The game-wide event hub: one static event per game happening and one raiser per event, named
// after it with the prefix ON_. Features raise; any other feature may listen without either
// knowing the other. Handlers get (sender, value), or (sender) for events without a value.
//
// A raiser with no subscribers does nothing. A handler that throws ends the raise (the twin
// raise included) and the exception reaches the raiser's caller. Subscribing and unsubscribing
// are safe from any thread, also during a raise (which keeps the list it read); the raisers are
// called on the main thread.
#include <source_location>

#include "core/events/EventSender.h"
#include "core/types/PeriodicBoostType.h"
#include "core/types/QuestEventType.h"
#include "engine/Event.h"
#include "platform/store/StoreProduct.h"

namespace dusk {

namespace battle {
class BattleMinion;
class BattleEnemy;
}  // namespace battle
class ChestController;
// The store's record of a bought product.
using Product = platform::StoreProduct;
class ResearchModifier;

class EventManager {
  public:
    using Site = std::source_location;
    using Event = engine::StaticEvent<const EventSender&>;
    template <class T>
    using EventOf = engine::StaticEvent<const EventSender&, T>;
    using Handler = Event::Handler;

    EventManager() = delete;

    // --- events, in declaration order ---
    static inline Event BOOST_ACTIVATED;
    static inline EventOf<PeriodicBoostType> BOOST_START;
    static inline EventOf<PeriodicBoostType> BOOST_END;
    static inline Event ENDLESS_ENTERED;
    static inline EventOf<int> STAGE_ENTERED;  // the selected stage index
    static inline Event STAGE_ENTERED_ANY;
    static inline Event STAGE_VICTORY;
    static inline EventOf<int> STAGE_COMPLETED;       // zero-based, within kingdom and difficulty
    static inline EventOf<int> TOMB_STAGE_COMPLETED;  // the tomb level cleared
    static inline EventOf<int> WAVE_STARTED;
    static inline EventOf<int> WAVE_COMPLETED;
    static inline EventOf<int> MANA_SPENT;
    static inline Event MANA_SPENT_ANY;  // once per unit of mana
    static inline EventOf<battle::BattleMinion&> MINION_SPAWNED;
    static inline Event MINION_SPAWNED_ANY;
    static inline Event RELIQUARY_REWARD_COLLECTED;
    static inline EventOf<battle::BattleMinion&> MINION_KILLED;
    static inline EventOf<battle::BattleEnemy&> ENEMY_KILLED;
    static inline Event ENEMY_KILLED_ANY;
    static inline Event BUILDING_DESTROYED;
    static inline Event MINION_LOCKED;
    static inline Event ITEM_SEEN;
    static inline Event MINION_SUMMONED;
    static inline Event MINION_SUMMONED_LEGENDARY;
    static inline Event MINION_LEVEL_INCREASED;
    static inline Event MINION_RANK_INCREASED;
    static inline Event NECROMANCER_LEVEL_INCREASED;
    static inline Event NECROMANCER_RANK_INCREASED;
    static inline Event EQUIPMENT_RANK_INCREASED;
    static inline Event EQUIPMENT_REROLLED;
    static inline Event EQUIPMENT_RARITY_INCREASED;
    static inline EventOf<double> CURRENCY_ASCENSION_COLLECTED;  // the amount added
    static inline EventOf<double> CURRENCY_PREMIUM_COLLECTED;
    static inline EventOf<double> CURRENCY_SOFT_COLLECTED;
    static inline Event INCOME_COLLECTED;
    static inline Event FREE_GIFT_COLLECTED;
    static inline EventOf<ChestController&> CHEST_POPUP_OPEN;
    static inline Event CHEST_POPUP_CLOSED;
    static inline Event ALL_CHESTS_COLLECTED;
    static inline Event PIGGY_BANK_PURCHASED;
    static inline EventOf<Product&> SHOP_ITEM_PURCHASED;
    static inline Event SHOP_ITEM_PURCHASED_ANY;
    static inline Event SHOP_REFRESHED;
    static inline EventOf<ResearchModifier&> RESEARCH_PURCHASED;  // its tier already raised
    static inline Event RATING_PROMPT;
    static inline Event QUEST_DAILY_COMPLETED;
    static inline Event QUEST_WEEKLY_COMPLETED;
    static inline Event ACHIEVEMENT_COMPLETED;

    // --- raisers; the site defaults to the caller ---
    static void ON_BOOST_ACTIVATED(Site site = Site::current());
    static void ON_BOOST_START(PeriodicBoostType type, Site site = Site::current());
    static void ON_BOOST_END(PeriodicBoostType type, Site site = Site::current());
    static void ON_ENDLESS_ENTERED(Site site = Site::current());
    // Raises STAGE_ENTERED, then STAGE_ENTERED_ANY.
    static void ON_STAGE_ENTERED(int stage, Site site = Site::current());
    static void ON_STAGE_ENTERED_ANY(Site site = Site::current());
    static void ON_STAGE_VICTORY(Site site = Site::current());
    static void ON_STAGE_COMPLETED(int stage, Site site = Site::current());
    static void ON_TOMB_STAGE_COMPLETED(int stage, Site site = Site::current());
    static void ON_WAVE_STARTED(int wave, Site site = Site::current());
    static void ON_WAVE_COMPLETED(int wave, Site site = Site::current());
    // Raises MANA_SPENT once, then MANA_SPENT_ANY once per unit of mana (none for mana <= 0).
    static void ON_MANA_SPENT(int mana, Site site = Site::current());
    static void ON_MANA_SPENT(Site site = Site::current());
    // Raises MINION_SPAWNED, then calls ON_MINION_SPAWNED_ANY.
    static void ON_MINION_SPAWNED(battle::BattleMinion& minion, Site site = Site::current());
    static void ON_MINION_SPAWNED_ANY(Site site = Site::current());
    static void ON_RELIQUARY_REWARD_COLLECTED(Site site = Site::current());
    static void ON_MINION_KILLED(battle::BattleMinion& minion, Site site = Site::current());
    // Raises ENEMY_KILLED, then ENEMY_KILLED_ANY.
    static void ON_ENEMY_KILLED(battle::BattleEnemy& e, Site site = Site::current());
    static void ON_ENEMY_KILLED_ANY(Site site = Site::current());
    static void ON_BUILDING_DESTROYED(Site site = Site::current());
    static void ON_MINION_LOCKED(Site site = Site::current());
    static void ON_ITEM_SEEN(Site site = Site::current());
    static void ON_MINION_SUMMONED(Site site = Site::current());
    static void ON_MINION_SUMMONED_LEGENDARY(Site site = Site::current());
    static void ON_MINION_LEVEL_INCREASED(Site site = Site::current());
    static void ON_MINION_RANK_INCREASED(Site site = Site::current());
    static void ON_NECROMANCER_LEVEL_INCREASED(Site site = Site::current());
    static void ON_NECROMANCER_RANK_INCREASED(Site site = Site::current());
    static void ON_EQUIPMENT_RANK_INCREASED(Site site = Site::current());
    static void ON_EQUIPMENT_REROLLED(Site site = Site::current());
    static void ON_EQUIPMENT_RARITY_INCREASED(Site site = Site::current());
    static void ON_CURRENCY_ASCENSION_COLLECTED(double amount, Site site = Site::current());
    static void ON_CURRENCY_PREMIUM_COLLECTED(double amount, Site site = Site::current());
    static void ON_CURRENCY_SOFT_COLLECTED(double amount, Site site = Site::current());
    static void ON_INCOME_COLLECTED(Site site = Site::current());
    static void ON_FREE_GIFT_COLLECTED(Site site = Site::current());
    static void ON_CHEST_POPUP_OPEN(ChestController& chest, Site site = Site::current());
    static void ON_CHEST_POPUP_CLOSED(Site site = Site::current());
    static void ON_ALL_CHESTS_COLLECTED(Site site = Site::current());
    static void ON_PIGGY_BANK_PURCHASED(Site site = Site::current());
    // Raises SHOP_ITEM_PURCHASED, then SHOP_ITEM_PURCHASED_ANY.
    static void ON_SHOP_ITEM_PURCHASED(Product& product, Site site = Site::current());
    static void ON_SHOP_ITEM_PURCHASED_ANY(Site site = Site::current());
    static void ON_SHOP_REFRESHED(Site site = Site::current());
    static void ON_RESEARCH_PURCHASED(ResearchModifier& x, Site site = Site::current());
    static void ON_RATING_PROMPT(Site site = Site::current());
    static void ON_QUEST_DAILY_COMPLETED(Site site = Site::current());
    static void ON_QUEST_WEEKLY_COMPLETED(Site site = Site::current());
    static void ON_ACHIEVEMENT_COMPLETED(Site site = Site::current());

    // --- quests: an argument-less handler on the event a quest type counts ---
    // A type outside the twenty known ones does nothing.
    static void SubScribeByType(quest::QuestEventType type, const Handler& handler);
    static void UnSubscribeByType(quest::QuestEventType type, const Handler& handler);

  private:
    // The event a quest type counts, or null for an unknown type.
    static Event* EventOfType(quest::QuestEventType type);
};

}  // namespace dusk
