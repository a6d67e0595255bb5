/*
 * Turns game events into names in a first-in, first-out queue that Dequeue empties from the front.
 * The names are those of the PiggyBankEventRewards fields, so a name can be used directly to look
 * up its drop. Each subscription is kept as a closure that undoes it, and OnDisable runs them all.
 */
#include "shop/PiggyBankEventService.h"

#include "core/events/EventManager.h"

namespace dusk {

std::string PiggyBankEventService::Dequeue() {
    PiggyBankEventService* s = Instance();
    if (!s || s->eventQueue.empty()) return {};
    std::string name = std::move(s->eventQueue.front());
    s->eventQueue.pop_front();
    return name;
}

void PiggyBankEventService::Queue(std::string eventName) {
    if (PiggyBankEventService* s = Instance()) s->eventQueue.push_back(std::move(eventName));
}

namespace {
// The handler accepts whatever arguments the event carries and ignores them. The returned closure
// keeps a reference to the event, so the event must outlive it.
template <class E>
std::function<void()> QueueOn(E& event, const char* name) {
    auto handler = event.AddLambda([name](const auto&...) { PiggyBankEventService::Queue(name); });
    return [&event, handler] { event.Remove(handler); };
}
}  // namespace

void PiggyBankEventService::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    // A second enable without a disable between them would otherwise subscribe again and queue
    // each event twice.
    if (!unsubscribe.empty()) return;
    using E = EventManager;
    unsubscribe = {
        QueueOn(E::MINION_RANK_INCREASED, "rankUpMinion"),
        QueueOn(E::NECROMANCER_RANK_INCREASED, "rankUpNecromancer"),
        QueueOn(E::EQUIPMENT_RANK_INCREASED, "rankUpEquipment"),
        QueueOn(E::STAGE_COMPLETED, "stageCleared"),
        QueueOn(E::BOOST_ACTIVATED, "boosterActivated"),
        QueueOn(E::RESEARCH_PURCHASED, "researched"),
        QueueOn(E::EQUIPMENT_REROLLED, "equipmentRerolled"),
        QueueOn(E::FREE_GIFT_COLLECTED, "gifCollected"),
        QueueOn(E::PIGGY_BANK_PURCHASED, "piggyBankRedeemed"),
        QueueOn(E::QUEST_DAILY_COMPLETED, "dailyQuestCompleted"),
        QueueOn(E::QUEST_WEEKLY_COMPLETED, "weeklyQuestCompleted"),
        QueueOn(E::ACHIEVEMENT_COMPLETED, "achievementUnlocked"),
    };
}

void PiggyBankEventService::OnDisable() {
    for (auto& off : unsubscribe) off();
    // The empty list is what lets the next OnEnable subscribe again.
    unsubscribe.clear();
}

}  // namespace dusk
