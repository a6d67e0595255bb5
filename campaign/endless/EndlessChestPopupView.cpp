/*
 * Drives one chest through its three states: not started, unlocking and unlocked. SetData must run
 * before the popup is activated, since it stores the reward that OnEnable and OnTick then read;
 * OnDisable drops it again, so each opening needs a new SetData. OnTick recomputes texts and
 * buttons from the reward's own times, so starting or boosting a chest needs no redraw of its own.
 * Ad results come through listeners registered for the popup's whole life, and a flag ties them to
 * the ad this popup asked for.
 */
#include "campaign/endless/EndlessChestPopupView.h"

#include <fmt/format.h>

#include "campaign/EndlessManager.h"
#include "campaign/EndlessPopupView.h"
#include "core/settings/SettingsManager.h"
#include "core/text/NumberFilter.h"
#include "core/text/TextReplace.h"
#include "economy/IdleManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/ChestObject.h"
#include "inventory/ChestPreview.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/RewardHelper.h"
#include "platform/localization/Localization.h"
#include "ui/GUIManager.h"
#include "ui/StyleGuide.h"

namespace dusk {

using engine::SceneObject;

namespace {

engine::Ref<EndlessChestPopupView>& TheInstance() {
    static engine::Ref<EndlessChestPopupView> instance;
    return instance;
}

// A key without a translation is shown as the key itself, with its placeholders still processed.
std::string Term(const std::string& key, const TextReplace::KeyValuePairs& pairs) {
    return TextReplace::ProcessDynamicText(
        platform::Localization::GetTranslation(key).value_or(key), pairs);
}

// The raw tick count passes through unconverted, so both types must count in the same unit.
platform::TimeSpan Span(Ticks t) { return platform::TimeSpan{t.count()}; }

void SetText(engine::ui::Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

void ShowButton(engine::ui::Button* b, bool shown) {
    if (b) b->object().SetActive(shown);
}

}  // namespace

EndlessChestPopupView* EndlessChestPopupView::Instance() { return TheInstance().get(); }

const ChestObject* EndlessChestPopupView::ItemObject() {
    EndlessChestPopupView* p = Instance();
    return p ? p->_itemObject : nullptr;
}

void EndlessChestPopupView::OnCreate() {
    Popup::OnCreate();
    TheInstance() = this;
    SetText(Title.get(), "");
    SetText(Timer.get(), "");
    if (engine::ui::Button* b = Start.get())
        b->onClick.Add(this, &EndlessChestPopupView::PressedStart);
    if (engine::ui::Button* b = WatchAd.get())
        b->onClick.Add(this, &EndlessChestPopupView::PressedWatchAd);
    if (engine::ui::Button* b = Premium.get())
        b->onClick.Add(this, &EndlessChestPopupView::PressedPremium);
    if (engine::ui::Button* b = Claim.get())
        b->onClick.Add(this, &EndlessChestPopupView::PressedClaim);
    // Registered here and not in OnEnable, so a result also arrives while the popup is hidden;
    // OnFinishedAd sorts those out.
    AdsManager::AddListeners(_finished, _failed);
}

void EndlessChestPopupView::OnDestroy() {
    // Both handlers point at this popup, so they must be unregistered before it is gone.
    AdsManager::RemoveListeners(_finished, _failed);
    // A newer popup may already have taken the instance slot, and the end of an older one must not
    // wipe it.
    if (TheInstance().get() == this) TheInstance() = nullptr;
}

void EndlessChestPopupView::ClearPreview() {
    ChestPreview::Clear(Preview.get());
    ChestPreview::Clear(Content.get(), "Title");
    ChestPreview::Clear(Guaranteed.get(), "Title");
}

void EndlessChestPopupView::SetData(std::shared_ptr<EndlessReward> reward, int32_t index) {
    // Emptied first, so a reward that is no chest leaves no cards of the previous one behind.
    ClearPreview();
    _reward = std::move(reward);
    _itemObject = _reward ? RewardHelper::ItemObject<ChestObject>(_reward->Reward) : nullptr;
    _slot = nullptr;
    if (_itemObject) {
        std::shared_ptr<Item> item = _itemObject->CreateItem(_reward->Reward.rank, 1);
        _slot = std::make_shared<BagSlot>(item->ID, item, _reward->Reward.amount);
        ChestPreview::Show(*_itemObject, _slot, {Preview.get(), Content.get(), Guaranteed.get()},
                           ChestButtonTemplate, CardButtonTemplate);
    }
    if (SceneObject* g = Guaranteed.get())
        g->SetActive(_itemObject && !_itemObject->GuaranteedCards.empty());
    if (SceneObject* o = OddsInfo.get())
        o->SetActive(_itemObject && !_itemObject->RarityRates.empty());
    // Only the arrow at index is shown: with index 2 and four arrows it is the third. An index
    // outside the list turns all of them off.
    for (size_t i = 0; i < Arrows.size(); ++i)
        if (SceneObject* a = Arrows[i].get()) a->SetActive(static_cast<int32_t>(i) == index);
}

void EndlessChestPopupView::OnEnable() {
    Popup::OnEnable();
    SetText(Title.get(), _itemObject ? _itemObject->DisplayName() : "");
}

void EndlessChestPopupView::OnDisable() {
    Popup::OnDisable();
    _reward = nullptr;
    _slot = nullptr;
    _itemObject = nullptr;
    // A later ad of another feature must not boost a chest no longer shown.
    _waitingResult = false;
    SetText(Title.get(), "");
    SetText(Timer.get(), "");
    // OnTick may have disabled the button during an ad cooldown, and that must not carry over to
    // the next chest.
    if (engine::ui::Button* b = WatchAd.get()) b->interactable = true;
    for (engine::ui::Button* b : {Start.get(), WatchAd.get(), Premium.get(), Claim.get()})
        ShowButton(b, false);
    for (engine::ui::Label* l : {StartText.get(), WatchAdText.get(), PremiumText.get()})
        SetText(l, "");
    ClearPreview();
    if (SceneObject* g = Guaranteed.get()) g->SetActive(false);
}

void EndlessChestPopupView::OnTick() {
    // A reward that is no chest offers nothing.
    if (!_reward || !_itemObject) {
        for (engine::ui::Button* b : {Start.get(), WatchAd.get(), Premium.get(), Claim.get()})
            ShowButton(b, false);
        return;
    }
    const EndlessReward& r = *_reward;
    const DateTime now = DateTimeManager::UtcNow();
    const auto& rewards = EndlessManager::Settings().Rewards;
    if (r.Started()) {
        SetText(Timer.get(), Term("TextArea/TimeLeftToUnlock",
                                  {{"time", NumberFilter::Duration(Span(r.UnlockTimeLeft(now)))}}));
        SetText(StartText.get(), "");
        SetText(PremiumText.get(),
                Term("Common/UnlockNow",
                     {{"icon", StyleGuide::CurrencyIconString(CurrencyType::Blood, 100)},
                      {"cost", NumberFilter::Format(r.Cost(now))}}));
        // Zero or less means the cooldown is over. With a cooldown of 60 minutes and a boost 45
        // minutes ago, 15 minutes remain, and the button shows that countdown instead of the
        // offer.
        const Ticks boostLeft = r.BoostTimeLeft(now, rewards.AdCooldownInMinutes);
        const bool adReady = boostLeft <= Ticks::zero();
        if (adReady) {
            // Minutes become seconds for the formatter, so 30 turns into 1800. The ad hint is left
            // out when ads are removed, because the press then boosts directly.
            std::string text = "-" + NumberFilter::Duration(rewards.AdTimeInMinutes * 60);
            if (!SettingsManager::RemoveAds())
                text += Term("Button/WatchAd", {{"icon", "<sprite name=\"icon_ad\">"}});
            SetText(WatchAdText.get(), std::move(text));
        } else {
            SetText(WatchAdText.get(), NumberFilter::Duration(Span(boostLeft), 2));
        }
        if (engine::ui::Button* b = WatchAd.get()) b->interactable = adReady;
    } else {
        SetText(Timer.get(), "");
        SetText(StartText.get(), Term("Common/StartUnlock",
                                      {{"time", NumberFilter::Duration(r.UnlockDuration * 60)}}));
        SetText(WatchAdText.get(), "");
        SetText(PremiumText.get(), "");
    }
    // Unlocked is false for an unstarted chest, so exactly one state holds: Start alone, WatchAd
    // with Premium, or Claim alone.
    const bool unlocked = r.Unlocked(now);
    const bool unlocking = r.Started() && !unlocked;
    if (engine::ui::Label* t = Timer.get()) t->object().SetActive(unlocking);
    ShowButton(WatchAd.get(), unlocking);
    ShowButton(Premium.get(), unlocking);
    ShowButton(Start.get(), !r.Started());
    ShowButton(Claim.get(), unlocked);
}

void EndlessChestPopupView::PressedStart() {
    // A missing reward or chest ends silently, and so does a successful start; the message appears
    // only when StartReward returns false.
    if (!_reward || !_itemObject || EndlessManager::StartReward(*_reward)) return;
    GUIManager::ShowQuestion({.questionKey = "EndlessChestReward",
                              .yesKey = "Okay",
                              .answer = [](bool) {},
                              .centered = true});
}

void EndlessChestPopupView::PressedWatchAd() {
    if (!_reward) return;
    if (SettingsManager::RemoveAds()) {
        WatchAdComplete();
        return;
    }
    // Set before the call, so a result delivered from inside ShowRewardedAd is still recognised as
    // ours.
    _waitingResult = true;
    AdsManager::ShowRewardedAd(kAdPlacement);
}

void EndlessChestPopupView::OnFinishedAd() {
    // The flag is read and cleared before anything else, so one request gives at most one boost. A
    // result that arrives after the popup was closed boosts nothing.
    const bool ours = _waitingResult;
    _waitingResult = false;
    if (ours && _reward && isActive()) WatchAdComplete();
}

void EndlessChestPopupView::OnFailedAd() { _waitingResult = false; }

void EndlessChestPopupView::WatchAdComplete() {
    if (_reward) EndlessManager::BoostReward(*_reward);
}

bool EndlessChestPopupView::IsBagFull(int32_t amount) {
    const BagObject* cards = InventoryManager::CardsBag();
    // A missing bag counts as full. Reaching the limit exactly still fits: with 50 places, 45
    // cards plus 5 pass, while 46 plus 5 do not.
    return !cards || cards->Count() + amount > InventoryManager::CardsBagSize();
}

void EndlessChestPopupView::PressedPremium() {
    if (!_reward || !_itemObject) return;
    // The price is computed once, and the same value is compared and deducted, so a minute passing
    // in between cannot change it. A balance equal to the cost is enough. Each refusal below
    // returns before the deduction.
    const double cost = _reward->Cost(DateTimeManager::UtcNow());
    if (cost > IdleManager::PremiumCurrency()) {
        AskBlood(cost);
        return;
    }
    if (IsBagFull(_itemObject->TotalCards)) {
        AskBagSize();
        return;
    }
    if (!InventoryManager::Instance()) return;  // nothing paid for a chest that cannot open
    IdleManager::AddPremiumCurrency(-cost, 0);
    ClaimReward();
}

void EndlessChestPopupView::PressedClaim() {
    // The time is checked again here, as the button's visibility dates from the last tick.
    if (!_reward || !_itemObject || !_reward->Unlocked(DateTimeManager::UtcNow())) return;
    if (IsBagFull(_itemObject->TotalCards)) {
        AskBagSize();
        return;
    }
    ClaimReward();
}

bool EndlessChestPopupView::ClaimReward() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory || !_reward || !_itemObject) return false;
    const ChestObject& chest = *_itemObject;
    // Copied out because _reward is reset before the chest is opened.
    const int rank = _reward->Reward.rank;
    // Gone from the list before the opening starts: a second press finds nothing to claim.
    EndlessManager::RemoveReward(*_reward);
    _reward = nullptr;
    inventory->StartRoutine(InventoryManager::OpenChest(chest, rank, std::nullopt));
    // Runs after the removal, so the refreshed list no longer holds this chest.
    if (dusk::EndlessPopupView* e = EndlessPopupView.get()) e->UpdateRewards();
    Hide();
    return true;
}

void EndlessChestPopupView::CloseWithEndless() {
    Hide();
    if (dusk::EndlessPopupView* e = EndlessPopupView.get()) e->Hide();
}

void EndlessChestPopupView::AskBagSize() {
    // The dialog can outlive this popup, so the callback holds a Ref and checks it before use.
    GUIManager::IncreaseBagSizeDialog([self = engine::Ref<EndlessChestPopupView>(this)] {
        if (self) self->CloseWithEndless();
    });
}

void EndlessChestPopupView::AskBlood(double cost) {
    GUIManager::ShowQuestion(
        {.titleKey = "UnlockNow",
         .questionKey = "ResearchUpgradeNotEnough",
         .yesKey = "Shop",
         .noKey = "Okay",
         .answer =
             [self = engine::Ref<EndlessChestPopupView>(this), cost](bool yes) {
                 // Declining leaves both popups open. On yes the shop opens even if this popup is
                 // gone by then, since the cost was captured by value.
                 if (!yes) return;
                 if (self) self->CloseWithEndless();
                 GUIManager::ShowBloodPack(cost);
             },
         .centered = true,
         .questionReplaceKeys = TextReplace::KeyValuePairs{
             {"icon", StyleGuide::CurrencyIconString(CurrencyType::Blood, 150)}}});
}

}  // namespace dusk
