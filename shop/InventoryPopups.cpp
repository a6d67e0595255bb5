// The inventory screen's item popups: chests, fragment summons and consumables.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/text/NumberFilter.h"
#include "economy/IdleManager.h"
#include "economy/IncomeSystem.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/ChestObject.h"
#include "inventory/ChestPopupView.h"
#include "inventory/ChestPreview.h"
#include "inventory/ChildLookup.h"
#include "inventory/ConsumablePopupView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryTexts.h"
#include "inventory/InventoryView.h"
#include "inventory/Item.h"
#include "inventory/Minion.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MiscObject.h"
#include "inventory/PreviewMinionChestButton.h"
#include "inventory/RewardPopupView.h"
#include "inventory/SummonPopupView.h"
#include "shop/ShopItemView.h"
#include "ui/AmountInputController.h"
#include "ui/GUIManager.h"

namespace dusk {

namespace {

using engine::SceneObject;

void DestroyChildren(const engine::Ref<SceneObject>& holder) { ChestPreview::Clear(holder.get()); }

// A tile from `prefab` under `holder` showing `slot`.
template <class T = BagItemButton>
T* ShowTile(const std::string& prefab, const engine::Ref<SceneObject>& holder,
            std::shared_ptr<BagSlot> slot) {
    // Null comes back in two cases: nothing was created because the holder or prefab is missing,
    // or the created tile has no T. In the second case the tile stays under the holder without a
    // slot.
    if (!holder || prefab.empty()) return nullptr;
    SceneObject& tile = engine::Prefabs::Instantiate(prefab, holder.get());
    T* button = tile.GetComponent<T>();
    if (button) button->Slot = std::move(slot);
    return button;
}

// Finds the slot's item by its Index in `database` and casts it to the kind the popup works with.
// A missing database, slot or item, or an item of another kind, gives null, so a non-null result
// also proves that the slot and its item exist.
template <class K>
const K* Definition(const engine::Ref<ItemDatabaseObject>& database, const BagSlot* slot) {
    if (!database || !slot || !slot->Item) return nullptr;
    return dynamic_cast<const K*>(database->GetItem(slot->Item->Index));
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

std::string KeepText(const engine::Ref<engine::ui::Label>& label) {
    return label ? label->text : std::string();
}

// Clamps before narrowing to 32 bits, then starts the field at its lowest amount. An upper limit
// of 5 gives a range of 1 to 5 starting at 1; a limit of 0 or less gives 0 for both limits and the
// amount, and with 0 the press handlers start nothing.
void SetLimits(AmountInputController* input, int64_t upper) {
    if (!input) return;
    const auto capped = static_cast<int32_t>(std::clamp<int64_t>(upper, 0, INT32_MAX));
    input->UpperLimit = capped;
    input->LowerLimit = capped > 0 ? 1 : 0;
    input->Amount(input->LowerLimit);
}

int Amount(const engine::Ref<AmountInputController>& input) { return input ? input->Amount() : 0; }

// The cards bag's room, counting the cards waiting in the reward bag as the summons do not.
bool CardsBagFull(int amount) {
    // A missing cards bag counts as full, so nothing is opened without a place for the cards. With
    // a size of 50 and 48 cards held, 2 more fit (50 < 50 is false) and 3 do not (50 < 51).
    BagObject* cards = InventoryManager::CardsBag();
    return !cards || InventoryManager::CardsBagSize() < amount + cards->Count();
}

// The inventory view's own popup wins whenever there is a view, even if that field is null; the
// global instance is used only without a manager or view. The result can be null, so callers test
// it.
RewardPopupView* ResultPopup() {
    InventoryManager* m = InventoryManager::Instance();
    if (m && m->inventoryView) return m->inventoryView->RewardPopupView.get();
    return RewardPopupView::Instance();
}

void CloseBagScreen(const engine::Ref<InventoryView>& view) {
    if (view && view->Screen) view->Screen->SetActive(false);
}

// Takes `amount` of the slot's item, only when the slot still holds that many: a slot emptied
// or changed meanwhile (a second press, another screen) takes nothing.
bool Take(BagObject& bag, const BagSlot& slot, int amount) {
    if (!slot.Item || slot.Amount < amount || !bag.ContainsItem(*slot.Item)) return false;
    return bag.RemoveItem(slot.Item, amount, false);
}

// Opens `count` chests of the slot one by one, each once its removal succeeded. Runs on the
// inventory manager; it takes no further chest once the popup is closed.
engine::Routine<> OpenChests(engine::Ref<ChestPopupView> popup, std::shared_ptr<BagSlot> slot,
                             engine::Ref<BagObject> bag, const ChestObject* chest, int count) {
    // Read once up front, because removing the last chest may leave the slot without an item. The
    // chest definition is likewise a parameter and not read from the popup, whose OnDisable sets
    // itemObject to null.
    const int rank = slot->Item->Rank;
    for (int i = 0; i < count; ++i) {
        // Tested again on each pass, since the wait at the end of the loop lets other code close
        // the popup or drop the bag. Chests are taken one at a time, so stopping here leaves the
        // remaining ones in the bag.
        if (!popup || !popup->object().activeInTree() || !bag) break;
        if (!Take(*bag, *slot, 1)) {
            engine::Log::Warning("ChestPopupView: the chest could not be taken; opening stopped");
            break;
        }
        co_await InventoryManager::OpenChest(*chest, rank, std::nullopt);
    }
    // Shows the same slot again with the preview and amount limit worked out from what is left.
    // The shop argument is null because PressedOpen starts this routine only for chests that are
    // not shop items. A closed popup is left alone, as OnDisable has already cleared it.
    if (popup && popup->object().activeInTree() && bag) popup->SetData(slot, bag.get(), nullptr);
}

// The fragment summons: each takes its fragments, then gives its card.
engine::Routine<> SummonFragments(engine::Ref<SummonPopupView> popup, std::shared_ptr<BagSlot> slot,
                                  engine::Ref<BagObject> bag, const MinionFragmentObject* fragment,
                                  int requirement, int count) {
    const int rank = slot->Item->Rank;
    // Checked before anything is taken: fragments of a minion without a card give nothing.
    if (fragment->GeneratorType != GeneratorType::None &&
        !InventoryManager::HasCard(fragment->GeneratorType)) {
        engine::Log::Warning("SummonPopupView: no card of minion type {}; nothing summoned",
                             static_cast<int>(fragment->GeneratorType));
        // Zeroes the count and does not return, so the popup is still refreshed and hidden at the
        // end.
        count = 0;
    }
    for (int i = 0; i < count; ++i) {
        // Unlike OpenChests, this loop does not look at the popup, so summons once started go on
        // after it is closed. With 3 summons at 20 fragments each, a failed third removal leaves
        // 40 fragments spent and two cards given.
        if (!bag || !Take(*bag, *slot, requirement)) {
            engine::Log::Warning(
                "SummonPopupView: the fragments could not be taken; summons stopped");
            break;
        }
        // A fragment that names a minion type gives exactly that card; the call returns at once,
        // so the loop waits a frame itself. With None, the card is asked for by the fragment's
        // race and rarity, and that call is awaited.
        if (fragment->GeneratorType != GeneratorType::None) {
            InventoryManager::AddCardReward(fragment->GeneratorType, rank, 1);
            co_await engine::NextFrame();
        } else {
            co_await InventoryManager::AddCardReward(fragment->RaceType, fragment->ItemRarity, rank,
                                                     1, std::nullopt);
        }
        // Looked up again after each card, because the popup or the view that holds it may have
        // changed during the wait.
        if (RewardPopupView* result = ResultPopup()) result->Tick();
    }
    if (popup && popup->object().activeInTree()) {
        if (bag) popup->SetData(slot, bag.get());
        popup->Hide();
    }
}

// Hours of a currency's income; none while the income is not known yet (the economy loading).
std::optional<double> Income(CurrencyType c, int hours) {
    // A failure becomes an empty value and not 0, so callers can tell unknown income from none:
    // TotalText shows 0 for it, while PressedUse refuses to take any item.
    try {
        return IncomeSystem::TimeBasedIncome(c, static_cast<float>(hours), false);
    } catch (const std::exception& e) {
        engine::Log::Warning("ConsumablePopupView: no income yet ({})", e.what());
        return std::nullopt;
    }
}

// The callback may run after the popup or the view is gone, so it holds references and tests both
// before using them.
void AskForRoom(engine::Ref<Popup> popup, engine::Ref<InventoryView> view) {
    GUIManager::IncreaseBagSizeDialog([popup, view] {
        if (popup) popup->Hide();
        CloseBagScreen(view);
    });
}

}  // namespace

// --- chest popup ---

const ChestObject* ChestPopupView::ItemObject() {
    // SetData can fill itemObject before the popup is on screen, so the chest is reported only
    // while the popup is active in the tree.
    ChestPopupView* p = Instance();
    return p && p->object().activeInTree() ? p->itemObject : nullptr;
}

// Binds the widgets by their child paths below the popup, so a child renamed or moved in the scene
// must be changed here too. It runs from OnCreate and again from each SetData, so it must stay
// harmless to repeat.
void ChestPopupView::OnValidate() {
    const SceneObject& o = object();
    ChildLookup::Fill(Preview, o, "Preview");
    ChildLookup::Fill(Content, o, "Content");
    ChildLookup::Fill(Guaranteed, o, "Guaranteed");
    ChildLookup::Fill(Title, o, "Title");
    ChildLookup::Fill(Input, o, "Amounts");
    ChildLookup::Fill(Open, o, "Buttons/Open");
    ChildLookup::Fill(OpenText, o, "Buttons/Open/Text");
    ChildLookup::Fill(OddsInfo, o, "Odds Info");
}

void ChestPopupView::OnCreate() {
    OnValidate();
    Popup::OnCreate();
    *instance = this;
    if (Open) Open->onClick.Add(this, &ChestPopupView::PressedOpen);
    // Kept before OnTick starts to overwrite the label with a price or the full-bag text;
    // OnDisable puts it back.
    openButtonString = KeepText(OpenText);
    titleString = KeepText(Title);
    SetText(Title, "");
}

void ChestPopupView::ClearPreview() {
    DestroyChildren(Preview);
    DestroyChildren(Content);
    DestroyChildren(Guaranteed);
}

void ChestPopupView::SetData(std::shared_ptr<BagSlot> slot, BagObject* bag, ShopItemView* shop) {
    OnValidate();  // the popup may be given its data before it was ever shown
    ClearPreview();
    if (!database) database = InventoryManager::ChestsDatabase();
    BagSlotPopup::SetData(slot, bag);
    shopItemView = shop;
    // For anything but a chest this is null and the popup stays empty: the preview was cleared
    // above, and the null also stops PopulateOdds and PressedOpen.
    itemObject = Definition<ChestObject>(database, slot.get());
    if (!itemObject || !slot) return;
    ChestPreview::Show(*itemObject, slot, {Preview.get(), Content.get(), Guaranteed.get()},
                       PreviewTemplate, PreviewMinionTemplate);

    int64_t upper = 0;
    BagObject* cardsBag = InventoryManager::CardsBag();
    const int size = InventoryManager::CardsBagSize();
    // Also keeps the division below from dividing by zero; the limit then stays 0 and the chest
    // cannot be opened from the bag.
    if (itemObject->TotalCards < 1) {
        engine::Log::Error("ChestPopupView: chest {} gives no cards", itemObject->name);
    } else if (cardsBag && cardsBag->Count() < size) {
        const int64_t free = size - cardsBag->Count();
        // Counts whole chests whose cards all fit. 5 chests of 10 cards with 34 places free give
        // min(50, 34) / 10 = 3. The product is made in 64 bits so that a large stack cannot
        // overflow.
        upper = std::min<int64_t>(int64_t{slot->Amount} * itemObject->TotalCards, free) /
                itemObject->TotalCards;
    }
    SetLimits(Input.get(), upper);
    // For a shop chest PressedOpen never reads the amount, so the field is hidden.
    if (Input) Input->object().SetActive(shop == nullptr);
    if (OddsInfo) OddsInfo->SetActive(!itemObject->RarityRates.empty());
}

void ChestPopupView::PopulateOdds() const {
    if (!itemObject || !Slot || !Slot->Item) return;
    ChestPreview::FillOdds(*itemObject, Slot->Item->Rank, Slot->Item->Level);
}

// Needs SetData to have run first: the title and the odds come from the chest and slot stored
// there, and without them the title stays as it was.
void ChestPopupView::OnEnable() {
    Popup::OnEnable();
    if (itemObject && Slot && Slot->Item)
        SetText(Title, InventoryTexts::Term("Inventory/RankMinionChest",
                                            {{"rank", std::to_string(Slot->Item->Rank)}}));
    PopulateOdds();
}

bool ChestPopupView::IsBagFull(int amount) const { return CardsBagFull(amount); }

void ChestPopupView::OnTick() {
    if (!OpenText) return;
    // With a shop item the button repeats that item's price text on each tick, so a price change
    // shows up here. The bag's room is not looked at in this case.
    if (shopItemView) {
        OpenText->text = shopItemView->PriceText ? shopItemView->PriceText->text : "";
        return;
    }
    // Room is measured in cards and not in chests: 3 chests of 10 cards ask for 30 places.
    const int cards = itemObject ? itemObject->TotalCards * Amount(Input) : 0;
    OpenText->text = InventoryTexts::Term(IsBagFull(cards) ? "Title/FullBag" : "Button/Open");
}

void ChestPopupView::PressedOpen() {
    if (!itemObject || !Slot || !Slot->Item) return;
    // A shop chest is dealt with entirely in this block, which returns before the amount and room
    // tests. The purchase goes through the shop item's own PressedConfirm, and no chest is taken
    // from the bag here.
    if (ShopItemView* shop = shopItemView.get()) {
        const bool affordable =
            (shop->Currency == CurrencyType::Blood &&
             shop->Price <= IdleManager::PremiumCurrency()) ||
            (shop->Currency == CurrencyType::Nether && shop->Price <= IdleManager::SoftCurrency());
        if (affordable) {
            shop->PressedConfirm();
            Hide();
        } else {
            GUIManager::ShowBloodPack(shop->Price);
        }
        return;
    }
    const int count = Amount(Input);
    // The limit was worked out in SetData and the cards bag may have filled since, so the room is
    // tested again with the current amount.
    if (IsBagFull(itemObject->TotalCards * count)) {
        AskForRoom(this, InventoryView);
        return;
    }
    InventoryManager* m = InventoryManager::Instance();
    if (count <= 0 || !m || !Bag) return;
    // Set before the routine gives its first card, and written on every press so that an earlier
    // value does not linger. It is true only for a single card, such as one chest of one card; two
    // such chests make it false.
    if (RewardPopupView* result = ResultPopup())
        result->IsPreview = itemObject->TotalCards * count == 1;
    m->StartRoutine(OpenChests(this, Slot, Bag, itemObject, count));
}

// Undoes what SetData and OnEnable put in, so the next showing has to begin with SetData. The base
// SetData is called by name to drop just the slot and bag; the popup's own version would also bind
// the widgets and look up a chest.
void ChestPopupView::OnDisable() {
    Popup::OnDisable();
    BagSlotPopup::SetData(nullptr, nullptr);
    itemObject = nullptr;
    shopItemView = nullptr;
    SetText(OpenText, openButtonString);
    SetText(Title, "");
    ClearPreview();
    ChestPreview::ClearOdds();
    if (Guaranteed) Guaranteed->SetActive(false);
}

// --- fragment summon popup ---

void SummonPopupView::OnValidate() {
    const SceneObject& o = object();
    ChildLookup::Fill(Preview, o, "Preview");
    ChildLookup::Fill(Title, o, "Title");
    ChildLookup::Fill(Description, o, "Description");
    ChildLookup::Fill(Input, o, "Amounts");
    ChildLookup::Fill(Summon, o, "Buttons/Summon");
    ChildLookup::Fill(SummonText, o, "Buttons/Summon/Text");
}

void SummonPopupView::OnCreate() {
    OnValidate();
    Popup::OnCreate();
    if (Summon) Summon->onClick.Add(this, &SummonPopupView::PressedSummon);
    summonButtonString = KeepText(SummonText);
    titleString = KeepText(Title);
    descriptionString = KeepText(Description);
    SetText(Title, "");
    SetText(Description, "");
    // Searched for only when the scene set none. PressedSummon hands it to AskForRoom, which
    // closes the bag screen through it.
    if (!inventoryView) inventoryView = object().GetComponentInParent<InventoryView>(true);
}

void SummonPopupView::ClearPreview() { DestroyChildren(Preview); }

// A result of 0 means the requirement is unknown, for want of an item or a manager. SetData then
// leaves the amount limit at 0 and PressedSummon refuses to start.
int SummonPopupView::Requirement() const {
    return itemObject && InventoryManager::Instance()
               ? InventoryManager::FragmentsSummonRequirement(itemObject->ItemRarity)
               : 0;
}

void SummonPopupView::SetData(std::shared_ptr<BagSlot> slot, BagObject* bag) {
    OnValidate();
    ClearPreview();
    if (!database) database = InventoryManager::FragmentsDatabase();
    BagSlotPopup::SetData(slot, bag);
    itemObject = Definition<MinionFragmentObject>(database, slot.get());
    // A null slot ends here too, since Definition returns null for it, so the slot can be read
    // freely below.
    if (!itemObject) return;
    ShowTile(PreviewTemplate, Preview, slot);
    const int r = Requirement();
    int64_t upper = 0;
    BagObject* cards = InventoryManager::CardsBag();
    const int size = InventoryManager::CardsBagSize();
    // Guards the division below as well as reporting the bad requirement.
    if (r < 1) {
        engine::Log::Error("SummonPopupView: fragment {} needs no fragments per card",
                           itemObject->name);
    } else if (cards && cards->Count() <= size) {
        // The smaller of the cards the fragments can pay for and the free places. 47 fragments at
        // 20 a card pay for 2, but with one place free the limit is 1; a bag filled exactly to its
        // size gives 0.
        upper = std::min<int64_t>(slot->Amount / r, size - cards->Count());
    }
    SetLimits(Input.get(), upper);
}

void SummonPopupView::OnEnable() {
    Popup::OnEnable();
    if (!itemObject || !Slot || !Slot->Item) return;
    const int rank = Slot->Item->Rank;
    const std::string rankText = std::to_string(rank);
    SetText(Title, InventoryTexts::Term("Inventory/RankMinionFragments", {{"rank", rankText}}));
    SetText(Description,
            InventoryTexts::Term("Inventory/CollectScrollsToSummon",
                                 {{"amount", std::to_string(Requirement())}, {"rank", rankText}}));
    const MinionFragmentObject& f = *itemObject;
    // On the fragment, None, All and Common each switch their test off. A fragment with None,
    // Zombie and Common therefore lists every Zombie card whatever its rarity, while any other
    // rarity must match the card's exactly.
    ChestPreview::FillOdds(
        rank, Slot->Item->Level, [&f](const MinionCardObject& card, const Minion& minion) {
            return (f.GeneratorType == GeneratorType::None ||
                    f.GeneratorType == card.GeneratorType) &&
                   (f.RaceType == RaceType::All || f.RaceType == minion.race) &&
                   (f.ItemRarity == ItemRarity::Common || f.ItemRarity == card.ItemRarity);
        });
}

bool SummonPopupView::IsBagFull(int amount) const { return CardsBagFull(amount); }

void SummonPopupView::OnTick() {
    // Each summon gives one card, so the amount is itself the number of places needed, with no
    // factor as for chests.
    const int amount = Amount(Input);
    if (IsBagFull(amount)) {
        SetText(SummonText, InventoryTexts::Term("Title/FullBag"));
        return;
    }
    if (Summon) Summon->interactable = amount > 0 && Input && Input->UpperLimit >= amount;
    SetText(SummonText, InventoryTexts::Term("Common/Summon"));
}

void SummonPopupView::PressedSummon() {
    const int count = Amount(Input);
    if (IsBagFull(count)) {
        AskForRoom(this, inventoryView);
        return;
    }
    InventoryManager* m = InventoryManager::Instance();
    const int r = Requirement();
    // A requirement below 1 must not get through: SummonFragments would ask the bag for no
    // fragments and could still give a card for each pass.
    if (count <= 0 || r < 1 || !m || !Bag || !itemObject || !Slot || !Slot->Item) return;
    if (RewardPopupView* result = ResultPopup()) result->IsPreview = count == 1;
    m->StartRoutine(SummonFragments(this, Slot, Bag, itemObject, r, count));
}

// Closing the popup does not stop a running SummonFragments, which holds its own slot, bag and
// fragment; only the popup's references are dropped here.
void SummonPopupView::OnDisable() {
    Popup::OnDisable();
    BagSlotPopup::SetData(nullptr, nullptr);
    itemObject = nullptr;
    SetText(Title, "");
    SetText(Description, "");
    ClearPreview();
    ChestPreview::ClearOdds();
}

// --- consumable popup ---

void ConsumablePopupView::OnValidate() {
    const SceneObject& o = object();
    ChildLookup::Fill(Preview, o, "Preview");
    ChildLookup::Fill(Title, o, "Title");
    ChildLookup::Fill(Description, o, "Description");
    ChildLookup::Fill(Total, o, "Total");
    ChildLookup::Fill(Input, o, "Amounts");
    ChildLookup::Fill(Use, o, "Buttons/Use");
}

void ConsumablePopupView::OnCreate() {
    OnValidate();
    Popup::OnCreate();
    if (Use) Use->onClick.Add(this, &ConsumablePopupView::PressedUse);
    titleString = KeepText(Title);
    descriptionString = KeepText(Description);
    // The label's text is the template that OnTick fills at "{0}". A missing or empty label leaves
    // totalString as it was.
    if (Total && !Total->text.empty()) totalString = Total->text;
    SetText(Title, "");
    SetText(Description, "");
    SetText(Total, "");
}

void ConsumablePopupView::ClearPreview() { DestroyChildren(Preview); }

void ConsumablePopupView::SetData(std::shared_ptr<BagSlot> slot, BagObject* bag) {
    OnValidate();
    ClearPreview();
    if (!database) database = InventoryManager::MiscDatabase();
    BagSlotPopup::SetData(slot, bag);
    itemObject = Definition<MiscObject>(database, slot.get());
    if (!itemObject) return;
    ShowTile(PreviewTemplate, Preview, slot);
    // Income takes no room in the cards bag, so the whole stack can be used at once.
    SetLimits(Input.get(), slot->Amount);
}

std::string ConsumablePopupView::TotalText() const {
    if (!itemObject) return "";
    std::string text;
    for (CurrencyType c : itemObject->Currencies) {
        // Income not known yet is shown as 0 here; PressedUse pays nothing in that case.
        const double income = Income(c, itemObject->Hours).value_or(0);
        text += fmt::format("\n+{} {}", NumberFilter::Format(income * Amount(Input), false),
                            InventoryTexts::Icon(c, 150));
    }
    // Each currency adds a line that starts with a line break, so the first break is cut off:
    // "\n+120 A\n+30 B" becomes "+120 A\n+30 B". Without currencies nothing is found and the
    // result is empty.
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first);
}

void ConsumablePopupView::OnEnable() {
    Popup::OnEnable();
    if (!itemObject) return;
    std::string icons;
    for (CurrencyType c : itemObject->Currencies) icons += " " + InventoryTexts::Icon(c, 150);
    if (!icons.empty()) icons.erase(0, 1);
    const TextReplace::KeyValuePairs pairs{{"hours", std::to_string(itemObject->Hours)},
                                           {"icon", icons}};
    SetText(Title, InventoryTexts::Term("Inventory/HourIncome", pairs));
    SetText(Description, InventoryTexts::Term("Inventory/HourIncomeDescription", pairs));
    // Fills the total at once, so that the popup does not open with the empty text left by
    // OnCreate or OnDisable.
    OnTick();
}

void ConsumablePopupView::OnTick() {
    if (!itemObject) return;
    // Works on a copy, so the template keeps its "{0}" for the next tick and the total can follow
    // the chosen amount.
    std::string total = totalString;
    const auto at = total.find("{0}");
    if (at != std::string::npos) total.replace(at, 3, TotalText());
    SetText(Total, total);
}

void ConsumablePopupView::PressedUse() {
    const int amount = Amount(Input);
    if (!itemObject || !Slot || !Slot->Item || !Bag || amount <= 0) return;
    // All sums are worked out before the bag is touched, so one currency with unknown income
    // cancels the whole use and not just its own part.
    std::vector<std::pair<CurrencyType, double>> payout;
    for (CurrencyType c : itemObject->Currencies) {
        const auto income = Income(c, itemObject->Hours);
        if (!income) return;  // nothing taken, nothing paid
        // Rounded down after multiplying, so fractions add up over the stack: 2.4 for each of 3
        // items pays 7, where rounding each one first would pay 6.
        payout.emplace_back(c, std::floor(*income * amount));
    }
    // The items go first: income is paid only for what the bag gave up.
    if (!Take(*Bag, *Slot, amount)) {
        engine::Log::Warning("ConsumablePopupView: the items could not be taken; nothing paid");
        return;
    }
    for (const auto& [c, gain] : payout) IdleManager::AddCurrencyWithAnimation(c, gain);
    // Works out the preview and limit again from what is left. If the slot no longer holds an
    // item, itemObject becomes null and further presses do nothing.
    SetData(Slot, Bag.get());
}

void ConsumablePopupView::OnDisable() {
    Popup::OnDisable();
    BagSlotPopup::SetData(nullptr, nullptr);
    // With no item OnTick returns early, so the total cleared below stays empty.
    itemObject = nullptr;
    SetText(Title, "");
    SetText(Description, "");
    SetText(Total, "");
    ClearPreview();
}

}  // namespace dusk
