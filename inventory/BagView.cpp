#include "inventory/BagView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "inventory/BagItemButton.h"
#include "inventory/BagSlot.h"
#include "inventory/MinionBaseValuesReference.h"

namespace dusk {

ItemDatabaseObject* BagView::Database() const { return Bag ? Bag->Database.get() : nullptr; }

void BagView::SetMinionBase(MinionBaseValuesReference* values) {
    Set(filter_.MinionBase, engine::Ref<MinionBaseValuesReference>(values));
}

void BagView::SetBag(BagObject* bag) {
    Bag = bag;
    if (isActiveAndEnabled()) Watch(bag);
    DropCache();
}

void BagView::Watch(BagObject* bag) {
    if (BagObject* old = watched_.get()) old->OnItemsChanged.Remove(this, &BagView::OnBagChanged);
    watched_ = bag;
    if (bag) bag->OnItemsChanged.Add(this, &BagView::OnBagChanged);
}

void BagView::OnBagChanged(BagObject&, const BagObject::ItemsEventArgs*) { DropCache(); }

const std::vector<std::shared_ptr<BagSlot>>& BagView::FilteredItems() {
    if (!cache_) {
        cache_.emplace();
        if (Bag) {
            const ItemDatabaseObject* database = Database();
            for (const auto& slot : Bag->Container.Items)
                if (slot && !(SkipPlaceholders && slot->IsPlaceholder()) &&
                    filter_.Passes(*slot, database))
                    cache_->push_back(slot);
        }
    }
    return *cache_;
}

void BagView::OnTick() {
    if (!Bag) return;
    const std::vector<std::shared_ptr<BagSlot>>& slots = FilteredItems();
    const size_t count = slots.size();
    // Never past the tiles that exist: the upkeep may still be catching up.
    const size_t children = object().childCount();
    for (size_t j = 0; j < count && j < BagItemButtons.size(); ++j) {
        if (j + static_cast<size_t>(std::max(skipCells, 0)) >= children) break;
        if (BagItemButton* tile = BagItemButtons[j].get())
            tile->Slot = slots[ReverseSorting ? count - 1 - j : j];
    }
}

int BagView::WantedTiles() {
    const int wanted = static_cast<int>(FilteredItems().size()) + std::max(skipCells, 0);
    return maxTiles > 0 ? std::min(wanted, maxTiles) : wanted;
}

engine::Routine<> BagView::TileUpkeep() {
    for (;;) {
        while (!Bag) co_await engine::NextFrame();
        const auto wanted = [this] { return WantedTiles(); };
        int made = 0;
        while (Bag && TileCount < wanted()) {
            engine::SceneObject& tile = engine::Prefabs::Instantiate(ItemTemplate, &object());
            BagItemButtons.emplace_back(tile.GetComponent<BagItemButton>());
            ++TileCount;
            if (++made % kTilesPerFrame == 0) co_await engine::NextFrame();
        }
        int destroyed = 0;
        while (Bag && wanted() < TileCount && TileCount > 0) {
            const auto last = static_cast<size_t>(TileCount - 1);
            if (last < object().childCount()) engine::Engine::Destroy(object().child(last));
            if (last < BagItemButtons.size())
                BagItemButtons.erase(BagItemButtons.begin() + static_cast<std::ptrdiff_t>(last));
            --TileCount;
            if (++destroyed % kTilesPerFrame == 0) co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
    }
}

void BagView::OnEnable() {
    if (Bag) Watch(Bag.get());
    StartRoutine(TileUpkeep(), "TileUpkeep");
}

void BagView::ResetRaceAndRarity() {
    filter_.Zombie = filter_.Skeletal = filter_.Ethereal = filter_.Vampiric = true;
    filter_.Common = filter_.Uncommon = filter_.Rare = filter_.Epic = filter_.Legendary = true;
}

void BagView::DestroyTiles() {
    for (engine::SceneObject* child : object().children()) engine::Engine::Destroy(*child);
    TileCount = 0;
}

void BagView::OnDisable() {
    Watch(nullptr);
    StopRoutine("TileUpkeep");
    if (ClearOnDisable) {
        DestroyTiles();
        ResetRaceAndRarity();
        BagItemButtons.clear();
    }
    filter_.ExcludeID.clear();
    filter_.Rank = 0;
    filter_.MinionType = GeneratorType::None;
    DropCache();
}

void BagView::OnStart() {
    if (!ClearOnStart) return;
    DestroyTiles();
    ResetRaceAndRarity();
    filter_.ExcludeID.clear();
    filter_.Rank = 0;
    filter_.MinionType = GeneratorType::None;
    DropCache();
}

void BagView::OnDestroy() { Watch(nullptr); }

}  // namespace dusk
