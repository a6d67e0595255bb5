/*
 * Passes game happenings on to their listeners. Each public raiser hands its event, value and call
 * site to one of two Raise helpers, which wrap the site in an EventSender. Some happenings have a
 * twin event without a value, raised after the one that carries it. Quests subscribe by type
 * through EventOfType, which can only return events without a value, hence the twins.
 */
#include "core/events/EventManager.h"

namespace dusk {

namespace {
using Site = EventManager::Site;

// The sender is built only when someone listens: a raise without listeners reads the list once.
void Raise(const EventManager::Event& e, Site site) {
    if (!e.HasSubscribers()) return;
    // The sender is a temporary that dies with this statement, so a handler must copy what it
    // wants to keep.
    e.Raise(EventSender{site});
}

// T comes from the event and V from the argument, so the two may differ. Forwarding keeps
// references: a minion or product reaches the handlers as the caller's own object, not as a copy.
template <class T, class V>
void Raise(const EventManager::EventOf<T>& e, V&& value, Site site) {
    if (!e.HasSubscribers()) return;
    e.Raise(EventSender{site}, std::forward<V>(value));
}
}  // namespace

using EM = EventManager;

// The default site is evaluated where the raiser is called, so the sender names the feature's
// line. It has to be handed on explicitly: a call that omits it reports its own place instead.
void EM::ON_BOOST_ACTIVATED(Site site) { Raise(BOOST_ACTIVATED, site); }
void EM::ON_BOOST_START(PeriodicBoostType type, Site site) { Raise(BOOST_START, type, site); }
void EM::ON_BOOST_END(PeriodicBoostType type, Site site) { Raise(BOOST_END, type, site); }
void EM::ON_ENDLESS_ENTERED(Site site) { Raise(ENDLESS_ENTERED, site); }

void EM::ON_STAGE_ENTERED(int stage, Site site) {
    Raise(STAGE_ENTERED, stage, site);
    // The subscriber check is made afresh here, so a handler that joins the twin during the first
    // raise is already called by this one.
    Raise(STAGE_ENTERED_ANY, site);
}
// Reaches only listeners of the twin; those of STAGE_ENTERED hear nothing, as no stage is known
// here.
void EM::ON_STAGE_ENTERED_ANY(Site site) { Raise(STAGE_ENTERED_ANY, site); }

void EM::ON_STAGE_VICTORY(Site site) { Raise(STAGE_VICTORY, site); }
void EM::ON_STAGE_COMPLETED(int stage, Site site) { Raise(STAGE_COMPLETED, stage, site); }
void EM::ON_TOMB_STAGE_COMPLETED(int stage, Site site) { Raise(TOMB_STAGE_COMPLETED, stage, site); }
void EM::ON_WAVE_STARTED(int wave, Site site) { Raise(WAVE_STARTED, wave, site); }
void EM::ON_WAVE_COMPLETED(int wave, Site site) { Raise(WAVE_COMPLETED, wave, site); }

// For mana = 3 the first event is raised once with 3 and the twin three times, so a quest handler
// that adds one per call counts 3. For 0 or less the first event is still raised, with that
// number.
void EM::ON_MANA_SPENT(int mana, Site site) {
    Raise(MANA_SPENT, mana, site);
    // Each unit is its own raise, so a handler removed during one is not called by the next.
    for (int i = 0; i < mana; ++i) Raise(MANA_SPENT_ANY, site);
}
// Counts as a single unit and leaves MANA_SPENT listeners uninformed.
void EM::ON_MANA_SPENT(Site site) { Raise(MANA_SPENT_ANY, site); }

void EM::ON_MINION_SPAWNED(battle::BattleMinion& minion, Site site) {
    Raise(MINION_SPAWNED, minion, site);
    ON_MINION_SPAWNED_ANY();  // the twin's sender is this raiser
}
void EM::ON_MINION_SPAWNED_ANY(Site site) { Raise(MINION_SPAWNED_ANY, site); }

void EM::ON_RELIQUARY_REWARD_COLLECTED(Site site) { Raise(RELIQUARY_REWARD_COLLECTED, site); }
void EM::ON_MINION_KILLED(battle::BattleMinion& minion, Site site) {
    Raise(MINION_KILLED, minion, site);
}

void EM::ON_ENEMY_KILLED(battle::BattleEnemy& e, Site site) {
    Raise(ENEMY_KILLED, e, site);
    Raise(ENEMY_KILLED_ANY, site);
}
void EM::ON_ENEMY_KILLED_ANY(Site site) { Raise(ENEMY_KILLED_ANY, site); }

void EM::ON_BUILDING_DESTROYED(Site site) { Raise(BUILDING_DESTROYED, site); }
void EM::ON_MINION_LOCKED(Site site) { Raise(MINION_LOCKED, site); }
void EM::ON_ITEM_SEEN(Site site) { Raise(ITEM_SEEN, site); }
void EM::ON_MINION_SUMMONED(Site site) { Raise(MINION_SUMMONED, site); }
// Does not raise MINION_SUMMONED: a summon that should count for both quest types needs both
// raisers called.
void EM::ON_MINION_SUMMONED_LEGENDARY(Site site) { Raise(MINION_SUMMONED_LEGENDARY, site); }
void EM::ON_MINION_LEVEL_INCREASED(Site site) { Raise(MINION_LEVEL_INCREASED, site); }
void EM::ON_MINION_RANK_INCREASED(Site site) { Raise(MINION_RANK_INCREASED, site); }
void EM::ON_NECROMANCER_LEVEL_INCREASED(Site site) { Raise(NECROMANCER_LEVEL_INCREASED, site); }
void EM::ON_NECROMANCER_RANK_INCREASED(Site site) { Raise(NECROMANCER_RANK_INCREASED, site); }
void EM::ON_EQUIPMENT_RANK_INCREASED(Site site) { Raise(EQUIPMENT_RANK_INCREASED, site); }
void EM::ON_EQUIPMENT_REROLLED(Site site) { Raise(EQUIPMENT_REROLLED, site); }
void EM::ON_EQUIPMENT_RARITY_INCREASED(Site site) { Raise(EQUIPMENT_RARITY_INCREASED, site); }

void EM::ON_CURRENCY_ASCENSION_COLLECTED(double amount, Site site) {
    Raise(CURRENCY_ASCENSION_COLLECTED, amount, site);
}
void EM::ON_CURRENCY_PREMIUM_COLLECTED(double amount, Site site) {
    Raise(CURRENCY_PREMIUM_COLLECTED, amount, site);
}
void EM::ON_CURRENCY_SOFT_COLLECTED(double amount, Site site) {
    Raise(CURRENCY_SOFT_COLLECTED, amount, site);
}

void EM::ON_INCOME_COLLECTED(Site site) { Raise(INCOME_COLLECTED, site); }
void EM::ON_FREE_GIFT_COLLECTED(Site site) { Raise(FREE_GIFT_COLLECTED, site); }
void EM::ON_CHEST_POPUP_OPEN(ChestController& chest, Site site) {
    Raise(CHEST_POPUP_OPEN, chest, site);
}
void EM::ON_CHEST_POPUP_CLOSED(Site site) { Raise(CHEST_POPUP_CLOSED, site); }
void EM::ON_ALL_CHESTS_COLLECTED(Site site) { Raise(ALL_CHESTS_COLLECTED, site); }
void EM::ON_PIGGY_BANK_PURCHASED(Site site) { Raise(PIGGY_BANK_PURCHASED, site); }

// A purchase raises the twin once, whatever the product, so calling ON_SHOP_ITEM_PURCHASED_ANY as
// well would count it twice.
void EM::ON_SHOP_ITEM_PURCHASED(Product& product, Site site) {
    Raise(SHOP_ITEM_PURCHASED, product, site);
    Raise(SHOP_ITEM_PURCHASED_ANY, site);
}
void EM::ON_SHOP_ITEM_PURCHASED_ANY(Site site) { Raise(SHOP_ITEM_PURCHASED_ANY, site); }

void EM::ON_SHOP_REFRESHED(Site site) { Raise(SHOP_REFRESHED, site); }
void EM::ON_RESEARCH_PURCHASED(ResearchModifier& x, Site site) {
    Raise(RESEARCH_PURCHASED, x, site);
}
void EM::ON_RATING_PROMPT(Site site) { Raise(RATING_PROMPT, site); }
// No quest type maps to this event or the two after it, so completing a quest cannot advance
// another one through SubScribeByType.
void EM::ON_QUEST_DAILY_COMPLETED(Site site) { Raise(QUEST_DAILY_COMPLETED, site); }
void EM::ON_QUEST_WEEKLY_COMPLETED(Site site) { Raise(QUEST_WEEKLY_COMPLETED, site); }
void EM::ON_ACHIEVEMENT_COMPLETED(Site site) { Raise(ACHIEVEMENT_COMPLETED, site); }

// The pointer refers to a static event and stays valid for the whole run. Events with a value have
// another type and would not compile here, so stages, shop items, enemies, mana and spawned
// minions use their twins.
EM::Event* EM::EventOfType(quest::QuestEventType type) {
    using Q = quest::QuestEventType;
    // Without a default label, compilers can warn when a new enumerator has no case.
    switch (type) {
        case Q::OnBuildingDestroyed:
            return &BUILDING_DESTROYED;
        case Q::OnIncomeCollected:
            return &INCOME_COLLECTED;
        case Q::OnFreeGiftCollected:
            return &FREE_GIFT_COLLECTED;
        case Q::OnNecromancerLevelIncreased:
            return &NECROMANCER_LEVEL_INCREASED;
        case Q::OnNecromancerRankIncreased:
            return &NECROMANCER_RANK_INCREASED;
        case Q::OnMinionLevelIncreased:
            return &MINION_LEVEL_INCREASED;
        case Q::OnMinionRankIncreased:
            return &MINION_RANK_INCREASED;
        case Q::OnStageEntered:
            return &STAGE_ENTERED_ANY;
        case Q::OnMinionSummoned:
            return &MINION_SUMMONED;
        // Follows ON_BOOST_ACTIVATED alone; BOOST_START and BOOST_END carry a boost type and are
        // raised separately.
        case Q::OnBoosterActivated:
            return &BOOST_ACTIVATED;
        case Q::OnShopItemBought:
            return &SHOP_ITEM_PURCHASED_ANY;
        case Q::OnEnemyKilled:
            return &ENEMY_KILLED_ANY;
        case Q::OnManaSpent:
            return &MANA_SPENT_ANY;
        case Q::OnMinionSummonedLegendary:
            return &MINION_SUMMONED_LEGENDARY;
        case Q::OnEquipmentRankIncreased:
            return &EQUIPMENT_RANK_INCREASED;
        case Q::OnEquipmentRarityIncreased:
            return &EQUIPMENT_RARITY_INCREASED;
        case Q::OnMinionSpawned:
            return &MINION_SPAWNED_ANY;
        case Q::OnReliquaryReward:
            return &RELIQUARY_REWARD_COLLECTED;
        case Q::OnShopRefreshed:
            return &SHOP_REFRESHED;
        case Q::OnEndlessEntered:
            return &ENDLESS_ENTERED;
    }
    return nullptr;  // a stored number outside the enumeration
}

void EM::SubScribeByType(quest::QuestEventType type, const Handler& handler) {
    if (Event* e = EventOfType(type)) e->Add(handler);
}

// Looks the event up as SubScribeByType does, so removal needs the same type the handler was added
// with; another type searches a different event's list.
void EM::UnSubscribeByType(quest::QuestEventType type, const Handler& handler) {
    if (Event* e = EventOfType(type)) e->Remove(handler);
}

}  // namespace dusk
