/*
 * Finds the unlocked cards that can rank up and reserves fodder for each in bags of its own. Once
 * the inventory is ready it watches the card bag, and each change restarts the scan, a routine
 * spread over frames. Results grow while it runs, so they are complete only when IsReady is true.
 * The static accessors fall back to empty results or the inventory's rules without an instance.
 */
#include "inventory/QuickUpgradeManager.h"

#include <algorithm>

#include "inventory/IMinionModels.h"
#include "inventory/InventoryManager.h"
#include "inventory/Minion.h"
#include "inventory/MinionUpgradeConfig.h"
#include "inventory/MinionUpgradeConfigReference.h"

namespace dusk {

bool QuickUpgradeManager::IsReady() {
    const QuickUpgradeManager* m = Instance();
    return m && m->initialized;
}

const MinionUpgradeConfig& QuickUpgradeManager::MinionUpgrade() {
    const QuickUpgradeManager* m = Instance();
    if (m && m->minionUpgrade) return m->minionUpgrade->Value();
    return InventoryManager::MinionUpgrade();
}

const std::vector<std::shared_ptr<Item>>& QuickUpgradeManager::Cards() {
    static const std::vector<std::shared_ptr<Item>> none;
    const QuickUpgradeManager* m = Instance();
    return m ? m->cards : none;
}

const std::map<std::string, engine::Ref<BagObject>>& QuickUpgradeManager::Fodder() {
    static const std::map<std::string, engine::Ref<BagObject>> none;
    const QuickUpgradeManager* m = Instance();
    return m ? m->fodder : none;
}

void QuickUpgradeManager::Process() {
    QuickUpgradeManager* m = Instance();
    if (!m || !m->isActiveAndEnabled()) return;
    // The running scan is stopped first, since two would fill the same lists and reserve the same
    // cards twice.
    m->StopRoutine(m->processRoutine);
    m->processRoutine = m->StartRoutine(m->Scan());
}

void QuickUpgradeManager::OnCreate() {
    Behaviour::OnCreate();
    *instance = this;
}

void QuickUpgradeManager::OnStart() {
    Behaviour::OnStart();
    StartRoutine(Start());
}

void QuickUpgradeManager::OnDestroy() {
    // Unsubscribes from the remembered bag, as CardsBag() might return a different one by now.
    if (BagObject* bag = watched.get())
        bag->OnItemsChanged.Remove(this, &QuickUpgradeManager::OnCardsChanged);
    Behaviour::OnDestroy();
}

engine::Routine<> QuickUpgradeManager::Start() {
    if (!InventoryManager::IsReady())
        co_await engine::Until([] { return InventoryManager::IsReady(); });
    if (BagObject* bag = CardsBag()) {
        watched = bag;
        bag->OnItemsChanged.Add(this, &QuickUpgradeManager::OnCardsChanged);
    }
    Process();
}

void QuickUpgradeManager::OnCardsChanged(BagObject&, const BagObject::ItemsEventArgs*) {
    Process();
}

BagObject* QuickUpgradeManager::CardsBag() const {
    return cardsBag ? cardsBag.get() : InventoryManager::CardsBag();
}

// The returned reference stays valid while `bags` grows, because the vector holds pointers; it
// ends when the next scan clears them.
BagObject& QuickUpgradeManager::NewFodderBag(const BagObject& cards) {
    auto bag = std::make_unique<BagObject>();
    bag->name = "QuickUpgradeFodder";
    bag->IgnoreSorting = true;
    bag->Database = cards.Database;
    bag->SetSize(1000000);
    bag->OnEnable();
    bags.push_back(std::move(bag));
    return *bags.back();
}

engine::Routine<> QuickUpgradeManager::Scan() {
    // Lowered before the results are cleared, so readers of IsReady do not take a partial list for
    // a finished one.
    initialized = false;
    cards.clear();
    fodder.clear();
    bags.clear();
    const BagObject* bagOfCards = CardsBag();
    if (!bagOfCards) {
        initialized = true;
        co_return;
    }
    std::vector<std::shared_ptr<Item>> candidates;
    for (const auto& item : bagOfCards->Items())
        if (!item->Locked) candidates.push_back(item);
    // Fodder is taken from the end of the bag first: the lowest levels.
    std::vector<std::shared_ptr<Item>> pool(candidates.rbegin(), candidates.rend());
    const MinionUpgradeConfig& config = MinionUpgrade();
    for (const auto& card : candidates) {
        if (pool.empty()) break;
        // Skips a card already spent on an earlier one, a card with Index 0, and a card whose next
        // rank is not in processedRanks: rank 2 needs a 3 there.
        if (std::find(pool.begin(), pool.end(), card) == pool.end() || card->Index == 0 ||
            std::find(processedRanks.begin(), processedRanks.end(), card->Rank + 1) ==
                processedRanks.end())
            continue;
        Minion model = IMinionModels::Get().MinionData(*card);
        if (card->Rank >= model.maxRank) continue;
        const auto rows = config.CurrentRankUpRequirement(model);
        // Starting with the card itself keeps it from being picked as its own fodder and removes
        // it from the pool along with the rest.
        std::vector<std::shared_ptr<Item>> used{card};
        size_t met = 0;
        for (const RankUpRequirement& row : rows) {
            std::vector<std::shared_ptr<Item>> copies;
            for (const auto& f : pool)
                if (static_cast<int>(copies.size()) < row.Amount && f->Rank == row.Rank &&
                    f->Index == card->Index && std::find(used.begin(), used.end(), f) == used.end())
                    copies.push_back(f);
            // One unmet row ends the attempt. The pool has not been touched yet, so the copies
            // gathered so far stay available to later cards.
            if (static_cast<int>(copies.size()) < row.Amount) break;
            used.insert(used.end(), copies.begin(), copies.end());
            ++met;
        }
        if (met == rows.size()) {
            std::erase_if(pool, [&](const std::shared_ptr<Item>& f) {
                return std::find(used.begin(), used.end(), f) != used.end();
            });
            BagObject& bag = NewFodderBag(*bagOfCards);
            // Starts at 1 to leave out the card being upgraded: rows asking for 2 and 1 cards make
            // `used` 4 long and put 3 in the bag.
            for (size_t i = 1; i < used.size(); ++i) bag.AddItem(used[i], 1, true);
            cards.push_back(card);
            fodder[card->ID] = &bag;
        }
        // Spreads the work to one examined card per frame; cards skipped by `continue` cost no
        // frame.
        co_await engine::NextFrame();
    }
    initialized = true;
}

}  // namespace dusk
