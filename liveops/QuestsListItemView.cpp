/*
 * Draws one quest and pays its reward. SetData binds the quest and hooks its update callback, so a
 * later change in the quest redraws the entry through _Update. A click goes through OnCollect,
 * which asks the quest, pays through Grant and only then tells the quest it was collected. The
 * widgets are optional: each one is tested before it is used.
 */
#include "liveops/QuestsListItemView.h"

#include <string>
#include <utility>

#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/ItemObject.h"
#include "inventory/RewardHelper.h"
#include "inventory/views/RewardView.h"
#include "platform/localization/Localization.h"

namespace dusk::quest {

void QuestsListItemView::SetData(std::shared_ptr<IQuest> quest, QuestsType type) {
    // The model is set before drawing, since _Update returns at once without one. The callback
    // below is assigned, not added, so binding the same quest to another entry takes its updates
    // away from this one.
    _model = std::move(quest);
    _type = type;
    _Update(false);
    // A handle, not a pointer: once the entry is gone the callback does nothing.
    if (_model)
        _model->Updated() = [self = engine::Ref<QuestsListItemView>(this)] {
            if (self) self->QuestUpdated();
        };
}

void QuestsListItemView::UpdateLabels() {
    if (!_model) return;
    if (TitleTMP) TitleTMP->text = _model->Title();
    if (ButtonTMP) {
        const std::string term =
            std::string("Button/") + (_model->Collected() ? "Collected" : "Collect");
        // A term without a translation is shown as it stands, for example "Button/Collect".
        ButtonTMP->text = platform::Localization::GetTranslation(term).value_or(term);
    }
}

void QuestsListItemView::_Update(bool force) {
    if (!_model) return;
    if (rewardView) rewardView->SetModel(_model->Reward());
    const bool completed = _model->Completed();
    if (ProgressSlider) {
        // The bar gives way to the button once the goal is reached. Its value is set without
        // notifying, so a redraw doesn't look like input from the player.
        ProgressSlider->object().SetActive(!completed);
        ProgressSlider->SetValueWithoutNotify(_model->Progress());
    }
    if (ProgressTMP) ProgressTMP->text = _model->ProgressString();
    UpdateLabels();
    if (Button) {
        // A collected quest keeps its button visible as a label, but it can be pressed only while
        // the reward can be collected.
        Button->object().SetActive(completed || _model->Collected());
        Button->interactable = _model->CanCollect();
    }
    if (!force) Updated.Raise();
}

// Each failure returns false before anything is handed over, which lets OnCollect leave the quest
// collectable for another try.
bool QuestsListItemView::Grant(const RewardConfig& reward) {
    if (reward.type == RewardType::Currency) {
        if (!IdleManager::IsReady()) return false;
        IdleManager::AddCurrencyWithAnimation(reward.currencyType, reward.amount);
        return true;
    }
    if (reward.type != RewardType::Item || !InventoryManager::IsReady()) return false;
    const ItemObject* asset = RewardHelper::ItemObject(reward);
    if (!asset) return false;
    std::shared_ptr<Item> item = asset->CreateItem(reward.rank, reward.level);
    if (!item) return false;
    // A skin has no bag: creating its item is what unlocks it.
    if (reward.itemType == ItemType::Skin) return true;
    // The sprite is set before the item goes into the bag, so the bag receives it complete.
    if (reward.itemType == ItemType::Equipment) item->SpriteIndex = reward.spriteIndex;
    BagObject* bag = InventoryManager::Bag(reward.itemType);
    return bag && bag->AddItem(item, reward.amount, false);
}

bool QuestsListItemView::OnCollect() {
    // A quest collected meanwhile (a shared record) or reset pays nothing.
    if (!_model || !_model->CanCollect()) return false;
    // Payment comes first: if the wallet or inventory isn't ready, the quest keeps its reward.
    // Marking it first would lose the reward on a failed payment.
    if (!Grant(_model->Reward())) {
        engine::Log::Warning("Couldn't collect quest {}", _model->Title());
        return false;
    }
    _model->Collect(_type);
    return true;
}

void QuestsListItemView::OnEnable() {
    // Hooked once and kept while the entry is disabled, so its labels still follow a language
    // change; the flag stops each new enable from adding another handler. The click handler
    // instead comes and goes with every enable and disable.
    if (!_labelsHooked) {
        platform::Localization::OnLocalizeEvent.Add(this, &QuestsListItemView::UpdateLabels);
        _labelsHooked = true;
    }
    if (Button) Button->onClick.Add(this, &QuestsListItemView::OnClick);
}

void QuestsListItemView::OnDisable() {
    if (Button) Button->onClick.Remove(this, &QuestsListItemView::OnClick);
}

void QuestsListItemView::OnDestroy() {
    if (_labelsHooked)
        platform::Localization::OnLocalizeEvent.Remove(this, &QuestsListItemView::UpdateLabels);
    // The quest's callback holds a handle to this entry, which reads as null from now on.
}

}  // namespace dusk::quest
