/*
 * Shows one piece of equipment and rebuilds its tile and stat rows whenever SetData runs, which
 * both kinds of reroll call after changing the piece. Equipping swaps pieces in the equipped bag,
 * while a reroll first splits the piece off its stack and then changes it in place. A reroll by ad
 * runs from the button through the ads manager's callback to WatchAdComplete; one by Blood is paid
 * and rolled within the press. OnTick refreshes buttons, price and ad count while a piece is
 * shown, and OnLateTick puts the lock toggles back after their rows were replaced.
 */
#include "inventory/EquipmentView.h"
#include "ui/RaceTypeController.h"

#include <charconv>
#include <string>

#include <fmt/format.h>

#include "core/config/EquipmentRerollReference.h"
#include "core/settings/SettingsManager.h"
#include "core/text/NumberFilter.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/EquipmentObject.h"
#include "inventory/EquipmentUpgradeView.h"
#include "inventory/Guid.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/PreviewEquipmentButton.h"
#include "online/AdsManager.h"
#include "platform/Preferences.h"
#include "platform/Values.h"
#include "platform/localization/Localization.h"
#include "ui/GUIManager.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

using Prefs = platform::Preferences;
// 86,400 seconds of 10,000,000 ticks each.
constexpr int64_t kTicksPerDay = 864'000'000'000;

bool IsNumber(StatType type) { return type == StatType::Health || type == StatType::Damage; }

// Amounts other than Health and Damage are fractions: 0.125 reads as +12.50% in a reroll row,
// which keeps two decimals, while the plain row leaves rounding to NumberFilter.
std::string StatText(const ItemStat& stat, bool reroll) {
    const std::string icon = StyleGuide::StatIconString(stat.Type, 150);
    if (IsNumber(stat.Type)) return icon + " +" + NumberFilter::Format(stat.Amount, true);
    if (reroll) return fmt::format("{} +{:.2f}%", icon, stat.Amount * 100);
    return icon + " +" + NumberFilter::Percent(stat.Amount, true);
}

// A row from `prefab` under `parent`: its "Label" reads `text`, its "Race" the stat's race.
engine::SceneObject* Row(const std::string& prefab, engine::SceneObject* parent,
                         const ItemStat& stat, std::string text) {
    if (prefab.empty() || !parent) return nullptr;
    engine::SceneObject& row = engine::Prefabs::Instantiate(prefab, parent);
    if (engine::SceneObject* label = row.Find("Label"))
        if (auto* l = label->GetComponent<engine::ui::Label>()) l->text = std::move(text);
    // A stat for all races hides the marker. A RaceTypeController on it takes precedence; without
    // one, a plain Image gets the race's sprite.
    if (engine::SceneObject* race = row.Find("Race")) {
        race->SetActive(stat.Race != RaceType::All);
        if (auto* races = race->GetComponent<RaceTypeController>()) {
            races->Race = stat.Race;
            races->Apply();
        } else if (auto* image = race->GetComponent<engine::ui::Image>()) {
            image->SetSprite(StyleGuide::RaceSprite(stat.Race));
        }
    }
    return &row;
}

// Rows go at once from the lists the frame reads, and from the scene at its end.
void Drop(engine::SceneObject* parent) {
    if (!parent) return;
    for (engine::SceneObject* child : parent->children()) {
        // A dropped row stays among the children until the frame ends, so this check keeps a
        // second rebuild in the same frame from destroying it twice. It also leaves alone a child
        // that was hidden for another reason.
        if (!child->activeSelf()) continue;
        child->SetActive(false);
        engine::Engine::Destroy(*child);
    }
}

// Integer division drops the time of day, so 23:59 and 00:01 two minutes later give numbers one
// apart, while two times on one date give the same.
int64_t Day(DateTime t) { return DateTimeManager::ToTicks(t) / kTicksPerDay; }

}  // namespace

// Null without a database, without a piece, or when the entry is not an EquipmentObject; callers
// test for that before they use the type.
const EquipmentObject* EquipmentView::ItemObject() const {
    const ItemDatabaseObject* db =
        database ? database.get() : InventoryManager::EquipmentDatabase();
    return db && item ? dynamic_cast<const EquipmentObject*>(db->GetItem(item->Index)) : nullptr;
}

BagObject* EquipmentView::EquipmentBag() const {
    return equipmentBag ? equipmentBag.get() : InventoryManager::EquipmentBag();
}

BagObject* EquipmentView::EquippedBag() const {
    return equippedBag ? equippedBag.get() : InventoryManager::EquippedBag();
}

// Uses the assigned reference, else asks Resources for the config by its path on each call.
const dusk::EquipmentReroll& EquipmentView::EquipmentReroll() const {
    if (const EquipmentRerollReference* r = equipmentReroll.get()) return r->Value();
    return engine::Resources::Load<EquipmentRerollReference>("Config/EquipmentRerollReference")
        .Value();
}

DateTime EquipmentView::LastReset() {
    const std::string text = Prefs::GetString(kLastResetKey);
    int64_t raw = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), raw);
    // The whole text must be a number: "12a" stops the parser before the end and falls through to
    // the current time.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        try {
            return DateTimeManager::FromTicks(platform::DateTime::FromBinary(raw).ticks);
        } catch (const std::exception&) {
            engine::Log::Warning("{} holds a time outside the calendar", kLastResetKey);
        }
    }
    return DateTimeManager::EstNow();
}

void EquipmentView::SetLastReset(DateTime value) {
    const platform::DateTime stored{DateTimeManager::ToTicks(value),
                                    platform::DateTime::Kind::Unspecified};
    Prefs::SetString(kLastResetKey, std::to_string(stored.ToBinary()));
    Prefs::Flush();
}

// Reading can write: on the first call of a new eastern day this stores 0 and the current time, so
// later calls that day find matching days and keep the count. A missing or unreadable time reads
// as now, so it counts as today and the stored count stands.
int EquipmentView::AdsWatched() {
    if (Day(LastReset()) != Day(DateTimeManager::EstNow())) SetAdsWatched(0);
    return Prefs::GetInt(kAdsWatchedKey, 0);
}

void EquipmentView::SetAdsWatched(int value) {
    Prefs::SetInt(kAdsWatchedKey, value);
    // The time must be stored with each count, because AdsWatched judges by it whether the count
    // still belongs to today.
    SetLastReset(DateTimeManager::EstNow());
}

// Callers use a toggle's index as the stat's index. That holds because Rebuild adds rows in stat
// order, and it needs a toggle in every row: one without would shift those after it. Rows already
// dropped are inactive and skipped.
std::vector<engine::ui::Toggle*> EquipmentView::RerollToggles() const {
    std::vector<engine::ui::Toggle*> toggles;
    if (engine::SceneObject* rows = RerollStats.get())
        for (engine::SceneObject* row : rows->children())
            if (row->activeSelf())
                if (auto* toggle = row->GetComponentInChildren<engine::ui::Toggle>(true))
                    toggles.push_back(toggle);
    return toggles;
}

// Copies in a stack share one Item object, so changing its stats would change them all. A stack of
// 3 becomes the original with amount 1 and a new item with amount 2. The slot is matched by
// pointer, so an equal item held as another object is not touched.
void EquipmentView::SplitCopies(BagObject* bag, const std::shared_ptr<dusk::Item>& piece) {
    if (!bag || !piece) return;
    for (const auto& slot : bag->SlotList()) {
        if (slot->Item != piece || slot->Amount <= 1) continue;
        const int others = slot->Amount - 1;
        // The amount is set in place: a removal would reach the equipped bag too.
        slot->Amount = 1;
        auto copy =
            std::make_shared<dusk::Item>(NewGuid(), piece->Index, piece->Rank, piece->Level);
        copy->SpriteIndex = piece->SpriteIndex;
        copy->Stats = piece->Stats;
        copy->MinionsAvailable = piece->MinionsAvailable;
        copy->Locked = piece->Locked;
        copy->Seen = piece->Seen;
        bag->AddItem(copy, others, true);
        bag->ItemsChanged();
        // Leaves the loop at once, since AddItem may have changed the list being walked.
        return;
    }
}

// Under Preview just the tile made here is removed, while the two stat parents lose all their
// active children.
void EquipmentView::ClearRows() {
    if (engine::SceneObject* old = tile.get()) {
        old->SetActive(false);
        engine::Engine::Destroy(*old);
    }
    tile = nullptr;
    Drop(ItemStats.get());
    Drop(RerollStats.get());
}

void EquipmentView::Rebuild() {
    ClearRows();
    if (!item) return;
    if (!PreviewTemplate.empty() && Preview) {
        engine::SceneObject& t = engine::Prefabs::Instantiate(PreviewTemplate, Preview.get());
        // The tile gets a slot of its own with amount 1, not the bag's slot, so it stands for a
        // single piece whatever the stack holds.
        if (auto* face = t.GetComponent<PreviewEquipmentButton>())
            face->Slot = std::make_shared<BagSlot>(item->ID, item, 1);
        tile = &t;
    }
    for (const ItemStat& stat : item->Stats)
        Row(ItemStatTemplate, ItemStats.get(), stat, StatText(stat, false));
    for (const ItemStat& stat : item->Stats)
        Row(RerollStatTemplate, RerollStats.get(), stat, StatText(stat, true));
}

void EquipmentView::SetData(std::shared_ptr<dusk::Item> piece, BagObject*) {
    item = std::move(piece);
    // The upgrade panel is handed the piece first, and also gets null, so it does not keep an
    // earlier one.
    if (EquipmentUpgradeView* upgrade = upgradeView.get()) upgrade->SetData(item);
    Rebuild();
    const EquipmentObject* definition = ItemObject();
    if (!definition || !Title) return;
    const char* term = nullptr;
    switch (definition->EquipmentType) {
        case EquipmentType::Head:
            term = "Equipment/Hood";
            break;
        case EquipmentType::Body:
            term = "Equipment/Robe";
            break;
        case EquipmentType::Staff:
            term = "Equipment/Staff";
            break;
        case EquipmentType::OffHand:
            term = "Equipment/OffHand";
            break;
        default:
            return;
    }
    // Without a translation the title shows the term itself, such as "Equipment/Hood" for a head
    // piece.
    Title->text = platform::Localization::GetTranslation(term).value_or(term);
}

void EquipmentView::PressedEquip() {
    BagObject* worn = EquippedBag();
    const EquipmentObject* definition = ItemObject();
    const ItemDatabaseObject* db =
        database ? database.get() : InventoryManager::EquipmentDatabase();
    // A piece already worn is left alone, so pressing twice does not add it again.
    if (!item || !worn || !definition || !db || worn->ContainsItem(*item)) return;
    for (const auto& slot : worn->SlotList()) {
        const auto* other =
            slot->Item ? dynamic_cast<const EquipmentObject*>(db->GetItem(slot->Item->Index))
                       : nullptr;
        // One piece per equipment type is worn: the old one must leave before the new one is
        // added. The break also ends the walk over a list that the removal may have changed.
        if (other && other->EquipmentType == definition->EquipmentType) {
            worn->RemoveItem(slot->Item, 1, false);
            break;
        }
    }
    worn->AddItem(item, 1, false);
    // The equipment bag's own slots are not edited here, so its change is announced by hand.
    if (BagObject* bag = EquipmentBag()) bag->ItemsChanged();
}

void EquipmentView::PressedUnequip() {
    BagObject* worn = EquippedBag();
    if (!item || !worn) return;
    worn->RemoveItem(item, 1, false);
    if (BagObject* bag = EquipmentBag()) bag->ItemsChanged();
}

void EquipmentView::PressedRerollWatchAd() {
    if (AdsWatched() >= EquipmentReroll().WatchAdsAmount) return;
    // With ads removed the reroll comes at once, but still counts towards the daily amount.
    if (SettingsManager::RemoveAds()) {
        WatchAdComplete();
        return;
    }
    // Listening and the flag both come before the ad is shown; a result arriving while the flag is
    // unset would be ignored by OnFinishedAd.
    Listen();
    waitingResult = true;
    AdsManager::ShowRewardedAd(kPlacement);
}

void EquipmentView::OnFinishedAd() {
    if (!waitingResult) return;  // another feature's ad
    waitingResult = false;
    WatchAdComplete();
}

void EquipmentView::OnFailedAd() { waitingResult = false; }

// AdsWatched resets an old day's count first, so the first ad of a new day gives n = 1. With a
// daily amount of 3, the third ad still rerolls and a fourth does not.
void EquipmentView::WatchAdComplete() {
    const int n = AdsWatched() + 1;
    SetAdsWatched(n);
    const EquipmentObject* definition = ItemObject();
    if (n > EquipmentReroll().WatchAdsAmount || !item || !definition) return;
    SplitCopies(EquipmentBag(), item);
    item->RerollStats(definition->EquipmentType);
    SetData(item, EquipmentBag());
}

void EquipmentView::PressedRerollPremium() {
    const EquipmentObject* definition = ItemObject();
    if (!item || !definition) return;
    const auto toggles = RerollToggles();
    int locked = 0;
    for (const engine::ui::Toggle* t : toggles) locked += t->isOn() ? 1 : 0;
    if (locked >= static_cast<int>(item->Stats.size())) return;  // one stat stays free
    // Each lock adds the base price once more: at a base of 50, two locked stats cost 150.
    const double cost = EquipmentReroll().PremiumCost * (locked + 1);
    rerollCost = cost;
    if (IdleManager::PremiumCurrency() < cost) {
        TextReplace::KeyValuePairs icon{
            {"icon", StyleGuide::CurrencyIconString(CurrencyType::Blood, 150)}};
        // The answer may come after this view is gone, so the callback holds a Ref and tests it
        // before hiding. The shop gets the price as it was at the press.
        GUIManager::ShowQuestion({.titleKey = "RerollStats",
                                  .questionKey = "RerollEquipmentStatsNotEnough",
                                  .yesKey = "Shop",
                                  .noKey = "Okay",
                                  .answer =
                                      [self = engine::Ref<EquipmentView>(this), cost](bool shop) {
                                          if (!shop) return;
                                          GUIManager::ShowBloodPack(cost);
                                          if (self) self->Hide();
                                      },
                                  .questionReplaceKeys = icon});
        return;
    }
    // Paid before anything is rolled.
    IdleManager::AddPremiumCurrency(-cost, 0);
    SplitCopies(EquipmentBag(), item);
    toggleState.clear();
    // A toggle that is on keeps its stat. With the first and third of four on, the second and
    // fourth are rolled and toggleState holds true, false, true, false. This must finish before
    // SetData, which drops the rows these toggles belong to.
    for (size_t i = 0; i < toggles.size() && i < item->Stats.size(); ++i) {
        toggleState.push_back(toggles[i]->isOn());
        if (!toggles[i]->isOn()) item->RerollStat(definition->EquipmentType, static_cast<int>(i));
    }
    SetData(item, EquipmentBag());
}

void EquipmentView::OnCreate() {
    Popup::OnCreate();
    Listen();
    if (Equip) Equip->onClick.Add(this, &EquipmentView::PressedEquip);
    if (Unequip) Unequip->onClick.Add(this, &EquipmentView::PressedUnequip);
    if (RerollWatchAd) RerollWatchAd->onClick.Add(this, &EquipmentView::PressedRerollWatchAd);
    if (RerollPremium) RerollPremium->onClick.Add(this, &EquipmentView::PressedRerollPremium);
}

void EquipmentView::Listen() {
    AdsManager* ads = AdsManager::Instance();
    // Does nothing when already listening to the current manager, so repeated calls do not add the
    // handlers twice; a replaced manager gets them anew.
    if (!ads || ads == listened_.get()) return;
    AdsManager::AddListeners(engine::Delegate<>(this, &EquipmentView::OnFinishedAd),
                             engine::Delegate<>(this, &EquipmentView::OnFailedAd));
    listened_ = ads;
}

void EquipmentView::OnDestroy() {
    if (!listened_ || listened_.get() != AdsManager::Instance()) return;
    AdsManager::RemoveListeners(engine::Delegate<>(this, &EquipmentView::OnFinishedAd),
                                engine::Delegate<>(this, &EquipmentView::OnFailedAd));
    listened_ = nullptr;
}

void EquipmentView::OnDisable() {
    Popup::OnDisable();
    // With no piece, OnTick returns early and leaves the buttons as they are, so both are hidden
    // here until the next piece shows which one applies.
    item = nullptr;
    ClearRows();
    if (Equip) Equip->object().SetActive(false);
    if (Unequip) Unequip->object().SetActive(false);
}

void EquipmentView::OnTick() {
    if (!item) return;
    const BagObject* worn = EquippedBag();
    const bool wearing = worn && worn->ContainsItem(*item);
    if (Equip) Equip->object().SetActive(!wearing);
    if (Unequip) Unequip->object().SetActive(wearing);

    const auto toggles = RerollToggles();
    int locked = 0;
    for (const engine::ui::Toggle* t : toggles) locked += t->isOn() ? 1 : 0;
    const dusk::EquipmentReroll& reroll = EquipmentReroll();
    rerollCost = reroll.PremiumCost * (locked + 1);
    // Asked each tick, so a change of day while the popup is open brings the ad button back.
    const int watched = AdsWatched();
    if (RerollWatchAd) {
        RerollWatchAd->interactable = locked == 0;
        RerollWatchAd->object().SetActive(watched < reroll.WatchAdsAmount);
    }
    // Shows what is left, not what was used: 1 watched of 3 reads 2/3.
    if (RerollWatchAdText)
        RerollWatchAdText->text =
            fmt::format("{}/{} <size=150%><sprite name=\"icon_ad\"></size>",
                        reroll.WatchAdsAmount - watched, reroll.WatchAdsAmount);
    if (RerollPremiumText)
        RerollPremiumText->text = fmt::format(
            "{} {}", rerollCost, StyleGuide::CurrencyIconString(CurrencyType::Blood, 150));
    if (RerollPremium) RerollPremium->interactable = locked < static_cast<int>(item->Stats.size());
}

void EquipmentView::OnLateTick() {
    if (toggleState.empty()) return;
    // These are the new rows' toggles, taken in the same stat order in which the states were
    // saved.
    for (engine::ui::Toggle* t : RerollToggles()) {
        if (toggleState.empty()) break;
        t->SetIsOn(toggleState.front());
        toggleState.pop_front();
    }
    // States left over are discarded, or they would be applied to the rows of a later piece.
    toggleState.clear();
}

}  // namespace dusk
