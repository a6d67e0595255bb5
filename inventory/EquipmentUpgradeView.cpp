/*
 * Raises the rank of one equipment item, paid for with fodder pieces and owned dust. SetData takes
 * the item, UpdateView works out the rank the offered dust reaches and redraws, and Upgrade takes
 * the payment and applies that rank. Changes to the fodder bag, the dust bag and the dust button
 * lead back to UpdateView while the view is enabled. _upgradeRank is therefore a derived value
 * that can move whenever one of these reports a change.
 */
#include "inventory/EquipmentUpgradeView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/config/EquipmentDustConfigReference.h"
#include "core/events/EventManager.h"
#include "core/types/CurrencyType.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "inventory/BagSlot.h"
#include "inventory/EquipmentDustButton.h"
#include "inventory/EquipmentObject.h"
#include "inventory/EquipmentView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/PreviewEquipmentButton.h"

namespace dusk {

namespace {

void SetShown(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

// The view's own reference wins; otherwise the config is loaded by its resource path.
const EquipmentDustConfig& EquipmentUpgradeView::DustConfig() const {
    if (const EquipmentDustConfigReference* c = dustConfig.get()) return c->Value();
    return engine::Resources::Load<EquipmentDustConfigReference>(
               "Config/EquipmentDustConfigReference")
        .Value();
}

// The price from the item's present rank to the previewed one, or 0 without an item.
int EquipmentUpgradeView::AccumulatedCost() const {
    return _item ? DustConfig().Cost(_item->Rank, _upgradeRank) : 0;
}

int EquipmentUpgradeView::NextAccumulatedCost() const {
    return _item ? DustConfig().Cost(_item->Rank, _upgradeRank + 1) : 0;
}

int EquipmentUpgradeView::FodderDust() const {
    const BagObject* fodder = fodderBag.get();
    const EquipmentDustConfig& config = DustConfig();
    if (!fodder || config.UpgradeCosts.empty()) return 0;
    int sum = 0;
    for (const auto& item : fodder->Items())
        if (item) sum += config.Value(item->Rank);
    return sum;
}

int EquipmentUpgradeView::OwnedDust() const {
    const auto slot = InventoryManager::BagCurrency::GetBagSlot(CurrencyType::Dust);
    return slot ? slot->Amount : 0;
}

int EquipmentUpgradeView::DustUsed() const {
    return FodderDust() + (dustButton ? dustButton->AmountInt() : 0);
}

// The highest rank equals the number of upgrade costs: with 25 entries, rank 25 is the last.
bool EquipmentUpgradeView::UpgradeIsMaxRank() const {
    return _upgradeRank >= static_cast<int>(DustConfig().UpgradeCosts.size());
}

bool EquipmentUpgradeView::UpgradeMaxed() const {
    // The rank alone is not enough: the dust may have fallen since the preview was computed, so
    // the payment is compared again.
    return UpgradeIsMaxRank() && DustUsed() >= AccumulatedCost();
}

bool EquipmentUpgradeView::ItemMaxed() const {
    return _item && _item->Rank >= static_cast<int>(DustConfig().UpgradeCosts.size());
}

BagObject* EquipmentUpgradeView::EquipmentBag() const {
    return equipmentBag ? equipmentBag.get() : InventoryManager::EquipmentBag();
}

BagObject* EquipmentUpgradeView::DustBag() const {
    return dustBag ? dustBag.get() : InventoryManager::MiscBag();
}

const EquipmentObject* EquipmentUpgradeView::ItemObject() const {
    const ItemDatabaseObject* db =
        database ? database.get() : InventoryManager::EquipmentDatabase();
    // Null without a database or item, and also when the definition found is not an
    // EquipmentObject.
    return db && _item ? dynamic_cast<const EquipmentObject*>(db->GetItem(_item->Index)) : nullptr;
}

int EquipmentUpgradeView::UpgradeCost(int rank) const {
    const EquipmentDustConfig& config = DustConfig();
    return config.UpgradeCosts.empty() ? 0 : config.Cost(rank);
}

void EquipmentUpgradeView::SetData(std::shared_ptr<dusk::Item> item) {
    // A null item is ignored and the current one stays.
    if (!item) return;
    _item = std::move(item);
    if (PreviewEquipmentButton* current = currentPreview.get())
        current->Slot = std::make_shared<BagSlot>(_item->ID, _item, 1);
    // Excluding the item's own ID keeps it from being offered as its own fodder.
    if (InventoryPooledDataProvider* list = fodderDataProvider.get()) list->SetExcludeID(_item->ID);
    if (EquipmentDustButton* dust = dustButton.get()) dust->SetOwnedDust(OwnedDust());
    // SetOwnedDust already leads here through AmountChanged when the view is listening; this call
    // covers a view that is not, or that has no dust button.
    UpdateView();
}

void EquipmentUpgradeView::SetDataFromEditor() {
    // Fetches the item again by its ID, so the view continues with the object the bag holds.
    if (BagObject* bag = EquipmentBag(); bag && _item) SetData(bag->GetItem(_item->ID));
}

// Caps the rank, then builds a separate item to show it, so previewing never alters _item. An item
// must be set, because its picture is copied.
void EquipmentUpgradeView::SetUpgradeRank(int value) {
    _upgradeRank = std::min(value, static_cast<int>(DustConfig().UpgradeCosts.size()));
    _upgradeItem = std::make_shared<dusk::Item>(ItemObject(), _upgradeRank, 1);
    _upgradeItem->SpriteIndex = _item->SpriteIndex;
    if (PreviewEquipmentButton* preview = upgradePreview.get())
        preview->Slot = std::make_shared<BagSlot>("", _upgradeItem, 1);
}

// Climbs one rank at a time while the dust covers the total price. From rank 3, if reaching 4
// costs 10 and reaching 5 costs 30 in total, 25 dust stops at 4. SetUpgradeRank comes first in
// each round because both tests read _upgradeRank, and the cap guarantees an end.
void EquipmentUpgradeView::UpdateUpgradePreview() {
    if (!_item) return;
    const int dust = DustUsed();
    int rank = _item->Rank;
    for (;;) {
        SetUpgradeRank(rank);
        if (dust < NextAccumulatedCost() || UpgradeIsMaxRank()) break;
        rank = _upgradeRank + 1;
    }
}

void EquipmentUpgradeView::UpdateView() {
    if (!_item || _item->ID.empty()) return;
    const bool itemMaxed = ItemMaxed();
    // Must run before UpgradeMaxed, which reads the rank set here.
    if (!itemMaxed) UpdateUpgradePreview();
    const bool maxed = itemMaxed || UpgradeMaxed();
    if (EquipmentDustButton* dust = dustButton.get()) dust->Blocked = maxed;
    SetShown(gradient.get(), maxed);
    if (BagObject* fodder = fodderBag.get()) fodder->ForceMaxed = maxed;
    SetShown(upgradeButton ? &upgradeButton->object() : nullptr, !itemMaxed);
    SetShown(upgradePreview ? &upgradePreview->object() : nullptr, !itemMaxed);
    SetShown(gridObject.get(), !itemMaxed);
    SetShown(arrowObject.get(), !itemMaxed);
    SetShown(spacer.get(), !itemMaxed);
    if (engine::ui::Button* button = upgradeButton.get())
        button->interactable = _upgradeRank > _item->Rank || UpgradeMaxed();
    if (engine::ui::Image* fill = sliderImage.get())
        fill->SetSprite(maxed ? maxedFill : normalFill);
    const float max = static_cast<float>(UpgradeCost(_upgradeRank + 1));
    // Only dust beyond the ranks already reached counts. With 25 offered, 10 of it used to reach
    // rank 4 and a next step of 20, the bar shows 15 / 20.
    const float value = maxed ? max : static_cast<float>(DustUsed() - AccumulatedCost());
    if (engine::ui::Slider* bar = progressSlider.get()) {
        bar->minValue = 0;
        bar->maxValue = max;
        bar->SetValueWithoutNotify(value);
    }
    if (engine::ui::Label* text = progressText.get())
        text->text = maxed ? "Maxed" : fmt::format("{} / {}", value, max);
}

void EquipmentUpgradeView::Upgrade() {
    BagObject* bag = EquipmentBag();
    BagObject* fodder = fodderBag.get();
    if (!_item || !bag || !fodder) return;
    // Both numbers are taken before the payment, because clearing the dust amount below raises
    // AmountChanged, and UpdateView then recomputes _upgradeRank.
    const int gained = _upgradeRank - _item->Rank;
    // Fodder pays first. Fodder worth 50 against a price of 30 returns 20 dust; fodder worth 10
    // leaves -20, which the owned dust must cover.
    const int surplus = FodderDust() - AccumulatedCost();
    const auto slots = fodder->SlotList();
    // Everything is checked before anything is taken.
    const BagObject* worn = InventoryManager::EquippedBag();
    // Refuses the whole upgrade if any slot is empty, holds the item being upgraded, or holds a
    // piece that has left the bag or is now worn.
    for (const auto& slot : slots)
        if (!slot->Item || slot->Item == _item || !bag->ContainsItem(*slot->Item) ||
            (worn && worn->ContainsItem(*slot->Item))) {
            engine::Log::Warning("Equipment upgrade: a fodder piece is no longer free to give up");
            return;
        }
    if (surplus < 0 && OwnedDust() < -surplus) {
        engine::Log::Warning("Equipment upgrade: the owned dust no longer covers the price");
        return;
    }
    const int oldRank = _item->Rank;
    // Has to come before the rank and stats change, or the copies would change along with the
    // item.
    EquipmentView::SplitCopies(bag, _item);  // the copies keep their rank
    for (const auto& slot : slots) bag->RemoveItem(slot->Item, slot->Amount, false);
    fodder->Clear();
    if (surplus != 0) InventoryManager::AddCurrency(CurrencyType::Dust, surplus);
    if (EquipmentDustButton* dust = dustButton.get()) dust->SetAmount(0);
    if (gained > 0) {
        const EquipmentObject* definition = ItemObject();
        // Only the number of ranks is passed, so this runs while the item still has its old rank;
        // AddRank follows.
        _item->UpgradeStats(gained);
        if (definition)
            _item->AddRank(gained, definition->EquipmentType);
        else
            _item->AddRank(gained);
        // With an equipment view present, that view receives the upgraded item; otherwise this one
        // refreshes itself.
        if (EquipmentView* view = equipmentView.get())
            view->SetData(_item, bag);
        else
            SetData(_item);
        for (int i = 0; i < gained; ++i) EventManager::ON_EQUIPMENT_RANK_INCREASED();
        if (EquipmentObject::CurrentItemRarity(_item->Rank) !=
            EquipmentObject::CurrentItemRarity(oldRank))
            for (int i = 0, n = std::max(1, gained / 5); i < n; ++i)
                EventManager::ON_EQUIPMENT_RARITY_INCREASED();
        bag->ItemsChanged();
    }
    bag->SortBag();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSFX();
}

void EquipmentUpgradeView::FodderChanged(BagObject&, const BagObject::ItemsEventArgs*) {
    UpdateView();
}

void EquipmentUpgradeView::DustChanged(BagObject&, const BagObject::ItemsEventArgs*) {
    // Lowers the chosen amount to the new balance first, so UpdateView counts no dust that is
    // gone.
    if (EquipmentDustButton* dust = dustButton.get()) dust->SetOwnedDust(OwnedDust());
    UpdateView();
}

void EquipmentUpgradeView::Listen(bool on) {
    // Repeated calls with the same value do nothing, so handlers are never added twice. The
    // references must stay the same while listening, since removal looks them up again.
    if (on == listening_) return;
    listening_ = on;
    BagObject* dust = DustBag();
    if (on) {
        if (BagObject* f = fodderBag.get())
            f->OnItemsChanged.Add(this, &EquipmentUpgradeView::FodderChanged);
        if (dust) dust->OnItemsChanged.Add(this, &EquipmentUpgradeView::DustChanged);
        if (EquipmentDustButton* d = dustButton.get())
            d->AmountChanged.Add(this, &EquipmentUpgradeView::UpdateView);
    } else {
        if (BagObject* f = fodderBag.get())
            f->OnItemsChanged.Remove(this, &EquipmentUpgradeView::FodderChanged);
        if (dust) dust->OnItemsChanged.Remove(this, &EquipmentUpgradeView::DustChanged);
        if (EquipmentDustButton* d = dustButton.get())
            d->AmountChanged.Remove(this, &EquipmentUpgradeView::UpdateView);
    }
}

void EquipmentUpgradeView::OnStart() {
    if (engine::ui::Button* button = upgradeButton.get())
        button->onClick.Add(this, &EquipmentUpgradeView::Upgrade);
}

void EquipmentUpgradeView::OnEnable() {
    Listen(true);
    if (InventoryPooledDataProvider* list = fodderDataProvider.get(); list && _item)
        list->SetExcludeID(_item->ID);
    // Earlier picks are dropped each time the view opens. Listening has already begun, so a change
    // reported by the bag reaches FodderChanged.
    if (BagObject* fodder = fodderBag.get()) fodder->Clear();
}

void EquipmentUpgradeView::OnDisable() { Listen(false); }

}  // namespace dusk
