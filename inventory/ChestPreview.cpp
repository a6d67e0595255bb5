/*
 * Turns a chest and its slot into preview tiles made from prefabs, and refills a bag with the
 * cards a draw can give. Show only adds tiles, so the holders have to be emptied with Clear before
 * a second Show or the earlier tiles stay. The FillOdds overloads build on each other: the chest's
 * rarity becomes a filter, the rank check is wrapped around it, and the overload taking a bag
 * walks the cards database.
 */
#include "inventory/ChestPreview.h"

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/ChestObject.h"
#include "inventory/IMinionModels.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/Minion.h"
#include "inventory/MinionCardObject.h"
#include "inventory/PreviewChestButton.h"
#include "inventory/PreviewMinionChestButton.h"

namespace dusk {

using engine::SceneObject;

namespace {

template <class T>
T* Tile(const std::string& prefab, SceneObject* holder, std::shared_ptr<BagSlot> slot) {
    // Null comes back without a holder or prefab name, and also when the new object has no T; in
    // that last case the object stays under the holder with no slot set.
    if (!holder || prefab.empty()) return nullptr;
    SceneObject& tile = engine::Prefabs::Instantiate(prefab, holder);
    T* button = tile.GetComponent<T>();
    if (button) button->Slot = std::move(slot);
    return button;
}

}  // namespace

void ChestPreview::Show(const ChestObject& chest, const std::shared_ptr<BagSlot>& slot,
                        const Holders& at, const std::string& chestTemplate,
                        const std::string& cardTemplate) {
    if (!slot || !slot->Item) return;
    const Item& item = *slot->Item;
    Tile<BagItemButton>(chestTemplate, at.preview, slot);

    ItemDatabaseObject* cards = InventoryManager::CardsDatabase();
    const auto placeholder =
        cards ? std::dynamic_pointer_cast<MinionCardObject>(cards->Fallback) : nullptr;
    const auto card = [&](std::shared_ptr<Item> shown, int amount, SceneObject* holder,
                          ItemRarity rarity) {
        auto* tile = Tile<PreviewMinionChestButton>(
            cardTemplate, holder, std::make_shared<BagSlot>(shown->ID, shown, amount));
        if (!tile) return;
        // An EmptySlot set in the template wins over the database's fallback card. The placeholder
        // is null when there is no cards database or its Fallback is not a MinionCardObject.
        if (!tile->EmptySlot) tile->EmptySlot = placeholder;
        tile->Rarity = rarity;
    };
    card(std::make_shared<Item>("", -1, item.Rank, item.Level), chest.TotalCards, at.content,
         ItemRarity::Common);
    if (at.guaranteed) at.guaranteed->SetActive(!chest.GuaranteedCards.empty());
    for (const GuaranteedCard& g : chest.GuaranteedCards) {
        if (g.MinionType == GeneratorType::None) {
            card(std::make_shared<Item>("", -1, item.Rank, item.Level), g.Amount, at.guaranteed,
                 g.Rarity);
            continue;
        }
        // A set minion is resolved in two steps, from type to the lookup's value and from that to
        // the definition. The tile then uses rank 1 and level 1, not the chest's.
        const auto& lookup = InventoryManager::CardsLookup();
        const auto found = lookup.find(g.MinionType);
        const ItemObject* def =
            found != lookup.end() && cards ? cards->GetItem(found->second) : nullptr;
        if (def) card(def->CreateItem(1, 1), 1, at.guaranteed, def->ItemRarity);
    }
}

void ChestPreview::Clear(SceneObject* holder, std::string_view keep) {
    if (!holder) return;
    for (SceneObject* child : holder->children())
        if (keep.empty() || child->name != keep) engine::Engine::Destroy(*child);
}

void ChestPreview::FillOdds(int rank, int level, const Keep& keep) {
    BagObject* odds = InventoryManager::OddsBag();
    if (!odds) return;
    // With rank 3, a minion whose maxRank is 2 is left out before keep is asked. Holding keep by
    // reference is enough because the filter is used only during this call.
    FillOdds(*odds, rank, level, [rank, &keep](const MinionCardObject& card, const Minion& minion) {
        return minion.maxRank >= rank && keep(card, minion);
    });
}

void ChestPreview::FillOdds(BagObject& odds, int rank, int level, const Keep& keep) {
    ItemDatabaseObject* cards = InventoryManager::CardsDatabase();
    // Leaving before Clear means that without a cards database the bag keeps what it held.
    if (!cards) return;
    odds.Clear();
    for (const auto& entry : cards->Items) {
        const auto* card = dynamic_cast<const MinionCardObject*>(entry.get());
        if (!card || card->GeneratorType == GeneratorType::None) continue;
        const Minion minion = IMinionModels::Get().MinionData(card->GeneratorType, rank, level);
        if (minion.Released() && keep(*card, minion))
            odds.AddItem(card->CreateItem(rank, level), 1, false);
    }
}

void ChestPreview::FillOdds(const ChestObject& chest, int rank, int level) {
    const ItemRarity only = chest.ItemRarity;
    FillOdds(rank, level, [only](const MinionCardObject& card, const Minion&) {
        return only == ItemRarity::Common || only == card.ItemRarity;
    });
}

void ChestPreview::ClearOdds() {
    if (BagObject* odds = InventoryManager::OddsBag()) odds->Clear();
}

}  // namespace dusk
