/*
 * Runs the purchase popup from choosing a size to claiming the rewards. SetModel and SetSize
 * change the selection and force UpdateData, which redraws the texts, the picked row and the
 * choices; the picks are kept as indices into the selected size's reward list. OnTick unlocks the
 * buttons once enough rewards are picked. PressedBuy writes the picks down before it asks the
 * store, whose answer goes to LimitedPurchaseDelivery::Complete, while a free claim calls Payout
 * directly. The purchase event closes the popup after a store purchase.
 */
#include "shop/LimitedPurchasePopupView.h"

#include <algorithm>
#include <array>

#include <boost/describe/enum_to_string.hpp>

#include "core/text/NumberFilter.h"
#include "core/text/TextReplace.h"
#include "engine/Engine.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/views/RewardView.h"
#include "platform/localization/Localization.h"
#include "platform/store/StorePurchaseButton.h"
#include "shop/LimitedManager.h"
#include "shop/LimitedPurchaseDelivery.h"
#include "shop/LimitedPurchaseRewardView.h"
#include "ui/GUIManager.h"

namespace dusk {

namespace {

engine::ProcessValue<engine::Ref<LimitedPurchasePopupView>> instance;

constexpr std::array kSizes{LimitedPurchasePopupView::PurchaseSize::Small,
                            LimitedPurchasePopupView::PurchaseSize::Big,
                            LimitedPurchasePopupView::PurchaseSize::Deluxe};

// The fallback covers a key without a translation. Some fallbacks carry placeholders such as
// [time], so the value still shows in that case.
std::string Term(const std::string& key, std::string_view fallback) {
    return platform::Localization::GetTranslation(key).value_or(std::string(fallback));
}

void Clear(engine::SceneObject* container) {
    if (!container) return;
    for (engine::SceneObject* child : container->children()) engine::Engine::Destroy(*child);
}

}  // namespace

std::string LimitedPurchasePopupView::SizeName(int size) {
    switch (size) {
        case 0:
            return "Small";
        case 1:
            return "Big";
        case 2:
            return "Deluxe";
        default:
            return {};
    }
}

LimitedPurchasePopupView* LimitedPurchasePopupView::Instance() {
    if (LimitedPurchasePopupView* p = instance->get()) return p;
    // Searched only when the cached reference yields nothing. A failed search is cached as null,
    // so the next call searches again.
    auto* found = engine::Engine::FindObjectOfType<LimitedPurchasePopupView>(true);
    *instance = found;
    return found;
}

const LimitedPurchaseReference& LimitedPurchasePopupView::Settings() const {
    // The manager's static settings also serve when no Configuration is set, so the line below
    // does not read through an empty reference.
    if (LimitedManager::Instance() || !Configuration) return LimitedManager::Settings();
    return Configuration->Value();
}

const LimitedPurchase* LimitedPurchasePopupView::SizeRecord() const {
    const LimitedPurchaseReference& s = Settings();
    const std::optional<LimitedPurchase>* size = nullptr;
    switch (Size) {
        case PurchaseSize::Small:
            size = &s.Small;
            break;
        case PurchaseSize::Big:
            size = &s.Big;
            break;
        case PurchaseSize::Deluxe:
            size = &s.Deluxe;
            break;
    }
    // Null covers both a value outside the enum and a size the configuration leaves out, so
    // callers test one pointer. It points into the settings record and is meant for use at once,
    // not for keeping.
    return size && *size ? &**size : nullptr;
}

engine::ui::Toggle* LimitedPurchasePopupView::ToggleOf(PurchaseSize size) const {
    switch (size) {
        case PurchaseSize::Small:
            return SmallToggle.get();
        case PurchaseSize::Big:
            return BigToggle.get();
        case PurchaseSize::Deluxe:
            return DeluxeToggle.get();
    }
    return nullptr;
}

engine::ui::Button* LimitedPurchasePopupView::BuyButtonOf(PurchaseSize size) const {
    switch (size) {
        case PurchaseSize::Small:
            return SmallBuyButton.get();
        case PurchaseSize::Big:
            return BigBuyButton.get();
        case PurchaseSize::Deluxe:
            return DeluxeBuyButton.get();
    }
    return nullptr;
}

void LimitedPurchasePopupView::SetModel(const LimitedOffer& offer) {
    Model = offer;
    // OfferSeen gets the caller's offer, so the popup's own copy has to be marked separately.
    LimitedManager::OfferSeen(offer);
    Model.Seen = true;
    // No frame has the number -1, so the refresh runs even if another one already ran in this
    // frame.
    _updateFrame = -1;
    UpdateData();
}

void LimitedPurchasePopupView::SetSize(PurchaseSize size) {
    // Picks are stored under their size, so those of the size being left are still there when the
    // player switches back.
    Size = size;
    _updateFrame = -1;
    UpdateData();
}

void LimitedPurchasePopupView::RefreshTime() {
    engine::ui::Label* time = TimeTMP.get();
    if (!time) return;
    // A free offer has a fixed text instead of a duration, which is why OnTick skips this method
    // for it.
    const std::string left =
        Model.Free
            ? Term("Common/Unlimited", "Unlimited")
            : NumberFilter::Duration(platform::TimeSpan{LimitedManager::TimeLeft(Model).count()});
    time->text =
        TextReplace::ProcessDynamicText(Term("BoosterView/TimeLeft", "[time]"), {{"time", left}});
}

void LimitedPurchasePopupView::UpdateData() {
    const auto frame = static_cast<int64_t>(engine::Time::frameCount());
    if (frame == _updateFrame) return;
    if (engine::SceneObject* free = FreeBuyButton ? &FreeBuyButton->object() : nullptr)
        free->SetActive(Model.Free);
    if (Model.Free) {
        // The offer holds its size as a plain number, so it is clamped before the cast: -1 becomes
        // Small and 5 becomes Deluxe.
        Size = static_cast<PurchaseSize>(std::clamp(Model.Size, 0, 2));
        for (PurchaseSize s : kSizes) {
            if (engine::ui::Toggle* t = ToggleOf(s)) {
                t->interactable = s == Size;
                // Set without notifying, because this only brings the toggle in line with Size and
                // is not a choice by the player.
                t->SetIsOnWithoutNotify(s == Size);
            }
        }
    } else {
        for (PurchaseSize s : kSizes)
            if (engine::ui::Toggle* t = ToggleOf(s)) t->interactable = true;
    }
    if (engine::ui::Label* message = MessageTMP.get()) {
        if (Model.Tomb) {
            // The enumerator's own name serves twice: as the end of the translation key and as the
            // text shown when that key has no translation.
            const std::string faction(boost::describe::enum_to_string(Model.Faction, ""));
            message->text = TextReplace::ProcessDynamicText(
                Term("TextArea/LimitedPurchaseMessageTombs", "[faction] [stage]"),
                {{"faction", Term("Common/" + faction, faction)},
                 {"stage", std::to_string(Model.Stage)}});
        } else {
            const std::string difficulty(boost::describe::enum_to_string(Model.Difficulty, ""));
            // Kingdom counts from zero in the model and from one on screen, so 0 is shown as 1.
            // Stage is shown as it is stored.
            message->text = TextReplace::ProcessDynamicText(
                Term("TextArea/LimitedPurchaseMessage", "[kingdom] [difficulty] [stage]"),
                {{"difficulty", Term("Common/" + difficulty, difficulty)},
                 {"stage", std::to_string(Model.Stage)},
                 {"kingdom", std::to_string(Model.Kingdom + 1)}});
        }
    }
    RefreshTime();
    if (engine::ui::Label* value = ValueTMP.get())
        if (const LimitedPurchase* size = SizeRecord())
            value->text = std::to_string(size->Value) + "%\n<size=60%>" +
                          Term("Common/Value", "Value") + "<size=60%>";
    // Indexing the map creates an empty list for a size that has none and leaves existing picks
    // alone.
    for (PurchaseSize s : kSizes) _purchases[s];
    RebuildPicked();
    RebuildChoices();
    // Stored after the rebuild, so further calls in the same frame return at the top. Code that
    // must redraw within that frame resets the field to -1 first.
    _updateFrame = frame;
}

bool LimitedPurchasePopupView::IsMaxed() const {
    auto it = _purchases.find(Size);
    // With Max at 5, the fifth index makes this true. A size without a list counts as not full.
    return it != _purchases.end() && static_cast<int>(it->second.size()) >= Max;
}

std::vector<RewardConfig> LimitedPurchasePopupView::Picks() const {
    std::vector<RewardConfig> picks;
    const LimitedPurchase* size = SizeRecord();
    auto it = _purchases.find(Size);
    if (!size || it == _purchases.end()) return picks;
    // Keeps the order of picking and drops indices outside the list, so the result can be shorter
    // than what is stored: 0, 2 and 7 against six rewards give two.
    for (int i : it->second)
        if (i >= 0 && i < static_cast<int>(size->Rewards.size()))
            picks.push_back(size->Rewards[static_cast<size_t>(i)]);
    return picks;
}

bool LimitedPurchasePopupView::ContainsPurchase(int index) const {
    auto it = _purchases.find(Size);
    return it != _purchases.end() &&
           std::find(it->second.begin(), it->second.end(), index) != it->second.end();
}

void LimitedPurchasePopupView::AddPurchase(const RewardConfig& /*reward*/, int index) {
    // A pick beyond Max or a repeated one is dropped silently; the caller gets no result, and can
    // ask IsMaxed or ContainsPurchase instead.
    if (IsMaxed() || ContainsPurchase(index)) return;
    _purchases[Size].push_back(index);
    // Called directly because UpdateData would do nothing if it had already run in this frame. The
    // choices are not rebuilt, so their tiles stay in place.
    RebuildPicked();
}

void LimitedPurchasePopupView::RemovePurchase(int index) {
    std::vector<int>& picks = _purchases[Size];
    auto it = std::find(picks.begin(), picks.end(), index);
    if (it == picks.end()) return;
    // Erasing keeps the order of the remaining picks, so the later tiles move up by one.
    picks.erase(it);
    RebuildPicked();
}

void LimitedPurchasePopupView::RebuildPicked() {
    engine::SceneObject* content = PurchaseContent.get();
    if (!content) return;
    Clear(content);
    // Shared by picked tiles and empty slots: a click on either shows the reward list. It captures
    // the reference rather than the popup and looks the object up at the time of the click.
    auto showRewards = [parent = RewardsParent] {
        if (engine::SceneObject* p = parent.get()) p->SetActive(true);
    };
    const std::vector<RewardConfig> picks = Picks();
    for (const RewardConfig& r : picks) {
        if (!PickedTemplate) break;
        engine::SceneObject& o = PickedTemplate(*content);
        if (auto* tile = o.GetComponentInChildren<quest::RewardView>()) tile->SetModel(r);
        if (auto* b = o.GetComponent<engine::ui::Button>()) b->onClick.AddLambda(showRewards);
    }
    // Fills the row up to Max: with 3 picks and a Max of 5, i takes the values 3 and 4 and adds
    // two empty slots.
    for (int i = static_cast<int>(picks.size()); i < Max && EmptySlotTemplate; ++i) {
        engine::SceneObject& o = EmptySlotTemplate(*content);
        if (auto* b = o.GetComponent<engine::ui::Button>()) b->onClick.AddLambda(showRewards);
    }
}

void LimitedPurchasePopupView::RebuildChoices() {
    engine::SceneObject* content = RewardsContent.get();
    if (!content) return;
    Clear(content);
    const LimitedPurchase* size = SizeRecord();
    if (!size || !RewardTemplate) return;
    for (size_t i = 0; i < size->Rewards.size(); ++i) {
        engine::SceneObject& o = RewardTemplate(*content);
        if (auto* tile = o.GetComponentInChildren<quest::RewardView>())
            tile->SetModel(size->Rewards[i]);
        // This is the position in size->Rewards, the same number that AddPurchase stores and Picks
        // resolves, so the tiles must be built from the unsorted, unfiltered list.
        if (auto* choice = o.GetComponent<LimitedPurchaseRewardView>())
            choice->Index = static_cast<int>(i);
    }
}

void LimitedPurchasePopupView::PressedBuy() {
    // OnTick puts the same conditions on the buttons, but only once a tick, so they are checked
    // again at the press.
    if (Model.Free || !IsMaxed()) return;
    engine::ui::Button* button = BuyButtonOf(Size);
    auto* store = button ? button->object().GetComponent<platform::StorePurchaseButton>() : nullptr;
    // The component's product id goes into the kept record, and Complete later finds the picks by
    // that id, so both must come from the same product.
    if (!store) return;
    // On disk before the store is asked: a completion that comes after a kill pays these.
    LimitedPurchasePending pending{Model, static_cast<int32_t>(Size), Picks(), store->productId};
    if (!LimitedPurchaseDelivery::Remember(pending)) {
        engine::Log::Error("Limited: the picks could not be kept; not bought");
        return;
    }
    store->Press();
}

void LimitedPurchasePopupView::OnPurchaseComplete(const platform::StorePurchase& purchase) {
    // Set before the routine starts, because OnShopItemPurchased compares the event's product with
    // it to decide whether to close the popup.
    _purchase = purchase.product.id;
    const bool free = false;
    // There is no callback for success, since the purchase event closes the popup. The failure
    // callback goes through a reference, as the popup may be gone by the time the routine gets
    // there.
    StartRoutine(
        LimitedPurchaseDelivery::Complete(
            purchase, FailPurchase,
            [self = engine::Ref<LimitedPurchasePopupView>(this), free](const std::string& message) {
                if (LimitedPurchasePopupView* p = self.get()) p->Failed(message, free);
            },
            nullptr),
        "Complete");
}

void LimitedPurchasePopupView::OnFreePurchaseComplete() {
    if (!Model.Free) return;
    // No store product is involved in a free claim, so an id left from an earlier purchase is
    // dropped.
    _purchase.reset();
    try {
        if (FailPurchase) throw std::runtime_error("This is a failed purchase used for debugging.");
        LimitedPurchaseDelivery::Payout(Model, static_cast<int>(Size), Picks());
    } catch (const std::exception& e) {
        engine::Log::Error("Limited: the free claim failed ({})", e.what());
        // Written on failure too: currencies ahead of the failing pick were already granted, and
        // the header's rule is that they stay paid.
        LimitedPurchaseDelivery::CommitFree();
        return Failed(e.what(), true);
    }
    LimitedPurchaseDelivery::CommitFree();
    Hide();
}

void LimitedPurchasePopupView::Failed(const std::string& /*message*/, bool free) {
    Question q;
    q.titleKey = "PurchaseFailed";
    q.questionKey = free ? "PurchaseFailedLong" : "PurchaseFailedShort";
    q.yesKey = "Okay";
    q.centered = true;
    if (!free) {
        // After a failed store purchase the purchase event hides this popup, so the answer has to
        // show it again. A failed free claim leaves it open and needs no answer handler.
        q.answer = [self = engine::Ref<LimitedPurchasePopupView>(this)](bool) {
            LimitedPurchasePopupView* p = self.get();
            if (!p) return;
            // By now the failed offer has come back as a free claim.
            for (const LimitedOffer& o : LimitedManager::Offers()) {
                // The first free offer in the manager's list is opened; if there is none, the
                // popup is not shown again.
                if (!o.Free) continue;
                p->Show();
                p->SetModel(o);
                return;
            }
        };
    }
    GUIManager::ShowQuestion(q);
}

void LimitedPurchasePopupView::OnShopItemPurchased(const EventSender& /*sender*/, Product product) {
    // _purchase is empty until a store completion reaches this popup, so purchases of other shop
    // entries do not close it.
    if (_purchase && product.id == *_purchase) Hide();
}

void LimitedPurchasePopupView::OnCreate() {
    Popup::OnCreate();
    *instance = this;
    for (PurchaseSize s : kSizes) {
        engine::ui::Button* b = BuyButtonOf(s);
        auto* store = b ? b->object().GetComponent<platform::StorePurchaseButton>() : nullptr;
        // A size without a button or a store component is left out, and the remaining sizes still
        // get their handlers.
        if (!store) continue;
        store->onPurchaseComplete = [self = engine::Ref<LimitedPurchasePopupView>(this)](
                                        const platform::StorePurchase& purchase) {
            if (LimitedPurchasePopupView* p = self.get()) p->OnPurchaseComplete(purchase);
        };
        // The click goes to PressedBuy rather than straight to the store, so the picks are on disk
        // before the store is asked.
        b->onClick.Add(this, &LimitedPurchasePopupView::PressedBuy);
    }
    if (FreeBuyButton)
        FreeBuyButton->onClick.Add(this, &LimitedPurchasePopupView::OnFreePurchaseComplete);
    UpdateData();
}

void LimitedPurchasePopupView::OnEnable() {
    Popup::OnEnable();
    // Subscribed only while enabled, so a hidden popup does not react to shop purchases.
    EventManager::SHOP_ITEM_PURCHASED.Add(this, &LimitedPurchasePopupView::OnShopItemPurchased);
}

void LimitedPurchasePopupView::OnDisable() {
    Popup::OnDisable();
    EventManager::SHOP_ITEM_PURCHASED.Remove(this, &LimitedPurchasePopupView::OnShopItemPurchased);
    // The next opening starts on Deluxe with nothing picked.
    _purchases.clear();
    _purchase.reset();
    if (RewardsParent) RewardsParent->SetActive(true);
    if (FreeBuyButton) FreeBuyButton->object().SetActive(false);
    for (PurchaseSize s : kSizes)
        if (engine::ui::Toggle* t = ToggleOf(s)) t->interactable = true;
    Size = PurchaseSize::Deluxe;
    if (DeluxeToggle) DeluxeToggle->SetIsOnWithoutNotify(true);
    for (PurchaseSize s : {PurchaseSize::Small, PurchaseSize::Big})
        if (engine::ui::Toggle* t = ToggleOf(s)) t->SetIsOnWithoutNotify(false);
    _updateFrame = -1;
    UpdateData();
}

void LimitedPurchasePopupView::OnDestroy() {
    EventManager::SHOP_ITEM_PURCHASED.Remove(this, &LimitedPurchasePopupView::OnShopItemPurchased);
}

void LimitedPurchasePopupView::OnTick() {
    if (!Model.Free) RefreshTime();
    // Read once for the selected size and applied to all the buttons, since the count belongs to
    // Size and not to the button in the loop.
    const bool maxed = IsMaxed();
    for (PurchaseSize s : kSizes) {
        engine::ui::Button* b = BuyButtonOf(s);
        if (!b) continue;
        engine::ui::Toggle* t = ToggleOf(s);
        // The toggle decides which buy button is visible, so with only Big on, only the Big button
        // shows. A free offer hides all three, as FreeBuyButton takes their place.
        b->object().SetActive(!Model.Free && t && t->isOn());
        b->interactable = maxed;
    }
    // Follows the number of picks for free offers as well, where the buy buttons are hidden.
    if (ConfirmButton) ConfirmButton->interactable = maxed;
}

}  // namespace dusk
