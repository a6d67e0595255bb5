#include "inventory/RewardPopupView.h"

#include <algorithm>
#include <cctype>

#include "core/events/EventManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "inventory/BagSlot.h"
#include "inventory/ChildLookup.h"
#include "inventory/IMinionModels.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryTexts.h"
#include "inventory/Item.h"
#include "inventory/Minion.h"
#include "inventory/MinionCardObject.h"
#include "ui/MinionPreviewController.h"

namespace dusk {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->SetActive(on);
}

// The card of the reward bag's first slot, when it is a minion card.
const MinionCardObject* FirstCard() {
    BagObject* reward = InventoryManager::MinionRewardBag();
    ItemDatabaseObject* cards = InventoryManager::CardsDatabase();
    if (!reward || !cards) return nullptr;
    const auto slots = reward->SlotList();
    if (slots.empty() || !slots.front()->Item) return nullptr;
    return dynamic_cast<const MinionCardObject*>(cards->GetItem(slots.front()->Item->Index));
}

}  // namespace

bool RewardPopupView::IsActive() {
    RewardPopupView* p = Instance();
    return p && p->object().activeInTree();
}

bool RewardPopupView::CanClose() {
    RewardPopupView* p = Instance();
    return p && p->tickTime <= 0;
}

void RewardPopupView::OnValidate() {
    ChildLookup::Fill(Title, object(), "Title");
    ChildLookup::Fill(Tap, object(), "Tap");
    ChildLookup::Fill(Preview, object(), "Preview");
    ChildLookup::Fill(ScrollView, object(), "Scroll View");
    ChildLookup::Fill(OverlayEffect, object(), "Overlay Effect");
}

void RewardPopupView::OnCreate() {
    OnValidate();
    Popup::OnCreate();
    *instance = this;
}

void RewardPopupView::SetUp() {
    if (!titleKept_ && Title) {
        titleString = Title->text;
        titleKept_ = true;
    }
    const MinionCardObject* card = IsPreview ? FirstCard() : nullptr;
    if (card) {
        MinionPreviewController::Enable(card->GeneratorType);
        if (Title) {
            std::string name =
                IMinionModels::Get().MinionData(card->GeneratorType, 1, 1).DisplayName();
            std::erase_if(name, [](unsigned char c) { return std::isspace(c) != 0; });
            Title->text = InventoryTexts::Term("Minions/" + name);
        }
    } else {
        MinionPreviewController::Disable();
        if (Title) Title->text = InventoryTexts::Term("Title/YouGot");
    }
    SetActive(Preview, card != nullptr);
    SetActive(ScrollView, card == nullptr);
    if (engine::SceneObject* overlay = OverlayEffect.get()) {
        overlay->transform().SetLocalScale({1, 1, 1});
        engine::Tweens::ScaleTo(*overlay, {0, 0, 0}, 0.2f);
    }
    initialized = true;
}

void RewardPopupView::Tick() {
    // The first tick may come before the popup was ever shown.
    OnValidate();
    tickTime = TickTime;
    ++tickCount;
    if (!initialized) SetUp();
    object().SetActive(true);
}

void RewardPopupView::OnEnable() {
    Popup::OnEnable();
    if (IsPreview) SetActive(MinionPreview, true);
    if (!initialized) Tick();
}

void RewardPopupView::OnTick() {
    if (tickTime > 0) {
        tickTime -= engine::Time::delta();
        if (tickTime <= 0) {
            tickTime = 0;
            // The next tick starts a new presentation.
            IsPreview = false;
            initialized = false;
        }
    }
    SetActive(Tap, tickTime <= 0);
}

void RewardPopupView::OnDisable() {
    Popup::OnDisable();
    if (tickTime <= 0 && InventoryManager::Instance()) InventoryManager::ProcessMinionRewardBag();
    if (Title && titleKept_) Title->text = titleString;
    IsPreview = false;
    initialized = false;
    SetActive(Tap, false);
    SetActive(Preview, false);
    SetActive(ScrollView, true);
    if (engine::SceneObject* overlay = OverlayEffect.get())
        overlay->transform().SetLocalScale({0, 0, 0});
    SetActive(MinionPreview, false);
    engine::Tweens::CancelAll(object());
    EventManager::ON_CHEST_POPUP_CLOSED();
}

}  // namespace dusk
