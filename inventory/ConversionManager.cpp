/*
 * Turns levels and tiers into staged items by threshold rules. ReadRules resolves the JSON into
 * three rule lists; OnStart launches Convert, which polls until the managers are ready, empties
 * the staging bags and runs the three passes. The lists must be filled before that wait ends,
 * since a pass over an empty list stages nothing. Level and tier rules add up, while for equipment
 * one rule per slot counts.
 */
#include "inventory/ConversionManager.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/IGenerator.h"
#include "economy/IdleManager.h"
#include "economy/LevelManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "inventory/BagObject.h"
#include "inventory/CharacterController.h"
#include "inventory/EquipmentObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "platform/FormatError.h"

namespace dusk {

namespace {

using Definition = ConversionManager::ConversionDefinition;
using ItemDefinition = Definition::ItemDefinition;

// Returns null when no database is named, which suits rules that find their item another way:
// equipment rules and Specific minion grants. Once a database is named, the item must resolve: an
// index out of range, an unknown name, an empty entry or neither key throws. "Index" wins when
// both keys are given.
ItemObject* NamedItem(const nlohmann::json& item) {
    const std::string database = item.value("Database", "");
    if (database.empty()) return nullptr;
    auto& db = engine::Resources::Load<ItemDatabaseObject>(database);
    ItemObject* found = nullptr;
    if (item.contains("Index")) {
        const int index = item["Index"].get<int>();
        if (index >= 0 && index < static_cast<int>(db.Items.size())) found = db.Items[index].get();
    } else if (item.contains("Item")) {
        found = db.Find(item["Item"].get<std::string>());
    }
    if (!found)
        throw platform::FormatError("conversion rules: " + database + " holds no item " +
                                    item.dump());
    return found;
}

std::vector<Definition> ReadList(const nlohmann::json& root, const char* key) {
    std::vector<Definition> out;
    // A missing key means no rules of that kind, not an error.
    if (!root.contains(key)) return out;
    for (const auto& d : root[key]) {
        Definition def;
        def.Requirement = d.value("Requirement", 0);
        for (const auto& i : d.value("Items", nlohmann::json::array())) {
            ItemDefinition item;
            // Any text other than "Unspecific" counts as Specific.
            item.ItemType = i.value("ItemType", "Specific") == "Unspecific"
                                ? ItemDefinition::Type::Unspecific
                                : ItemDefinition::Type::Specific;
            item.ItemObject = NamedItem(i);
            item.Amount = i.value("Amount", 1);
            item.Rank = i.value("Rank", 1);
            def.Items.push_back(item);
        }
        out.push_back(std::move(def));
    }
    return out;
}

void Stage(BagObject* bag, const ItemObject* definition, const ItemDefinition& item) {
    // A null definition is an accepted input: Fragment returns one for a type without a fragment,
    // and a rule may name no item.
    if (!bag || !definition) return;
    bag->AddItem(definition->CreateItem(item.Rank, 1), item.Amount, false);
}

// The fragment of a minion type; null, with a warning, for a type without one (None, the
// battle necromancer, a type the lookup lacks), so the rest of the conversion still runs.
const ItemObject* Fragment(GeneratorType type) {
    const auto& lookup = InventoryManager::FragmentsLookup();
    const auto it = lookup.find(type);
    ItemDatabaseObject* db = InventoryManager::FragmentsDatabase();
    // The lookup holds a position in the database's item list, so it is range-checked before it is
    // used as an index.
    if (it == lookup.end() || !db || it->second < 0 ||
        it->second >= static_cast<int>(db->Items.size()) || !db->Items[it->second]) {
        engine::Log::Warning("ConversionManager: no fragment for minion type {}; skipped",
                             static_cast<int>(type));
        return nullptr;
    }
    return db->Items[it->second].get();
}

}  // namespace

void ConversionManager::ReadRules(std::string_view json) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        // The lists are assigned only after parsing, so malformed JSON leaves the earlier rules in
        // place.
        throw platform::FormatError(std::string("conversion rules: ") + e.what());
    }
    LevelConversions = ReadList(root, "LevelConversions");
    TierConversions = ReadList(root, "TierConversions");
    EquipmentConversions = ReadList(root, "EquipmentConversions");
}

void ConversionManager::OnStart() { StartRoutine(Convert()); }

engine::Routine<> ConversionManager::Convert() {
    // Checked again every frame; the passes read levels, tiers and databases straight from these
    // managers.
    while (!LevelManager::IsReady() || !IdleManager::IsReady() || !CharacterController::IsReady() ||
           !InventoryManager::IsReady())
        co_await engine::NextFrame();
    // The staging bags outlive the scene: a second load before the close would stage twice.
    for (BagObject* bag : {FragmentsBag.get(), MiscBag.get(), EquipmentBag.get()})
        if (bag) bag->Clear();
    StageLevels();
    StageTiers();
    StageEquipment();
}

// Each level rule is tested against the necromancer and then against each generator, and every
// match stages its own amount. With requirements 5 and 10, a minion at level 12 earns both.
void ConversionManager::StageLevels() {
    const int necromancer = LevelManager::Necromancer();
    for (const Definition& d : LevelConversions)
        for (const ItemDefinition& i : d.Items) {
            // Level 1 earns the necromancer nothing, even under a requirement of 0 or 1. This
            // branch ignores ItemType and uses the rule's own item, so a rule without one adds
            // nothing here.
            if (necromancer >= d.Requirement && necromancer != 1)
                Stage(FragmentsBag.get(), i.ItemObject.get(), i);
            for (const auto& g : IdleManager::GeneratorsList()) {
                // Minions have no level 1 exception: a requirement of 1 already matches a minion
                // at level 1.
                if (!g || LevelManager::Minion(g->Type()) < d.Requirement) continue;
                // Specific swaps the rule's item for the fragment of this generator's type;
                // Unspecific gives the same item for whichever minion qualifies.
                const ItemObject* item = i.ItemType == ItemDefinition::Type::Specific
                                             ? Fragment(g->Type())
                                             : i.ItemObject.get();
                Stage(FragmentsBag.get(), item, i);
            }
        }
}

// Grants add up per generator and per rule: three generators that meet a rule with Amount 4 stage
// 12 in total. ItemType is not consulted, so a tier rule has to name its item.
void ConversionManager::StageTiers() {
    for (const Definition& d : TierConversions)
        for (const ItemDefinition& i : d.Items)
            for (const auto& g : IdleManager::GeneratorsList()) {
                if (!g || g->Type() == GeneratorType::None ||
                    g->Type() == GeneratorType::BattleNecromancer || g->Tier() < d.Requirement)
                    continue;
                Stage(MiscBag.get(), i.ItemObject.get(), i);
            }
}

// Works in two steps: choose one grant per slot from the rules, then find a piece of that slot's
// type in the equipment database.
void ConversionManager::StageEquipment() {
    constexpr std::array<EquipmentType, 4> kSlots = {EquipmentType::Head, EquipmentType::Body,
                                                     EquipmentType::Staff, EquipmentType::OffHand};
    // An amount of 0 marks a slot that no rule matched, and the staging loop skips it.
    struct Grant {
        int amount = 0, rank = 0;
    };
    // Rules name no slot, so each is tested against all four. They must be listed by rising
    // requirement: at tier 5, requirement 2 with rank 3 followed by requirement 5 with rank 6
    // gives rank 6, while the reverse order gives rank 3.
    std::array<Grant, 4> grants{};
    // The last matching rule wins per slot; nothing adds up.
    for (const Definition& d : EquipmentConversions)
        for (const ItemDefinition& i : d.Items)
            for (size_t s = 0; s < kSlots.size(); ++s)
                if (CharacterController::Tier(kSlots[s]) >= d.Requirement)
                    grants[s] = {i.Amount, i.Rank};
    ItemDatabaseObject* db = InventoryManager::EquipmentDatabase();
    if (!db) return;
    for (size_t s = 0; s < kSlots.size(); ++s) {
        if (grants[s].amount < 1) continue;
        for (const auto& definition : db->Items) {
            // The rule's own item is not used. The first database entry of the slot's type is
            // granted, so the order of the database decides which piece that is.
            const auto* piece = dynamic_cast<const EquipmentObject*>(definition.get());
            if (!piece || piece->EquipmentType != kSlots[s]) continue;
            if (BagObject* bag = EquipmentBag.get())
                bag->AddItem(piece->CreateItem(grants[s].rank, 1), grants[s].amount, false);
            // Without this stop, every piece of the slot's type would be staged.
            break;
        }
    }
}

}  // namespace dusk
