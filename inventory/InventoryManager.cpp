#include "inventory/InventoryManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/config/CheckedRecord.h"
#include "core/events/EventManager.h"
#include "core/time/DateTimeManager.h"
#include "core/util/Extensions.h"
#include "economy/IInventory.h"
#include "economy/IMinionPortraits.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reset.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "inventory/ChestObject.h"
#include "inventory/EquipmentModifiers.h"
#include "inventory/EquipmentObject.h"
#include "inventory/EquipmentSettingsReference.h"
#include "inventory/GuaranteedCard.h"
#include "inventory/IMinionModels.h"
#include "inventory/InventoryView.h"
#include "inventory/Minion.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MinionUpgradeConfigReference.h"
#include "inventory/MiscObject.h"
#include "inventory/RarityRate.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

engine::ProcessValue<bool> InventoryManager::openingChest;

namespace {

// The "inventory_bags" remote value. Missing keys and array positions read as 0.
struct CardsBagSettings {
    int32_t size = 0;
    int32_t growth = 0;
    int32_t cost = 0;
    int32_t max = 0;
};
DUSK_RECORD(CardsBagSettings, "CardsBagSettings", (), (size, growth, cost, max))

struct FragmentsBagSettings {
    int32_t size = 0;
    std::vector<int32_t> summonRequirements;
    std::vector<float> summonRates;
};
DUSK_RECORD(FragmentsBagSettings, "FragmentsBagSettings", (),
            (size, summonRequirements, summonRates))

struct BagSettings {
    CardsBagSettings cards;
    FragmentsBagSettings fragments;

    std::string Fault() const {
        const std::pair<const char*, int32_t> counts[] = {{"cards.size", cards.size},
                                                          {"cards.growth", cards.growth},
                                                          {"cards.cost", cards.cost},
                                                          {"cards.max", cards.max},
                                                          {"fragments.size", fragments.size}};
        for (const auto& [name, v] : counts)
            if (v < 0) return fmt::format("{} is {}", name, v);
        for (int32_t r : fragments.summonRequirements)
            if (r <= 0) return fmt::format("a fragments summon requirement is {}", r);
        for (float w : fragments.summonRates)
            if (!std::isfinite(w) || w < 0) return fmt::format("a fragments summon rate is {}", w);
        return {};
    }
};
DUSK_RECORD(BagSettings, "BagSettings", (), (cards, fragments))

constexpr std::array<CurrencyType, 5> kTomes = {
    CurrencyType::TomesEthereal, CurrencyType::TomesNecromancer, CurrencyType::TomesSkeletal,
    CurrencyType::TomesVampiric, CurrencyType::TomesZombie};

// Minion types 0 to 24 without None and BattleNecromancer, in numeric order.
std::vector<GeneratorType> MinionTypes() {
    std::vector<GeneratorType> types;
    for (int t = 0; t <= static_cast<int>(GeneratorType::Zapstein); ++t) {
        const auto type = static_cast<GeneratorType>(t);
        if (type != GeneratorType::None && type != GeneratorType::BattleNecromancer)
            types.push_back(type);
    }
    return types;
}

// The entries of a database as the kind K; another kind is a configuration error.
template <class K>
std::vector<const K*> EntriesAs(const ItemDatabaseObject* database, const char* what) {
    if (!database) throw std::logic_error(fmt::format("inventory: no {} database", what));
    std::vector<const K*> out;
    for (const auto& entry : database->Items) {
        if (!entry) continue;
        const auto* kind = dynamic_cast<const K*>(entry.get());
        if (!kind)
            throw std::logic_error(fmt::format(
                "inventory: {} of the {} database is of another kind", entry->name, what));
        out.push_back(kind);
    }
    return out;
}

// The first misc definition that holds `type` as a currency; null when none.
const MiscObject* CurrencyHolder(const ItemDatabaseObject* misc, CurrencyType type) {
    for (const MiscObject* m : EntriesAs<MiscObject>(misc, "misc"))
        if (!m->Consumable &&
            std::find(m->Currencies.begin(), m->Currencies.end(), type) != m->Currencies.end())
            return m;
    return nullptr;
}

template <class T>
void LoadUnset(engine::Ref<T>& ref, const std::string& name) {
    if (!ref) ref = &engine::Resources::Load<T>(name);
}

void TickRewardPopup() {
    InventoryManager* m = InventoryManager::Instance();
    if (!m || !m->inventoryView) return;
    if (RewardPopupView* popup = m->inventoryView->RewardPopupView.get()) popup->Tick();
}

}  // namespace

// --- accessors ---------------------------------------------------------------------------

InventoryManager& InventoryManager::Require() {
    InventoryManager* m = Instance();
    if (!m) throw std::logic_error("no inventory manager");
    return *m;
}

#define DUSK_INVENTORY_ACCESSOR(Type, Name, field) \
    Type* InventoryManager::Name() {               \
        InventoryManager* m = Instance();          \
        return m ? m->field.get() : nullptr;       \
    }
DUSK_INVENTORY_ACCESSOR(BagObject, NecromancerBag, necromancerBag)
DUSK_INVENTORY_ACCESSOR(BagObject, CardsBag, cardsBag)
DUSK_INVENTORY_ACCESSOR(BagObject, MiscBag, miscBag)
DUSK_INVENTORY_ACCESSOR(BagObject, FragmentsBag, fragmentsBag)
DUSK_INVENTORY_ACCESSOR(BagObject, ChestsBag, chestsBag)
DUSK_INVENTORY_ACCESSOR(BagObject, EquipmentBag, equipmentBag)
DUSK_INVENTORY_ACCESSOR(BagObject, EquippedBag, equippedBag)
DUSK_INVENTORY_ACCESSOR(BagObject, TeamBag, teamBag)
DUSK_INVENTORY_ACCESSOR(BagObject, EndlessTeamBag, endlessTeamBag)
DUSK_INVENTORY_ACCESSOR(BagObject, OddsBag, oddsBag)
DUSK_INVENTORY_ACCESSOR(BagObject, GachaOddsBag, gachaOddsBag)
DUSK_INVENTORY_ACCESSOR(BagObject, MinionRewardBag, minionRewardBag)
DUSK_INVENTORY_ACCESSOR(BagObject, SelectionBag, selectionBag)
DUSK_INVENTORY_ACCESSOR(BagObject, QuickUpgradeBag, quickUpgradeBag)
DUSK_INVENTORY_ACCESSOR(BagObject, TempBag, tempBag)
DUSK_INVENTORY_ACCESSOR(ItemDatabaseObject, NecromancerDatabase, necromancerDatabase)
DUSK_INVENTORY_ACCESSOR(ItemDatabaseObject, CardsDatabase, cardsDatabase)
DUSK_INVENTORY_ACCESSOR(ItemDatabaseObject, MiscDatabase, miscDatabase)
DUSK_INVENTORY_ACCESSOR(ItemDatabaseObject, FragmentsDatabase, fragmentsDatabase)
DUSK_INVENTORY_ACCESSOR(ItemDatabaseObject, ChestsDatabase, chestsDatabase)
DUSK_INVENTORY_ACCESSOR(ItemDatabaseObject, EquipmentDatabase, equipmentDatabase)
#undef DUSK_INVENTORY_ACCESSOR

InventoryManager::BagCurrency* InventoryManager::MiscBagCurrency() {
    InventoryManager* m = Instance();
    return m ? &m->miscBagCurrency : nullptr;
}

const MinionUpgradeConfig& InventoryManager::MinionUpgrade() {
    InventoryManager& m = Require();
    if (!m.minionUpgrade) throw std::logic_error("inventory: no minion upgrade settings");
    return m.minionUpgrade->Value();
}

const dusk::EquipmentSettings& InventoryManager::EquipmentSettings() {
    InventoryManager& m = Require();
    if (!m.equipmentSettings) throw std::logic_error("inventory: no equipment settings");
    return m.equipmentSettings->Value();
}

const std::map<GeneratorType, int>& InventoryManager::FragmentsLookup() {
    return Require().fragmentsLookup;
}
const std::map<GeneratorType, int>& InventoryManager::CardsLookup() {
    return Require().cardsLookup;
}
const std::map<RaceType, std::vector<GeneratorType>>& InventoryManager::RaceLookup() {
    return Require().raceLookup;
}

int InventoryManager::CardsBagSize() {
    const InventoryManager& m = Require();
    return m.cardsBagSizeBase + m.cardsBagSizeGrowth * m.cardsBagLevel;
}
int InventoryManager::CardsBagUpgradeSize() {
    return CardsBagSize() + Require().cardsBagSizeGrowth;
}
int InventoryManager::CardsBagUpgradeCost() {
    const InventoryManager& m = Require();
    return m.cardsBagUpgradeCost * (m.cardsBagLevel + 1);
}
bool InventoryManager::CardsBagUpgradeMaxed() {
    const InventoryManager& m = Require();
    return m.cardsBagLevel >= m.cardsBagUpgradeMax;
}
int InventoryManager::FragmentsBagSize() { return Require().fragmentsBagSize; }

ItemDatabaseObject* InventoryManager::Database(dusk::ItemType type) {
    switch (type) {
        case ItemType::Necromancer:
            return NecromancerDatabase();
        case ItemType::MinionCard:
            return CardsDatabase();
        case ItemType::MinionFragment:
            return FragmentsDatabase();
        case ItemType::Equipment:
            return EquipmentDatabase();
        case ItemType::Misc:
            return MiscDatabase();
        case ItemType::Chest:
            return ChestsDatabase();
        default:
            return nullptr;
    }
}

BagObject* InventoryManager::Bag(dusk::ItemType type) {
    switch (type) {
        case ItemType::Necromancer:
            return NecromancerBag();
        case ItemType::MinionCard:
            return CardsBag();
        case ItemType::MinionFragment:
            return FragmentsBag();
        case ItemType::Equipment:
            return EquipmentBag();
        case ItemType::Misc:
            return MiscBag();
        case ItemType::Chest:
            return ChestsBag();
        default:
            return nullptr;
    }
}

int InventoryManager::FragmentsSummonRequirement(ItemRarity rarity) {
    const auto& list = Require().fragmentsSummonRequirements;
    const auto i = static_cast<int>(rarity);
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0;
}

float InventoryManager::FragmentsSummonRate(ItemRarity rarity) {
    const auto& list = Require().fragmentsSummonRates;
    const auto i = static_cast<int>(rarity) - 1;
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0.0f;
}

void InventoryManager::UpgradeCardsBagSize() {
    InventoryManager& m = Require();
    if (CardsBagUpgradeMaxed()) return;
    ++m.cardsBagLevel;
    m.UpdateBagSize();
    m.Save();
}

void InventoryManager::UpdateBagSize() {
    if (cardsBag) cardsBag->SetSize(CardsBagSize());
    if (fragmentsBag) fragmentsBag->SetSize(FragmentsBagSize());
}

// --- grants ------------------------------------------------------------------------------

bool InventoryManager::AddMisc(const MiscObject& itemObject, int amount, int rank, int level) {
    return Require().miscBag->AddItem(itemObject.CreateItem(rank, level), amount, false);
}

bool InventoryManager::AddFragments(GeneratorType type, int amount, int rank, int level) {
    InventoryManager& m = Require();
    auto it = m.fragmentsLookup.find(type);
    if (it == m.fragmentsLookup.end())
        throw std::out_of_range(
            fmt::format("inventory: no fragments of minion type {}", static_cast<int>(type)));
    const auto* fragment =
        dynamic_cast<const MinionFragmentObject*>(m.fragmentsDatabase->GetItem(it->second));
    return fragment && AddFragments(*fragment, amount, rank, level);
}

bool InventoryManager::AddFragments(const MinionFragmentObject& itemObject, int amount, int rank,
                                    int level) {
    return Require().fragmentsBag->AddItem(itemObject.CreateItem(rank, level), amount, false);
}

std::shared_ptr<Item> InventoryManager::AddCardRewardAndReturnItem(GeneratorType type, int rank,
                                                                   int level) {
    InventoryManager& m = Require();
    auto it = m.cardsLookup.find(type);
    if (it == m.cardsLookup.end())
        throw std::out_of_range(
            fmt::format("inventory: no card of minion type {}", static_cast<int>(type)));
    const auto* card = dynamic_cast<const MinionCardObject*>(m.cardsDatabase->GetItem(it->second));
    if (!card) return nullptr;
    auto item = card->CreateItem(rank, level);
    return m.minionRewardBag->AddItem(item, 1, false) ? item : nullptr;
}

bool InventoryManager::HasCard(GeneratorType type) {
    InventoryManager& m = Require();
    const auto it = m.cardsLookup.find(type);
    return it != m.cardsLookup.end() &&
           dynamic_cast<const MinionCardObject*>(m.cardsDatabase->GetItem(it->second));
}

bool InventoryManager::AddCardReward(GeneratorType type, int rank, int level) {
    return AddCardRewardAndReturnItem(type, rank, level) != nullptr;
}

bool InventoryManager::AddCard(GeneratorType type, int rank, int level) {
    if (!AddCardReward(type, rank, level)) return false;
    ProcessMinionRewardBag();
    return true;
}

std::shared_ptr<Item> InventoryManager::AddCardAndReturnItem(GeneratorType type, int rank,
                                                             int level) {
    auto item = AddCardRewardAndReturnItem(type, rank, level);
    if (item) {
        ProcessMinionRewardBag();
        QuickSave();
    }
    return item;
}

engine::Routine<bool> InventoryManager::AddCardReward(
    RaceType race, ItemRarity rarity, int rank, int level,
    std::optional<std::vector<float>> rarityRates) {
    const bool added = DrawCardReward(race, rarity, rank, level, std::move(rarityRates));
    co_await engine::NextFrame();
    co_return added;
}

bool InventoryManager::DrawCardReward(RaceType race, ItemRarity rarity, int rank, int level,
                                      std::optional<std::vector<float>> rarityRates) {
    InventoryManager& m = Require();
    const std::vector<float> rates = rarityRates ? *rarityRates : m.fragmentsSummonRates;
    auto list = m.raceLookup.find(race);
    const std::vector<GeneratorType> types =
        list != m.raceLookup.end() ? list->second : std::vector<GeneratorType>{};
    // Some minion of the race has this rarity and reaches the rank.
    const auto reaches = [&](int r) {
        return std::any_of(types.begin(), types.end(), [&](GeneratorType t) {
            const Minion minion = IMinionModels::Get().MinionData(t, rank, level);
            return static_cast<int>(minion.rarity) == r && minion.maxRank >= rank;
        });
    };

    std::optional<int> chosen;
    if (rarity != ItemRarity::Common) {
        chosen = static_cast<int>(rarity);
    } else {
        // Weighted draw without replacement until a rarity has cards: a rarity without them
        // passes its weight on to the others.
        std::vector<std::pair<int, float>> remaining;
        for (size_t k = 1; k <= rates.size(); ++k)
            remaining.emplace_back(static_cast<int>(k), rates[k - 1]);
        while (!remaining.empty() && !chosen) {
            float total = 0;
            for (const auto& [r, w] : remaining) total += w;
            const float draw = engine::Random::Range(0.0f, total);
            size_t pick = remaining.size() - 1;
            float running = 0;
            for (size_t i = 0; i < remaining.size(); ++i) {
                running += remaining[i].second;
                if (draw <= running) {
                    pick = i;
                    break;
                }
            }
            const int taken = remaining[pick].first;
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
            if (reaches(taken)) chosen = taken;
        }
        if (!chosen) {
            for (int r : {1, 2, 3, 4, 0})
                if (reaches(r)) {
                    chosen = r;
                    break;
                }
            engine::Log::Warning("card draw: no weighted rarity has a card of race {} at rank {}",
                                 static_cast<int>(race), rank);
        }
    }

    std::vector<GeneratorType> candidates;
    if (chosen)
        for (GeneratorType t : types) {
            const Minion minion = IMinionModels::Get().MinionData(t, 1, 1);
            if (static_cast<int>(minion.rarity) == *chosen && minion.Released())
                candidates.push_back(t);
        }
    std::optional<GeneratorType> type;
    if (!candidates.empty()) {
        type = candidates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
    } else {
        // An impossible draw gives the first released minion of the race, else of any race.
        const auto firstReleased = [](const std::vector<GeneratorType>& from) {
            std::optional<GeneratorType> found;
            for (GeneratorType t : from)
                if (IMinionModels::Get().MinionData(t, 1, 1).Released()) {
                    found = t;
                    break;
                }
            return found;
        };
        type = firstReleased(types);
        if (!type) type = firstReleased(m.raceLookup[RaceType::All]);
        engine::Log::Error("card draw: no released card of race {} and rarity {}; {}",
                           static_cast<int>(race), chosen ? *chosen : -1,
                           type
                               ? fmt::format("gave minion type {} instead", static_cast<int>(*type))
                               : std::string("no card given"));
    }
    return type && AddCardReward(*type, rank, level);
}

void InventoryManager::ProcessMinionRewardBag() {
    InventoryManager& m = Require();
    BagObject& reward = *m.minionRewardBag;
    const auto slots = reward.SlotList();
    std::vector<std::shared_ptr<dusk::BagSlot>> moved;
    m.heldRewards.clear();
    for (const auto& slot : slots) {
        if (!m.cardsBag->AddItem(slot->Item, slot->Amount, false)) {
            m.heldRewards[slot->ID] = slot->Amount;
            continue;
        }
        moved.push_back(slot);
        EventManager::ON_MINION_SUMMONED();
        const ItemObject* card = m.cardsDatabase->GetItem(slot->Item->Index);
        if (card && card->ItemRarity == ItemRarity::Legendary)
            EventManager::ON_MINION_SUMMONED_LEGENDARY();
    }
    if (moved.size() == slots.size()) {
        reward.Clear();
        return;
    }
    // The cards bag is full: what it refused waits in the reward bag.
    engine::Log::Warning("inventory: the cards bag is full; {} cards wait in the reward bag",
                         slots.size() - moved.size());
    for (const auto& slot : moved) reward.RemoveItem(slot->Item, slot->Amount, false);
}

bool InventoryManager::HasRewardsToShow() {
    InventoryManager* m = Instance();
    if (!m || !m->minionRewardBag || !m->cardsBag) return false;
    for (const auto& slot : m->minionRewardBag->Slots()) {
        const auto held = m->heldRewards.find(slot->ID);
        if (held == m->heldRewards.end() || slot->Amount > held->second ||
            m->cardsBag->CanAdd(*slot->Item))
            return true;
    }
    return false;
}

bool InventoryManager::RewardsWaitForRoom() {
    InventoryManager* m = Instance();
    if (!m || !m->minionRewardBag) return false;
    for (const auto& slot : m->minionRewardBag->Slots())
        if (m->heldRewards.contains(slot->ID)) return true;
    return false;
}

platform::Dictionary<CurrencyType, int> InventoryManager::ConvertTomes(double amount) {
    platform::Dictionary<CurrencyType, int> counts;
    for (int64_t i = 0; static_cast<double>(i) < amount; ++i)
        ++counts[kTomes[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(kTomes.size())))]];
    return counts;
}

void InventoryManager::AddCurrency(CurrencyType type, int amount) {
    if (type == CurrencyType::TomesRandom) {
        for (const auto& [tome, count] : ConvertTomes(amount)) AddCurrency(tome, count);
        return;
    }
    InventoryManager& m = Require();
    const MiscObject* holder = CurrencyHolder(m.miscDatabase.get(), type);
    if (!holder)
        throw std::runtime_error(
            fmt::format("inventory: no misc item holds currency {}", static_cast<int>(type)));
    m.miscBag->AddItem(holder->CreateItem(1, 1), amount, false);
}

void InventoryManager::AddEquipment(EquipmentType type, int rank, int amount) {
    InventoryManager& m = Require();
    const auto entries = EntriesAs<EquipmentObject>(m.equipmentDatabase.get(), "equipment");
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const EquipmentObject* e) { return e->EquipmentType == type; });
    if (it == entries.end())
        throw std::runtime_error(
            fmt::format("inventory: no equipment of slot {}", static_cast<int>(type)));
    auto item = (*it)->CreateItem(rank, 1);
    for (int i = 0; i < amount; ++i) m.equipmentBag->AddItem(item, 1, false);
}

void InventoryManager::AddPayoutChest(std::string_view payoutID, int amount) {
    InventoryManager& m = Require();
    const auto entries = EntriesAs<ChestObject>(m.chestsDatabase.get(), "chests");
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const ChestObject* c) { return c->PayoutID == payoutID; });
    if (it == entries.end())
        throw std::runtime_error(fmt::format("inventory: no chest with payout {}", payoutID));
    auto item = (*it)->CreateItem(1, 1);
    for (int i = 0; i < amount; ++i) m.chestsBag->AddItem(item, 1, false);
}

engine::Routine<> InventoryManager::OpenChest(const ChestObject& itemObject, int rank,
                                              std::optional<std::vector<float>> rates) {
    while (*openingChest) co_await engine::NextFrame();
    *openingChest = true;
    // Released however the opening ends: finished, failed or stopped with its behaviour.
    struct Release {
        ~Release() { *openingChest = false; }
    } release;

    std::vector<float> weights;
    if (rates)
        weights = *rates;
    else
        for (const RarityRate& r : itemObject.RarityRates) weights.push_back(r.Rate);

    int cards = 0;
    for (const GuaranteedCard& guaranteed : itemObject.GuaranteedCards)
        for (int i = 0; i < guaranteed.Amount; ++i) {
            if (guaranteed.MinionType == GeneratorType::None) {
                co_await AddCardReward(RaceType::All, guaranteed.Rarity, rank, 1, std::nullopt);
            } else {
                AddCardReward(guaranteed.MinionType, rank, 1);
                co_await engine::NextFrame();
            }
            TickRewardPopup();
            ++cards;
        }
    while (cards < itemObject.TotalCards) {
        co_await AddCardReward(RaceType::All, ItemRarity::Common, rank, 1, weights);
        TickRewardPopup();
        ++cards;
    }
}

void InventoryManager::QuickSave() { Require().Save(); }

void InventoryManager::DeleteAllBags() {
    InventoryManager& m = Require();
    if (m.cardsBag) m.cardsBag->OnItemsRemoved.Remove(&m, &InventoryManager::OnCardsRemoved);
    for (BagObject* bag :
         {m.necromancerBag.get(), m.cardsBag.get(), m.miscBag.get(), m.fragmentsBag.get(),
          m.chestsBag.get(), m.equipmentBag.get(), m.equippedBag.get(), m.teamBag.get(),
          m.endlessTeamBag.get(), m.tombsTeamBagEthereal.get(), m.tombsTeamBagSkeleton.get(),
          m.tombsTeamBagVampiric.get(), m.tombsTeamBagZombie.get(), m.oddsBag.get(),
          m.gachaOddsBag.get(), m.minionRewardBag.get(), m.selectionBag.get(),
          m.quickUpgradeBag.get(), m.tempBag.get()})
        if (bag) bag->Clear();
}

// --- BagCurrency --------------------------------------------------------------------------

std::shared_ptr<dusk::BagSlot> InventoryManager::BagCurrency::GetBagSlot(CurrencyType type) {
    InventoryManager* m = Instance();
    if (!m || !m->miscDatabase || !m->miscBag) return nullptr;
    const MiscObject* holder = CurrencyHolder(m->miscDatabase.get(), type);
    return holder ? m->miscBag->GetBagSlot(holder->ID) : nullptr;
}

void InventoryManager::BagCurrency::UpdateCurrencyType(CurrencyType type) {
    const uint64_t frame = engine::Time::frameCount();
    if (auto f = checkedFrame_.find(type); f != checkedFrame_.end() && f->second == frame) return;
    if (auto cached = slots_.find(type); cached != slots_.end()) {
        BagObject* bag = MiscBag();
        if (!bag || !bag->ContainsItem(*cached->second->Item)) slots_.erase(cached);
    }
    if (!slots_.contains(type))
        if (auto slot = GetBagSlot(type)) slots_[type] = std::move(slot);
    checkedFrame_[type] = frame;
}

std::shared_ptr<dusk::BagSlot> InventoryManager::BagCurrency::BagSlot(CurrencyType type) {
    UpdateCurrencyType(type);
    auto it = slots_.find(type);
    return it != slots_.end() ? it->second : nullptr;
}

int InventoryManager::BagCurrency::Amount(CurrencyType type) {
    auto slot = BagSlot(type);
    return slot ? slot->Amount : 0;
}

// --- persistence --------------------------------------------------------------------------

bool InventoryManager::ReadBagSettings(std::string_view json) {
    BagSettings next;
    if (!ReadChecked(json, next, kBagsRemoteKey)) return false;
    cardsBagSizeBase = next.cards.size;
    cardsBagSizeGrowth = next.cards.growth;
    cardsBagUpgradeCost = next.cards.cost;
    cardsBagUpgradeMax = next.cards.max;
    fragmentsBagSize = next.fragments.size;
    fragmentsSummonRequirements = next.fragments.summonRequirements;
    fragmentsSummonRates = next.fragments.summonRates;
    return true;
}

std::string InventoryManager::RemoteValue(std::string_view key) const {
    // Before any fetch has completed there are no remote values: the defaults apply.
    const auto config = platform::RemoteConfigService::Instance().appConfig();
    return config ? config->GetJson(key, "{}") : "{}";
}

std::vector<BagObject*> InventoryManager::SavedBags() const {
    std::vector<BagObject*> bags;
    for (const auto* bag :
         {&cardsBag, &chestsBag, &equipmentBag, &equippedBag, &fragmentsBag, &minionRewardBag,
          &miscBag, &necromancerBag, &quickUpgradeBag, &teamBag, &endlessTeamBag,
          &tombsTeamBagSkeleton, &tombsTeamBagEthereal, &tombsTeamBagVampiric, &tombsTeamBagZombie})
        if (BagObject* b = bag->get()) bags.push_back(b);
    return bags;
}

std::shared_ptr<InventorySaveFile> InventoryManager::CreateSaveData() {
    auto save = std::make_shared<InventorySaveFile>();
    save->CardsBagLevel = cardsBagLevel;
    for (BagObject* bag : SavedBags()) {
        if (!save->Bags.emplace(bag->SavePath, bag->Container).second)
            throw std::logic_error("inventory: two saved bags share the path " + bag->SavePath);
    }
    return save;
}

void InventoryManager::LoadSaveData(std::shared_ptr<InventorySaveFile> save) {
    ReadBagSettings(RemoteValue(kBagsRemoteKey));
    if (!save) return;
    // Child bags first: a parent re-points its children's items when it loads.
    for (BagObject* bag :
         {equippedBag.get(), teamBag.get(), endlessTeamBag.get(), tombsTeamBagSkeleton.get(),
          tombsTeamBagEthereal.get(), tombsTeamBagVampiric.get(), tombsTeamBagZombie.get(),
          cardsBag.get(), chestsBag.get(), equipmentBag.get(), fragmentsBag.get(),
          minionRewardBag.get(), miscBag.get(), necromancerBag.get(), quickUpgradeBag.get()}) {
        if (!bag) continue;
        auto stored = save->Bags.find(bag->SavePath);
        if (stored == save->Bags.end()) continue;
        // One damaged bag must not keep the others from loading.
        try {
            bag->Load(stored->second);
        } catch (const std::exception& e) {
            engine::Log::Error("inventory: bag {} did not load fully: {}", bag->name, e.what());
        }
    }
    cardsBagLevel = save->CardsBagLevel;
    // Loading a bag raises no change: the worn gear's bonuses are read once here, so the first
    // battle, the cards' power and the armory already count them.
    battle::EquipmentModifiers::Refresh();
}

engine::Routine<> InventoryManager::Initialize(bool loadedSaveFile) {
    fragmentsLookup.clear();
    const auto* fragments = fragmentsBag ? fragmentsBag->Database.get() : nullptr;
    for (const MinionFragmentObject* f : EntriesAs<MinionFragmentObject>(fragments, "fragments"))
        if (f->GeneratorType != GeneratorType::None) fragmentsLookup[f->GeneratorType] = f->Index;

    raceLookup.clear();
    for (int r = 0; r <= static_cast<int>(RaceType::Vampiric); ++r)
        raceLookup[static_cast<RaceType>(r)] = {};

    cardsLookup.clear();
    const auto* cards = cardsBag ? cardsBag->Database.get() : nullptr;
    for (const MinionCardObject* card : EntriesAs<MinionCardObject>(cards, "cards")) {
        if (!cardsLookup.emplace(card->GeneratorType, card->Index).second)
            throw std::logic_error(fmt::format("inventory: two cards of minion type {}",
                                               static_cast<int>(card->GeneratorType)));
        if (card->GeneratorType == GeneratorType::None) continue;
        const RaceType race = IMinionModels::Get().MinionData(card->GeneratorType, 1, 1).race;
        raceLookup[race].push_back(card->GeneratorType);
        raceLookup[RaceType::All].push_back(card->GeneratorType);
    }

    // Only a first run: a saved player who emptied the bag is not handed another.
    if (!loadedSaveFile && starterBag && starterItemObject && starterBag->Count() == 0) {
        auto item = starterItemObject->CreateItem(1, 1);
        starterBag->AddItem(item, 1, false);
        // The first card also fills the two teams, so the first stage can be started.
        if (starterBag == cardsBag)
            for (BagObject* team : {teamBag.get(), endlessTeamBag.get()})
                if (team && team->Count() == 0) team->AddItem(item, 1, false);
    }

    if (necromancerBag && necromancerBag->Count() == 0) {
        const ItemObject* necromancer = necromancerDatabase->GetItem(0);
        if (!necromancer) throw std::logic_error("inventory: no necromancer definition");
        auto item = necromancer->CreateItem(1, 1);
        item->ID = "battle-necromancer";
        necromancerBag->AddItem(item, 1, false);
    }

    StartRoutine(QuickUpgradeSwitches());
    UpdateBagSize();
    co_await engine::NextFrame();
}

engine::Routine<> InventoryManager::QuickUpgradeSwitches() {
    if (!DateTimeManager::IsReady())
        co_await engine::Until([] { return DateTimeManager::IsReady(); });
    for (GeneratorType type : MinionTypes()) {
        auto it = cardsLookup.find(type);
        if (it == cardsLookup.end())
            throw std::out_of_range(
                fmt::format("inventory: no card of minion type {}", static_cast<int>(type)));
        const ItemObject* card = cardsDatabase->GetItem(it->second);
        if (IMinionModels::Get().MinionData(type, 1, 1).Released()) {
            if (!quickUpgradeBag->Exists(it->second))
                quickUpgradeBag->AddItem(card->CreateItem(0, 0),
                                         card->ItemRarity < ItemRarity::Epic ? 1 : 0, false);
            continue;
        }
        for (const auto& item : quickUpgradeBag->Items())
            if (item->Index == it->second) {
                quickUpgradeBag->RemoveItem(item, 1, false);
                break;
            }
    }
}

// --- life cycle ---------------------------------------------------------------------------

void InventoryManager::UseAuthoredAssets() {
    const std::string bags = "Inventory/Bags/";
    const std::pair<engine::Ref<BagObject>*, const char*> bagAssets[] = {
        {&necromancerBag, "NecromancerBag"},
        {&cardsBag, "CardsBag"},
        {&miscBag, "MiscBag"},
        {&fragmentsBag, "FragmentsBag"},
        {&chestsBag, "ChestsBag"},
        {&equipmentBag, "EquipmentBag"},
        {&equippedBag, "EquippedBag"},
        {&teamBag, "TeamBag"},
        {&endlessTeamBag, "EndlessTeamBag"},
        {&tombsTeamBagSkeleton, "TombsTeamBagSkeleton"},
        {&tombsTeamBagVampiric, "TombsTeamBagVampiric"},
        {&tombsTeamBagEthereal, "TombsTeamBagEthereal"},
        {&tombsTeamBagZombie, "TombsTeamBagZombie"},
        {&minionRewardBag, "MinionRewardBag"},
        {&quickUpgradeBag, "QuickUpgradeBag"},
        {&oddsBag, "OddsBag"},
        {&gachaOddsBag, "GachaOddsBag"},
        {&selectionBag, "SelectionBag"},
        {&tempBag, "TempBag"},
    };
    for (const auto& [ref, name] : bagAssets) LoadUnset(*ref, bags + name);
    const std::string databases = "Inventory/Databases/";
    const std::pair<engine::Ref<ItemDatabaseObject>*, const char*> databaseAssets[] = {
        {&necromancerDatabase, "Necromancer"},
        {&cardsDatabase, "Cards"},
        {&miscDatabase, "Misc"},
        {&fragmentsDatabase, "Fragments"},
        {&chestsDatabase, "Chests"},
        {&equipmentDatabase, "Equipment"},
    };
    for (const auto& [ref, name] : databaseAssets) LoadUnset(*ref, databases + name);
    LoadUnset(minionUpgrade, "Config/MinionUpgradeConfigReference");
    LoadUnset(equipmentSettings, "Config/EquipmentSettingsReference");
}

void InventoryManager::OnCreate() {
    PersistantManager::OnCreate();
    UseAuthoredAssets();
}

void InventoryManager::OnSaveEvent(const EventSender& /*sender*/) { Save(); }

void InventoryManager::OnBagChanged(BagObject& /*bag*/, const BagObject::ItemsEventArgs* /*args*/) {
    Save();
}

void InventoryManager::OnCardsRemoved(BagObject& /*bag*/, const BagObject::ItemsEventArgs* args) {
    if (!args || !args->Item) return;
    RefundLevelUpgrades(*args->Item, args->Amount);
}

void InventoryManager::RefundLevelUpgrades(const Item& card, int amount) {
    const Minion minion = IMinionModels::Get().MinionData(card);
    for (const auto& [currency, cost] : MinionUpgrade().CumulatedLevelUpgradeCost(minion))
        IdleManager::AddCurrencyWithAnimation(currency, cost * amount);
}

namespace {
std::array<EventManager::Event*, 8> SaveEvents() {
    return {&EventManager::NECROMANCER_RANK_INCREASED,
            &EventManager::NECROMANCER_LEVEL_INCREASED,
            &EventManager::MINION_LOCKED,
            &EventManager::ITEM_SEEN,
            &EventManager::MINION_RANK_INCREASED,
            &EventManager::MINION_LEVEL_INCREASED,
            &EventManager::EQUIPMENT_RANK_INCREASED,
            &EventManager::EQUIPMENT_REROLLED};
}
}  // namespace

void InventoryManager::OnEnable() {
    for (BagObject* bag : SavedBags())
        bag->OnItemsChanged.Add(this, &InventoryManager::OnBagChanged);
    for (EventManager::Event* e : SaveEvents()) e->Add(this, &InventoryManager::OnSaveEvent);
    if (cardsBag) cardsBag->OnItemsRemoved.Add(this, &InventoryManager::OnCardsRemoved);
}

void InventoryManager::OnDisable() {
    for (BagObject* bag : SavedBags())
        bag->OnItemsChanged.Remove(this, &InventoryManager::OnBagChanged);
    for (EventManager::Event* e : SaveEvents()) e->Remove(this, &InventoryManager::OnSaveEvent);
    if (cardsBag) cardsBag->OnItemsRemoved.Remove(this, &InventoryManager::OnCardsRemoved);
}

// --- the inventory the economy reaches ------------------------------------------------------

namespace {
// Forwards to the statics. It registers when the program starts, so the economy's calls do
// what calling the manager did, also while no manager exists.
class EconomyInventory final : public IInventory {
  public:
    EconomyInventory() { Register(this); }

    bool IsReady() override { return InventoryManager::IsReady(); }
    int CurrencyAmount(CurrencyType type) override {
        InventoryManager::BagCurrency* bag = InventoryManager::MiscBagCurrency();
        return bag ? bag->Amount(type) : 0;
    }
    void AddCurrency(CurrencyType type, int amount) override {
        InventoryManager::AddCurrency(type, amount);
    }
    platform::Dictionary<CurrencyType, int> ConvertTomes(double amount) override {
        return InventoryManager::ConvertTomes(amount);
    }
    bool AddCard(GeneratorType type) override {
        return InventoryManager::Instance() &&
               InventoryManager::AddCardAndReturnItem(type, 1, 1) != nullptr;
    }
};

EconomyInventory economyInventory;

// The grimoire's portraits: the minion cards of the database it names.
class GrimoirePortraits final : public IMinionPortraits {
  public:
    GrimoirePortraits() { Register(this); }

    engine::Ref<ItemDatabaseObject> LoadDatabase(std::string_view name) override {
        return &engine::Resources::Load<ItemDatabaseObject>(name);
    }
    std::optional<std::string> Portrait(const ItemDatabaseObject& database,
                                        GeneratorType type) override {
        for (const auto& item : database.Items) {
            const auto* card = dynamic_cast<const MinionCardObject*>(item.get());
            if (!card) {
                if (item) engine::Log::Warning("TalentManager: {} is no minion card", item->name);
                continue;
            }
            if (card->GeneratorType == type) return card->ItemSprite;
        }
        return std::nullopt;
    }
};

GrimoirePortraits grimoirePortraits;
}  // namespace

}  // namespace dusk
