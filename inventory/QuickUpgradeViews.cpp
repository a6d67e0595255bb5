// The quick upgrade's views: QuickUpgradePooledDataProvider, QuickUpgradePooledView,
// QuickUpgradeView, QuickUpgradePopupView, QuickUpgradeButton, QuickUpgradeNotificationView and
// ProcessQuickUpgrade.
#include <fmt/format.h>

#include "core/components/FloatingText.h"
#include "core/events/EventManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/IMinionModels.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/Minion.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionUpgradeConfig.h"
#include "inventory/ProcessQuickUpgrade.h"
#include "inventory/QuickUpgradeButton.h"
#include "inventory/QuickUpgradeManager.h"
#include "inventory/QuickUpgradeMinionResultButton.h"
#include "inventory/QuickUpgradeNotificationView.h"
#include "inventory/QuickUpgradePooledDataProvider.h"
#include "inventory/QuickUpgradePooledView.h"
#include "inventory/QuickUpgradePopupView.h"
#include "inventory/QuickUpgradeView.h"
#include "inventory/RecyclingScrollList.h"
#include "inventory/RequirementCards.h"
#include "online/AnalyticsManager.h"

namespace dusk {

namespace {

// The placeholder cards of a card's next rank: Specific rows show the card, Unspecific rows the
// generic card.
std::unique_ptr<BagObject> RequirementBag(const Item& card) {
    auto bag = std::make_unique<BagObject>();
    bag->name = "QuickUpgradeRequirements";
    bag->IgnoreSorting = true;
    bag->Database = InventoryManager::CardsDatabase();
    // Called by hand, since this bag is made here at run time; its database is already set by
    // then.
    bag->OnEnable();
    const Minion model = IMinionModels::Get().MinionData(card);
    for (const RankUpRequirement& r :
         QuickUpgradeManager::MinionUpgrade().CurrentRankUpRequirement(model)) {
        // A rank requirement of 2 Specific cards for a card with index 7 becomes one placeholder
        // of index 7 with amount 2; an Unspecific one uses index 0, the generic card. The empty ID
        // and level 0 mark nothing owned.
        const int index = r.Type == RankUpType::Specific ? card.Index : 0;
        bag->AddItem(std::make_shared<Item>("", index, r.Rank, 0), r.Amount, true);
    }
    return bag;
}

// The requirement cards and the result card of `card` in a row's areas; the result card, or
// null without a template or area.
QuickUpgradeMinionResultButton* FillRow(const Item& card, std::unique_ptr<BagObject>& bag,
                                        engine::SceneObject* requirements,
                                        engine::SceneObject* result, const std::string& cardPrefab,
                                        const std::string& resultPrefab) {
    // Replaces the row's former bag even when no tile can be built. The caller owns the bag, so it
    // lives on with the row after this call. The requirement tiles get no fodder bag, because
    // quick-upgrade cards look up the reserved fodder through their row.
    bag = RequirementBag(card);
    if (requirements)
        FillRequirementCards(*requirements, *bag, cardPrefab, InventoryManager::CardsDatabase(),
                             nullptr);
    if (!result || resultPrefab.empty()) return nullptr;
    engine::SceneObject& tile = engine::Prefabs::Instantiate(resultPrefab, result);
    auto* button = tile.GetComponent<QuickUpgradeMinionResultButton>();
    if (button) {
        // A preview copy, so the owned card keeps its rank: a rank 4 card is shown here at rank 5,
        // with the same ID and level.
        auto item = std::make_shared<Item>(card.ID, card.Index, card.Rank + 1, card.Level);
        button->Slot = std::make_shared<BagSlot>(item->ID, item, 1);
    }
    return button;
}

}  // namespace

// --- list -----------------------------------------------------------------------------------

QuickUpgradePooledDataProvider::Entries QuickUpgradePooledDataProvider::GetData() {
    // Picks cards one rank below the target: with Rank 5 only cards of rank 4 are listed. Each
    // call makes new entries, so a rebuild switches every row on again.
    Entries out;
    for (const auto& card : QuickUpgradeManager::Cards())
        if (card->Rank + 1 == Rank)
            out.push_back(std::make_shared<QuickUpgradePooledData>(card, true));
    return out;
}

void QuickUpgradePooledDataProvider::OnEnable() {
    ListDataProvider::OnEnable();
    // Only marks the list; the next tick fills it, by when Enable() has set the Rank to list.
    _isDataDirty = true;
}

void QuickUpgradePooledDataProvider::OnDisable() {
    // The scroll list holds its own vector of the same entries, so clearing this one empties what
    // the upgrade press reads but not the rows already bound.
    _data.clear();
    Rank = 0;
    ListDataProvider::OnDisable();
}

void QuickUpgradePooledDataProvider::OnTick() {
    if (_isDataDirty && ScrollList) {
        // The vector is copied but the entries are shared, so a row's Entry() and the upgrade
        // press see the same Enabled flag.
        _data = GetData();
        ScrollList->SetData(_data);
    }
    // Cleared even without a ScrollList, so a missing list is not tried again until the next
    // OnEnable.
    _isDataDirty = false;
}

// --- rows -----------------------------------------------------------------------------------

void QuickUpgradePooledView::SetData(std::shared_ptr<ListEntry> data) {
    // The base call comes first because Entry() reads the Data it stores.
    ListRowView::SetData(std::move(data));
    // A pooled row is bound again and again, so result cards of the former entry go first, even
    // when the new entry is empty. Child 0 stays. Destruction waits for the frame's end, so the
    // indexes do not shift during the loop, and hiding each card keeps it from showing until then.
    if (engine::SceneObject* result = Result.get())
        for (size_t i = 1; i < result->childCount(); ++i) {
            result->child(i).SetActive(false);
            engine::Engine::Destroy(result->child(i));
        }
    QuickUpgradePooledData* entry = Entry();
    if (!entry || !entry->Item) return;
    QuickUpgradeMinionResultButton* card =
        FillRow(*entry->Item, requirementBag, Requirements.get(), Result.get(),
                UpgradeMinionCardTemplate, UpgradeMinionResultTemplate);
    // Set without notifying, because showing an entry's stored state is not a change made by the
    // player.
    if (card && card->Toggle) card->Toggle->SetIsOnWithoutNotify(entry->Enabled);
}

void QuickUpgradePooledView::OnDestroy() {
    requirementBag.reset();
    ListRowView::OnDestroy();
}

void QuickUpgradeView::SetData(std::shared_ptr<dusk::Item> card) {
    // A null card leaves the row as it was.
    if (!card) return;
    item = card;
    FillRow(*card, requirementBag, Requirements.get(), Result.get(), UpgradeMinionCardTemplate,
            UpgradeMinionResultTemplate);
}

void QuickUpgradeView::OnDisable() {
    // Item() is null from here on, while the requirement bag stays until the next SetData replaces
    // it.
    item.reset();
    Behaviour::OnDisable();
}

// --- dialog ---------------------------------------------------------------------------------

void QuickUpgradePopupView::OnCreate() {
    Popup::OnCreate();
    if (engine::ui::Button* b = UpgradeButton.get())
        b->onClick.Add(this, &QuickUpgradePopupView::PressedButton);
}

void QuickUpgradePopupView::Enable(int rank) {
    // Looked up on first use, so Enable() does not depend on OnCreate having run.
    if (!_dataProvider) _dataProvider = GetComponent<QuickUpgradePooledDataProvider>();
    // Set before Show(), since the provider builds its list from Rank on the first frame after it
    // is shown and resets it to 0 whenever it is hidden.
    if (QuickUpgradePooledDataProvider* p = _dataProvider.get()) p->Rank = rank;
    Show();
}

// Works through the enabled entries one at a time: checks that the card and all its reserved
// fodder are still in the bag, ranks the card up, removes the fodder and reports the rank.
// Sorting, the change event, saving and the new scan happen once at the end, also when every row
// was skipped.
void QuickUpgradePopupView::PressedButton() {
    BagObject* bag = InventoryManager::CardsBag();
    QuickUpgradePooledDataProvider* provider = _dataProvider.get();
    if (!bag || !provider) return;
    const ItemDatabaseObject* db = database ? database.get() : InventoryManager::CardsDatabase();
    // A copy of the map, so the iterators found below stay valid even if the manager's own map
    // changes during the loop.
    const auto fodder = QuickUpgradeManager::Fodder();
    for (const auto& e : provider->Data()) {
        const auto* entry = dynamic_cast<const QuickUpgradePooledData*>(e.get());
        if (!entry || !entry->Enabled || !entry->Item) continue;
        const std::string& id = entry->Item->ID;
        std::shared_ptr<Item> card = bag->GetItem(id);
        auto reserved = fodder.find(id);
        BagObject* reservedBag = reserved == fodder.end() ? nullptr : reserved->second.get();
        // Nothing is granted before its price is taken: a card whose reserved fodder left the
        // bag (a scan restarted while the dialog was open) is skipped whole.
        bool paid = card && reservedBag;
        // Every reserved slot is checked before anything changes. The item must be the very same
        // object, not just one with the same ID, and must not be the card itself. Fodder used up
        // by an earlier row of this press is no longer found, so a later row that needs it is
        // skipped.
        if (paid)
            for (const auto& s : reservedBag->SlotList()) {
                auto own = bag->GetBagSlot(s->Item->ID);
                paid = paid && own && own->Item == s->Item && s->Item != card;
            }
        if (!paid) {
            engine::Log::Warning("Quick Upgrade Failed: " + id);
            continue;
        }
        card->AddRank(1);
        EventManager::ON_MINION_RANK_INCREASED();
        // Taken silently (one change event for the whole press), so the refund of the fodder's
        // levels that a removal event would pay is paid here.
        for (const auto& s : reservedBag->SlotList())
            if (bag->RemoveItem(s->Item, 1, true))
                InventoryManager::RefundLevelUpgrades(*s->Item, 1);
        // Without a database or a minion definition the type is reported as None. The rank sent is
        // the new one: a card raised from 4 to 5 reports 5.
        const auto* definition =
            db ? dynamic_cast<const MinionCardObject*>(db->GetItem(card->Index)) : nullptr;
        AnalyticsManager::RankUp(definition ? definition->GeneratorType : GeneratorType::None,
                                 card->Rank);
    }
    // Sorted before listeners hear of the change, and saved before the new scan starts. Hiding
    // comes last, because the provider drops its entries when it is disabled and the loop above
    // still needed them.
    bag->SortBag();
    bag->ItemsChanged();
    InventoryManager::QuickSave();
    QuickUpgradeManager::Process();
    Hide();
}

void QuickUpgradePopupView::OnDisable() {
    Popup::OnDisable();
    // The next showing starts with a button that can be pressed, whatever state this one ended in.
    if (engine::ui::Button* b = UpgradeButton.get()) b->interactable = true;
}

// --- button and badge -----------------------------------------------------------------------

void QuickUpgradeButton::OnCreate() {
    Behaviour::OnCreate();
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.get())
        b->onClick.Add(this, &QuickUpgradeButton::PressedButton);
}

void QuickUpgradeButton::OnTick() {
    // Polled each frame, as a change of the cards bag can restart the scan at any time; the
    // processing sign and the text swap places with it.
    const bool ready = QuickUpgradeManager::IsReady();
    if (engine::ui::Button* b = button.get()) b->interactable = ready;
    if (engine::SceneObject* p = Processing.get()) p->SetActive(!ready);
    if (engine::SceneObject* t = Text.get()) t->SetActive(ready);
}

void QuickUpgradeButton::PressedButton() {
    if (QuickUpgradeManager::IsReady() || FloatingText.empty()) return;
    engine::SceneObject& text = engine::Prefabs::Instantiate(FloatingText, &object());
    engine::ui::RectTransform& rt = engine::ui::RectOf(text);
    rt.SetAnchoredPosition(rt.anchoredPosition() + engine::Vec2{0, 75});
    if (auto* floating = text.GetComponent<dusk::FloatingText>()) {
        // It writes its text into its labels when it starts rising.
        floating->text = "Processing";
        floating->fontSize = 36;
    } else if (auto* label = text.GetComponentInChildren<engine::ui::Label>(true)) {
        label->text = "Processing";
        label->fontSize = 36;
    }
}

void QuickUpgradeNotificationView::OnCreate() {
    Behaviour::OnCreate();
    // Scene references win; these are only fallbacks. The label search includes inactive objects,
    // since the badge may be hidden at this point.
    if (!notification && object().childCount() > 0) notification = &object().child(0);
    if (!tmp) tmp = object().GetComponentInChildren<engine::ui::Label>(true);
}

int QuickUpgradeNotificationView::Count() const {
    int n = 0;
    // Adds 1 for each match: with Rank 5 a card of rank 4 counts, with Rank 0 every found card
    // does.
    for (const auto& card : QuickUpgradeManager::Cards()) n += Rank <= 0 || card->Rank + 1 == Rank;
    return n;
}

void QuickUpgradeNotificationView::OnTick() {
    const int n = Count();
    // The number is blank while the scan runs, but the badge's visibility follows the count alone.
    if (engine::ui::Label* l = tmp.get())
        l->text = QuickUpgradeManager::IsReady() ? std::to_string(n) : "";
    if (engine::SceneObject* o = notification.get()) o->SetActive(n > 0);
}

void QuickUpgradeNotificationView::OnDisable() {
    // No tick runs while disabled, so an old count would otherwise remain.
    if (engine::ui::Label* l = tmp.get()) l->text.clear();
    if (engine::SceneObject* o = notification.get()) o->SetActive(false);
    Behaviour::OnDisable();
}

// Disabling this component restarts the scan, for example when the screen it sits on closes.
void ProcessQuickUpgrade::OnDisable() {
    Behaviour::OnDisable();
    QuickUpgradeManager::Process();
}

}  // namespace dusk
